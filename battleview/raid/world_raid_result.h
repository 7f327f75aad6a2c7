#pragma once
// The raid's result panel: it waits behind the recording mark while the score is posted, then
// shows the score, ranking, tries, soul stones and equipment won (or "-" and a toast when the
// post failed), each hero's damage highest first, the time left until the raid ends, and the
// repeat switch, whose 5 s countdown enters the next raid at x1 by itself, once.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/ports/raid_battle_view_port.h"
#include "ui/widgets/zr_check_box.h"

namespace game {
class Equipment;
class WorldRaidBattleLogger;
}  // namespace game

namespace battleview {

// One line of the equipment won: up to two pieces.
class WorldRaidResultEquipmentCellData {
public:
    static constexpr size_t kSlots = 2;

    // Whether the line has room left after adding.
    bool AddData(std::shared_ptr<game::Equipment> equip);
    size_t size() const { return m_size; }
    // The piece at idx; none beyond the pieces added.
    std::shared_ptr<game::Equipment> Get(size_t idx) const;

private:
    std::array<std::shared_ptr<game::Equipment>, kSlots> m_data{};
    size_t m_size = 0;
};

class WorldRaidResult : public engine::Behaviour {
public:
    static constexpr float kRepeatSeconds = 5.0f;
    static constexpr float kRemainRefreshSeconds = 0.5f;

    engine::Ref<engine::Sprite> RaidTypeImage;
    engine::Ref<engine::GameObject> Recording;
    engine::Ref<engine::GameObject> ResultRows;
    engine::Ref<engine::Label> RewardCoin;
    // One line per hero, highest damage first.
    engine::Ref<engine::GameObject> BestCats;
    engine::Ref<engine::GameObject> CloseButton;
    engine::Ref<engine::Label> Score;
    engine::Ref<engine::Label> Ranking;
    engine::Ref<engine::Label> TryCount;
    engine::Ref<engine::Label> RemainTime;
    // One line per two pieces of equipment won.
    engine::Ref<engine::GameObject> EquipmentsGrid;
    engine::Ref<engine::GameObject> AdsReward;
    engine::Ref<ui::ZrCheckBox> RepeatMode;
    float RepeatCounter = 0.0f;

    // Opens over the battle and posts its score with postScore; the answer comes through
    // ShowScorePosted or ShowScorePostFailed, at once or later.
    void Show(game::RaidType type, const game::WorldRaidBattleLogger& logger,
              std::function<void()> postScore);
    void ShowScorePosted(const game::RaidScorePosted& posted);
    void ShowScorePostFailed();
    // The close button: repeat off, back to the lobby.
    void OnTouchExit();
    void UpdateRepeatText();
    bool PostFinished() const { return m_bPostFinished; }

    // The pieces in lines of two, the last one holding what is left.
    static std::vector<WorldRaidResultEquipmentCellData> EquipmentLines(
        const std::vector<std::shared_ptr<game::Equipment>>& equipments);
    // "RaidRemainTime" with days, hours, minutes and seconds of s.
    static std::string RemainTimeText(int64_t seconds);
    // The repeat switch's caption: " (-)" off, the seconds left while counting, " (0)" after.
    static std::string RepeatText(const std::string& title, bool on, float counter);

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Answered();
    // The repeat switch and the time left, after either answer.
    void ShowAfterAnswer();
    bool OnRepeatChanged(bool on);
    void ShowEquipments(const std::vector<std::shared_ptr<game::Equipment>>& equipments);
    void RefreshRemainTime();

    bool m_bPostFinished = false;
    // The countdown's change was taken; the next battle's entrance hides the panel.
    bool m_repeatStarted = false;
    float m_remainRefresh = 0.0f;
};

}  // namespace battleview
