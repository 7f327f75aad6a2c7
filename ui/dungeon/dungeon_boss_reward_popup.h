#pragma once
// The rewards of a cleared dungeon boss: three cells, of which the player picks one; the pick is
// paid once (game::DungeonBossRewardOffer keeps the offer until then, across restarts) and
// closes the popup. It cannot be closed before a pick: the back key and close requests are
// ignored (made bare, with nothing to pick, it closes on request). When a second boss's offer
// waits behind, it opens again for that one.

#include <cstdint>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/battle/dungeon/dungeon_boss_reward.h"
#include "ui/popup/singleton_popup_base.h"

namespace ui {

class DungeonBossRewardCell : public engine::Behaviour {
public:
    static constexpr const char* kImagesAtlas = "Art/UI";
    static constexpr const char* kEquipmentsAtlas = "Art/Equipments";

    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> Amount;
    engine::Ref<engine::Sprite> Icon;
    int32_t Index = 0;

    void Set(const game::DungeonBossReward& reward);
    // The cell's button.
    void TakeReward();

    const game::DungeonBossReward& Reward() const { return m_reward; }

private:
    game::DungeonBossReward m_reward;
};

class DungeonBossRewardPopup : public SingletonPopupBase<DungeonBossRewardPopup, PopupInstanceFrom::Opening> {
public:
    static constexpr int kPanelDepth = 60;
    static constexpr int kCells = 3;

    std::vector<engine::Ref<DungeonBossRewardCell>> Rewards;

    // Opens the popup for the first offer waiting, unless one is open or none waits.
    static void ShowPending();
    static bool RewardWasTaken() { return m_bRewardTaken; }
    // Pays the reward at index of the shown offer, unless one was taken already, and closes.
    static void RewardTaken(int32_t index);

    void StartPopup() override;
    void ClosePopup() override;

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnDestroy() override;

private:
    std::vector<game::DungeonBossReward> m_rewards;
    static inline bool m_bRewardTaken = false;
};

}  // namespace ui
