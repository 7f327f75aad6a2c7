#pragma once
// The raid lobby: the player's standing in the running raid (nickname, score, rank, tries), one
// button per dragon in its state, the chosen dragon's figure and character, the tickets held, the
// time left in the raid, the low-performance and repeat switches, and the challenge, reward
// information, rankers, nickname and exit buttons. The raid's battle screen is its InGame group.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/battle/raid_type.h"
#include "ui/widgets/zr_check_box.h"

namespace game {
class RaidUnitViewPort;
class WorldRaidContext;
}  // namespace game

namespace screens {

class LobbyRankBanner;
class WorldRaidEntranceButton;

class WorldRaidViewController : public engine::Behaviour {
public:
    static constexpr int32_t kNoneSelected = static_cast<int32_t>(game::RaidType::NumberOfTypes);
    static constexpr float kDimmed = 0.3f;
    static constexpr float kFigureScale = 0.6f;
    static constexpr float kRemainRefreshSeconds = 0.5f;

    std::array<engine::Ref<WorldRaidEntranceButton>, 4> RaidButtons{};
    engine::Ref<engine::Label> RemainTickets;
    engine::Ref<engine::Label> NickName;
    engine::Ref<engine::Label> Score;
    engine::Ref<engine::Label> Ranking;
    engine::Ref<engine::Label> TryCount;
    engine::Ref<engine::Label> RemainTime;
    engine::Ref<engine::Transform> MonsterPositionGuide;
    engine::Ref<engine::Sprite> BG;
    engine::Ref<engine::GameObject> Loby;
    engine::Ref<engine::GameObject> InGame;
    engine::Ref<engine::GameObject> EnabledButton;
    engine::Ref<engine::GameObject> DisabledButton;
    engine::Ref<engine::Label> DragonCharacter;
    engine::Ref<ui::ZrCheckBox> LowPerformanceMode;
    engine::Ref<ui::ZrCheckBox> RepeatMode;
    // Scaled down on narrow screens.
    engine::Ref<engine::GameObject> LobbyPanel;
    engine::Ref<LobbyRankBanner> RankingUpdate;
    // Kept by the rankings for the lobby's next Show, which runs it once (the rank banner).
    std::function<void()> RankingUpdateAction;

    static WorldRaidViewController* Instance();

    // Fills and shows the lobby with the raid's state; the open dragon is chosen.
    void Show(std::shared_ptr<game::WorldRaidContext> context);
    // The dragon's figure goes back; the lobby hides.
    void CleanUp();
    void OnTouchRaidButton(int32_t type);
    void Challenge();
    void Exit();
    void RewardInfo();
    void Rankers();
    // The nickname popup; a change it makes rewrites the nickname shown (UpdateNick).
    void ChangeNick();
    static void UpdateNick();
    int32_t SelectedType() const { return m_prevSelectedType; }

    // The lobby panel's scale on a screen of that width / height: 0.7 below 1.5, 0.8 below 1.6,
    // 0.9 below 1.7; from 1.7 up it keeps its own (1).
    static float LobbyScale(float screenRatio);
    // Fits the lobby to the screen: the panel scaled; below 1.6 the backdrop drops its aspect and
    // spans target from its bottom to 275 above its top.
    void FitScreen(engine::Transform* target, float screenRatio);
    // The held tickets grouped by thousands, "/", the capacity in plain digits.
    static std::string TicketText(int64_t held, int64_t capacity);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReturnFigure();
    void RefreshRemainTime();

    std::shared_ptr<game::WorldRaidContext> m_raidContext;
    int32_t m_prevSelectedType = kNoneSelected;
    std::shared_ptr<game::RaidUnitViewPort> m_view;
    float m_remainRefresh = 0.0f;
};

}  // namespace screens
