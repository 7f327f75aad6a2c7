/*
 * Shows the result of a raid battle in two stages. Show resets the panel to its recording state,
 * starts the posting of the score and lists the heroes' scores from the logger. The answer then
 * arrives through ShowScorePosted or ShowScorePostFailed; both reveal the rows and the close
 * button and set m_bPostFinished, which lets Update refresh the remaining time and FixedUpdate run
 * the repeat countdown. The repeat setting itself lives in the battle model, and the switch here
 * only mirrors and changes it.
 */
#include "battleview/raid/world_raid_result.h"

#include <utility>

#include "battleview/towers/tower_battle_layout.h"
#include "battleview/towers/tower_battle_result.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/text/format.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/balance/common_header.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/raid/world_raid_battle_logger.h"
#include "game/battle/raid/world_raid_battle_model.h"
#include "game/battle/raid/world_raid_context.h"
#include "game/battle/raid/world_raid_model.h"
#include "game/core/zr_resource.h"
#include "game/items/equipment_status.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/toast_popup.h"
#include "ui/root/screen_changes.h"

namespace battleview {

namespace {

constexpr const char* kRepeatKey = "TowerRepeatMode";
constexpr const char* kNone = "-";
constexpr int kLineHeight = 30;
// The panel's left half: two pieces a line at the font's size.
constexpr int kLineWidth = 440;
constexpr int kLineFont = 22;
constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void ClearLines(const engine::Ref<engine::GameObject>& grid) {
    if (!grid) {
        return;
    }
    // The list is copied because detaching a line in the loop changes the grid's children.
    const std::vector<engine::Transform*> lines = grid->transform()->Children();
    for (engine::Transform* line : lines) {
        // Detaching takes the line out of the grid at once, whenever its destruction takes effect,
        // so new lines don't mix with old ones.
        line->SetParent(nullptr);
        engine::Destroy(line->gameObject());
    }
}

void AddLine(engine::GameObject* grid, size_t index, const std::string& text) {
    engine::Label* line = LayoutText(grid, "Line" + std::to_string(index), 0,
                                     -static_cast<float>(index) * kLineHeight, kLineWidth, kLineFont);
    line->SetText(text);
}

// Repeating needs tickets for another entry and room in the equipment inventory. Tickets are
// tested first, so at most one toast appears even if both are lacking.
bool RepeatAllowed(bool showToast) {
    game::ZrResource price = game::CommonHeader::Raid().NeedTicket;
    if (!price.IsEnoughForConsume()) {
        if (showToast) {
            ui::ToastPopup::Show("NotEnoughTicket");
        }
        return false;
    }
    if (game::EquipmentStatus::InventoryIsFull()) {
        if (showToast) {
            ui::ToastPopup::Show("EquipInventoryFull");
        }
        return false;
    }
    return true;
}

// Levels count from 0, so a piece of level 0 is shown with a 1 behind the star.
std::string SlotText(const game::Equipment& item) {
    return framework::Util::CombineString(item.TierColorCode(), "★ ", std::to_string(item.Level() + 1),
                                          "[-] ", item.ATTIncreaseString(), " ", item.HPIncreaseString());
}

}  // namespace

// The result tells whether there is still room after adding, not whether the piece was stored. The
// piece that fills the last slot is stored and yields false; one offered to a full line is
// dropped.
bool WorldRaidResultEquipmentCellData::AddData(std::shared_ptr<game::Equipment> equip) {
    if (m_size < kSlots) {
        m_data[m_size++] = std::move(equip);
    }
    return m_size < kSlots;
}

std::shared_ptr<game::Equipment> WorldRaidResultEquipmentCellData::Get(size_t idx) const {
    return idx < m_size ? m_data[idx] : nullptr;
}

std::vector<WorldRaidResultEquipmentCellData> WorldRaidResult::EquipmentLines(
    const std::vector<std::shared_ptr<game::Equipment>>& equipments) {
    std::vector<WorldRaidResultEquipmentCellData> lines;
    WorldRaidResultEquipmentCellData line;
    for (const std::shared_ptr<game::Equipment>& equip : equipments) {
        // False means that this piece has just completed the line, so the line is saved and a new
        // one begun before the next piece comes. With two slots, five pieces give lines of 2, 2
        // and 1.
        if (!line.AddData(equip)) {
            lines.push_back(line);
            line = {};
        }
    }
    // Saves a last line that is only partly filled. When the pieces divide evenly the line is
    // empty here and no blank one is added.
    if (line.size() > 0) {
        lines.push_back(line);
    }
    return lines;
}

// Splits seconds into whole units: 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds.
std::string WorldRaidResult::RemainTimeText(int64_t s) {
    const int64_t days = s / kSecondsPerDay;
    const int64_t hours = s % kSecondsPerDay / kSecondsPerHour;
    const int64_t minutes = s % kSecondsPerDay % kSecondsPerHour / kSecondsPerMinute;
    const int64_t seconds = s % kSecondsPerMinute;
    return framework::TextManager::Get("RaidRemainTime", {days, hours, minutes, seconds});
}

std::string WorldRaidResult::RepeatText(const std::string& title, bool on, float counter) {
    return CountdownCaption(title, on, counter, kRepeatSeconds);
}

void WorldRaidResult::Awake() {
    if (RepeatMode) {
        RepeatMode->SetCallBack(std::function<bool(bool)>([this](bool on) { return OnRepeatChanged(on); }));
    }
}

void WorldRaidResult::Show(game::RaidType type, const game::WorldRaidBattleLogger& logger,
                           std::function<void()> postScore) {
    gameObject()->SetActive(true);
    if (RaidTypeImage) {
        RaidTypeImage->SetSprite(ui::dialog::kAtlas,
                                 engine::Format("ui_raid_button_{0}", static_cast<int32_t>(type)));
    }
    SetShown(Recording, true);
    SetShown(ResultRows, false);
    // The dash stays if the post fails or brings no reward, because only a reward overwrites it.
    SetText(RewardCoin, kNone);
    ClearLines(BestCats);
    ClearLines(EquipmentsGrid);
    SetShown(CloseButton, false);
    if (RepeatMode) {
        RepeatMode->gameObject()->SetActive(false);
    }
    // These flags and the cleared texts must come before postScore. If the answer arrives within
    // that call, resetting afterwards would wipe it out and leave the panel waiting.
    m_bPostFinished = false;
    m_repeatStarted = false;
    SetText(RemainTime, "");
    if (postScore) {
        postScore();
    }
    SetShown(AdsReward, false);
    if (BestCats) {
        size_t index = 0;
        for (const game::WorldRaidBattleLogger::Pair& pair : logger.GetSortedScores()) {
            // A score whose hero is missing still gets its line, with an empty name.
            const std::string name = pair.Hero ? pair.Hero->Name() : std::string();
            AddLine(BestCats.Get(), index++, name + engine::Format("  * {0:#,##0}", pair.Score));
        }
    }
}

// The part common to success and failure. The countdown starts from zero here, so the time spent
// waiting for the answer does not count towards the next battle.
void WorldRaidResult::Answered() {
    SetShown(CloseButton, true);
    m_bPostFinished = true;
    RepeatCounter = 0.0f;
    SetShown(Recording, false);
    SetShown(ResultRows, true);
}

void WorldRaidResult::ShowScorePosted(const game::RaidScorePosted& posted) {
    Answered();
    SetText(Score,
            framework::TextManager::Get("ScorePoint", framework::Util::ToAmountString(posted.totalScore)));
    SetText(Ranking, engine::Format("{0:#,##0}", posted.ranking));
    SetText(TryCount, engine::Format("{0:#,##0}", posted.tryCount));
    // Pieces without souls also count as a reward, and the souls then read as a zero amount
    // instead of the dash.
    if (posted.souls > 0 || !posted.equipments.empty()) {
        SetText(RewardCoin, framework::Util::ToAmountString(posted.souls));
        ShowEquipments(posted.equipments);
    }
    ShowAfterAnswer();
}

void WorldRaidResult::ShowScorePostFailed() {
    Answered();
    SetText(Score, kNone);
    SetText(Ranking, kNone);
    SetText(TryCount, kNone);
    ui::ToastPopup::Show("ScorePostFailed");
    ShowAfterAnswer();
}

void WorldRaidResult::ShowAfterAnswer() {
    game::WorldRaidBattleModel& model = game::BattleModel::Raid();
    // Repeat is withdrawn silently when another battle isn't possible. This must happen before the
    // switch and its caption are filled in, as both read the model's value.
    if (model.RepeatMode && !RepeatAllowed(false)) {
        model.RepeatMode = false;
    }
    if (RepeatMode) {
        RepeatMode->gameObject()->SetActive(true);
        RepeatMode->SetValue(model.RepeatMode);
    }
    UpdateRepeatText();
    m_remainRefresh = 0.0f;
    RefreshRemainTime();
}

void WorldRaidResult::ShowEquipments(const std::vector<std::shared_ptr<game::Equipment>>& equipments) {
    if (!EquipmentsGrid) {
        return;
    }
    size_t index = 0;
    for (const WorldRaidResultEquipmentCellData& line : EquipmentLines(equipments)) {
        std::string text;
        for (size_t slot = 0; slot < line.size(); ++slot) {
            // The bound by size() keeps Get from returning null for an unused slot. The pieces
            // themselves must not be null, since each is dereferenced.
            text += (slot > 0 ? "   " : "") + SlotText(*line.Get(slot));
        }
        AddLine(EquipmentsGrid.Get(), index++, text);
    }
}

void WorldRaidResult::RefreshRemainTime() {
    const std::shared_ptr<game::WorldRaidContext> context = game::WorldRaidModel::Context();
    // Without a raid context the text shows zero time left.
    SetText(RemainTime, RemainTimeText(context ? context->RemainSeconds() : 0));
}

void WorldRaidResult::Update() {
    if (!m_bPostFinished) {
        return;
    }
    m_remainRefresh += engine::Time::DeltaTime();
    if (m_remainRefresh >= kRemainRefreshSeconds) {
        // Dropping the excess over the interval does no harm: the time shown is read from the raid
        // context, not summed up here.
        m_remainRefresh = 0.0f;
        RefreshRemainTime();
    }
}

// Counts only after the answer and while repeat is on. Past the limit the counter keeps growing,
// so the entry is attempted at each fixed step until one is accepted; m_repeatStarted then blocks
// further attempts until the next Show.
void WorldRaidResult::FixedUpdate() {
    if (!m_bPostFinished || !game::BattleModel::Raid().RepeatMode) {
        return;
    }
    RepeatCounter += engine::Time::FixedDeltaTime();
    UpdateRepeatText();
    if (RepeatCounter < kRepeatSeconds) {
        return;
    }
    // One change at a time: a change refused now is tried again. The panel goes with the next
    // battle's entrance, so a challenge the server refuses leaves it with its close button.
    if (!m_repeatStarted && ui::ScreenChanges::Instance().enterWorldRaidBattle(1)) {
        m_repeatStarted = true;
    }
}

// Turning on is refused with a toast and leaves the model and the countdown as they were; turning
// off is always accepted. An accepted change restarts the countdown, so the player gets the full
// wait again.
bool WorldRaidResult::OnRepeatChanged(bool on) {
    if (on && !RepeatAllowed(true)) {
        return false;
    }
    game::BattleModel::Raid().RepeatMode = on;
    RepeatCounter = 0.0f;
    UpdateRepeatText();
    return true;
}

void WorldRaidResult::OnTouchExit() {
    // Cleared before the screen change, so that FixedUpdate can't request a new battle while the
    // player is leaving.
    game::BattleModel::Raid().RepeatMode = false;
    ui::ScreenChanges::Instance().exitWorldRaidBattle();
}

void WorldRaidResult::UpdateRepeatText() {
    if (RepeatMode) {
        RepeatMode->SetLabel(RepeatText(framework::TextManager::Get(kRepeatKey),
                                        game::BattleModel::Raid().RepeatMode, RepeatCounter));
    }
}

}  // namespace battleview
