#pragma once
// The first world's map: a flag per stage of "Data/World" (tapped, it asks and enters the stage's
// battle through the screen changer; a cleared flag stays cleared), the cleared-stages counter,
// the four idle reward slots, the waiting panel counting down to the next challenge, and the exit and
// second-world buttons. Without a server clock no time shows and every open flag answers "TryABitLater".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "screens/worlds/world_battle_reward_view.h"

namespace screens {

class WorldFlag : public engine::Behaviour {
public:
    static constexpr const char* kClearedSprite = "ui_flag_12";
    static constexpr float kClearedScale = 1.6f;

    engine::Ref<engine::Sprite> FlagImage;
    engine::Ref<engine::Label> Label;

    void SetStage(int32_t stage);
    int32_t Stage() const { return m_stage; }
    // A cleared stage's flag turns to the cleared one for good.
    void UpdateData();
    void OnTouch();

private:
    int32_t m_stage = 0;
};

class WorldBattleFlags : public engine::Behaviour {
public:
    std::vector<engine::Ref<WorldFlag>> Flags;

    // Lays out count flags in rows over the map (once), numbers them in their order and shows
    // their state.
    void Build(int32_t count);
    void Collect();
    WorldFlag* Of(int32_t stage) const;
};

class WorldViewController : public engine::Behaviour {
public:
    engine::Ref<WorldBattleFlags> Flags;
    engine::Ref<engine::GameObject> UI;
    engine::Ref<engine::GameObject> WorldMap;
    engine::Ref<engine::Label> ClearedStages;
    engine::Ref<engine::GameObject> NeedMoreTimePanel;
    engine::Ref<engine::Label> NeedTime;
    // Index = reward slot.
    std::array<engine::Ref<WorldBattleRewardView>, 4> RewardViews;

    // The map shown last; none before the first Show.
    static WorldViewController* Instance();

    void Show();
    void Close();
    void OnTouchExit();
    void OnTouchWorld2();
    // Hidden while the next challenge may start; else the time left "{0:D2}:{1:D2}".
    void UpdateWaitingTime();

    // "mm:ss" of whole seconds.
    static std::string WaitingText(int64_t seconds);

protected:
    void FixedUpdate() override { UpdateWaitingTime(); }
};

}  // namespace screens
