/*
 * Lists the achievements in a reused-cell grid and lets the player take the rewards that are due.
 * StartPopup creates one data object per type and lends it to the grid; a cell draws from its data
 * object, which keeps only the type and asks AchievementModel for everything else. Taking a reward
 * goes from the cell through its data to the model, after which the cell redraws. Opening and
 * closing the popup also switch the main menu, the package button and the banner, so the two must
 * stay matched.
 */
#include "ui/popups/achievement_popup.h"

#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "framework/session/social_manager.h"
#include "framework/text/text_manager.h"
#include "game/core/sound_manager.h"
#include "game/ports/main_menu_port.h"
#include "game/progression/ads/interstitial_manager.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/list_layout.h"
#include "ui/popups/live_ops_parts.h"
#include "ui/widgets/package_button.h"
#include "ui/widgets/zr_button.h"

namespace ui {

namespace {

using game::AchievementModel;
using game::ZrResourceTypes;
using live_ops::SetShown;

// The banner's screen of the hub popups.
constexpr int32_t kBannerScreen = 0;
// Shown on the gray button in place of the "TakeReward" text once no level is left.
constexpr const char* kMaxReason = "MAX";

}  // namespace

int32_t AchievementPopupCellData::Level() const {
    return AchievementModel::Level(m_type);
}

bool AchievementPopupCellData::IsMaxLevel() const {
    return AchievementModel::Instance().IsMaxLevel(m_type);
}

const game::AchievementDataRow* AchievementPopupCellData::GetData() const {
    return AchievementModel::Instance().Get(m_type);
}

// Names count levels from one while the level counts those already done, so at level 2 the row is
// asked for name 3. At the maximum, say 5, no next row exists: row 4 is fetched and given the
// number 5.
std::string AchievementPopupCellData::Title() const {
    const int32_t level = Level();
    if (IsMaxLevel()) {
        const game::AchievementDataRow* last = AchievementModel::Instance().Get(m_type, level - 1);
        return last != nullptr ? last->GetName(level) : std::string();
    }
    const game::AchievementDataRow* row = GetData();
    return row != nullptr ? row->GetName(level + 1) : std::string();
}

std::string AchievementPopupCellData::Progress() const {
    // A missing row is treated like the maximum level, so the cell shows a dash instead of reading
    // through null.
    const game::AchievementDataRow* row = IsMaxLevel() ? nullptr : GetData();
    if (row == nullptr) {
        return "-";
    }
    const int64_t value = AchievementModel::GetValue(m_type);
    const int32_t goal = row->Condition();
    // With a goal of 10, a value of 3 gives "[FF0000]3 [FF8E00]/ 10[-]" and a value of 10 gives
    // "[FF8E00]10 / 10[-]". Only the value turns red, and reaching the goal exactly already counts
    // as done.
    return engine::Format(value < goal ? "[FF0000]{0} [FF8E00]/ {1}[-]" : "[FF8E00]{0} / {1}[-]", value,
                          goal);
}

// Empty when there is no row for the current level, which callers must check before using the
// reward.
std::optional<game::ZrResource> AchievementPopupCellData::Reward() const {
    const game::AchievementDataRow* row = GetData();
    return row != nullptr ? std::optional<game::ZrResource>(row->Reward()) : std::nullopt;
}

bool AchievementPopupCellData::CanReceive() const {
    return AchievementModel::Instance().CanReceive(m_type);
}

bool AchievementPopupCellData::Receive() {
    return AchievementModel::Instance().Receive(m_type);
}

// Redraws the whole cell from the model. It runs on every fixed step as well as after a reward is
// taken, so it must stay cheap and must not change any game state.
void AchievementPopupCell::UpdateData() {
    // A cell can get its fixed step while no data is attached to it.
    if (m_data == nullptr) {
        return;
    }
    Title->SetText(m_data->Title());
    Progress->SetText(m_data->Progress());
    const std::optional<game::ZrResource> reward = m_data->IsMaxLevel() ? std::nullopt : m_data->Reward();
    // Without a reward the gem icon stands in, next to a dash for the amount. A reward of a type
    // other than these three shows its amount with no icon.
    const ZrResourceTypes type = reward ? reward->Type() : ZrResourceTypes::Gem;
    SetShown(GemIcon.Get(), type == ZrResourceTypes::Gem);
    SetShown(GoldIcon.Get(), type == ZrResourceTypes::Gold);
    SetShown(SoulIcon.Get(), type == ZrResourceTypes::SoulStone);
    RewardAmount->SetText(reward ? reward->AmountString() : "-");
    const bool canReceive = m_data->CanReceive();
    // Exactly one of the two buttons is shown; they lie on the same spot, so together they look
    // like one button that changes state.
    SetShown(EnabledButton.Get(), canReceive);
    SetShown(DisabledButton.Get(), !canReceive);
    if (ZrButton* button = EnabledButton ? EnabledButton->GetComponent<ZrButton>() : nullptr) {
        button->ResetState();
    }
    // The caption belongs to the gray button, so it is left alone while the green one is showing.
    if (!canReceive && DisabledReason) {
        DisabledReason->SetText(m_data->IsMaxLevel() ? kMaxReason
                                                     : framework::TextManager::Get("TakeReward"));
    }
}

void AchievementPopupCell::OnTouchTakeRewared() {
    // The model decides whether the reward is due. A tap that comes too late or too early returns
    // false here and causes neither sound nor redraw.
    if (m_data == nullptr || !m_data->Receive()) {
        return;
    }
    game::SoundManager::Instance().PlaySound(game::SoundType::RewardTaken);
    // Redraws at once with the next level's goal and reward instead of waiting for the next fixed
    // step.
    UpdateData();
}

void AchievementPopupCell::RegisterTemplate() {
    // The builder makes a cell's object tree under the name kTemplate, the same name the popup's
    // list spec gives to the grid.
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<AchievementPopupCell>();
        cell->Title = dialog::DarkLabel(content, "Title", -230, 22, 420, 40, 26);
        cell->Progress = dialog::DarkLabel(content, "Progress", -230, -24, 420, 36, 24);
        // The progress text carries its colours as codes such as [FF0000], so this label has to
        // interpret them instead of printing them.
        cell->Progress->SetSupportEncoding(true);
        // The three icons share one position, as UpdateData shows at most one of them at a time.
        cell->GemIcon = live_ops::IconObject(content, "GemIcon", live_ops::kGemIcon, 90, 0, 56);
        cell->GoldIcon = live_ops::IconObject(content, "GoldIcon", live_ops::kGoldIcon, 90, 0, 56);
        cell->SoulIcon = live_ops::IconObject(content, "SoulIcon", live_ops::kSoulIcon, 90, 0, 56);
        cell->RewardAmount = dialog::DarkLabel(content, "RewardAmount", 185, 0, 120, 40, 26);
        // One look for both the green and the gray button, so that their size does not jump when
        // they are swapped.
        constexpr dialog::FaceLook kTakeLook{.width = 230,
                                             .height = 70,
                                             .captionWidth = 214,
                                             .captionHeight = 54,
                                             .fontSize = 24,
                                             .outline = dialog::kButtonOutline};
        cell->EnabledButton = dialog::Button(
                                  content, "EnabledButton", "button_green", "TakeReward", 325, 0,
                                  [cell] { cell->OnTouchTakeRewared(); }, "OnTouchTakeRewared", kTakeLook)
                                  ->gameObject();
        // Created with an empty caption, since UpdateData writes the reason into the label kept in
        // DisabledReason.
        cell->DisabledButton = dialog::Face(content, "DisabledButton", "button_gray", "", 325, 0, kTakeLook);
        cell->DisabledReason = live_ops::Caption(cell->DisabledButton.Get());
    });
}

AchievementPopup* AchievementPopup::Show() {
    return PopupManager::Create<AchievementPopup>(ZrPopupType::AchievementPopup);
}

void AchievementPopup::StartPopup() {
    PopupBase::StartPopup();
    if (Grid) {
        Grid->InitData(nullptr);
        // The grid is emptied before m_items, because it was given plain pointers to these
        // objects; clearing m_items first would leave it with pointers to destroyed data.
        Grid->ClearItem(false);
        m_items.clear();
        // The types are walked by number and cast, so the rows appear in the order of the enum's
        // values from 0 up to NumberOfTypes.
        for (int32_t type = 0; type < AchievementModel::NumberOfTypes; ++type) {
            m_items.push_back(
                std::make_unique<AchievementPopupCellData>(static_cast<game::AchievementType>(type)));
            // The grid gets a plain pointer while m_items keeps ownership. The objects sit behind
            // unique_ptr, so their addresses stay valid when the vector grows.
            Grid->AddItem(m_items.back().get(), false);
        }
        Grid->UpdateAllCellBound();
    }
    // From here on each step has its counterpart in ClosePopup; anything added here needs to be
    // undone there.
    game::MainMenuPort::Current().SetEnabled(false);
    PackageButton::Show();
    game::BannerManager::Show(kBannerScreen);
}

void AchievementPopup::ClosePopup() {
    // Keeps a second call during the closing from enabling the menu and hiding the banner again,
    // when another popup may already rely on them.
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    game::MainMenuPort::Current().SetEnabled(true);
    PackageButton::Hide();
    game::BannerManager::Hide(kBannerScreen);
}

void AchievementPopup::ShowAchievement() {
    framework::SocialManager::ShowAchievements();
}

void AchievementPopup::ShowLeaderboard() {
    framework::SocialManager::ShowLeaderboards();
}

void AchievementPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<AchievementPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 1000, 660);
    auto* header = engine::GameObject::Create("Header", window);
    popup->Header = header;
    dialog::DarkLabel(header, "Title", 0, 290, 600, 50, 32, "MenuAchievement");
    layout::ListSpec list;
    list.name = "List";
    list.y = 10;
    // List and cell sizes come from the cell's own constants, so a change of the cell's width or
    // height carries over to the grid. With 110 per row, the height of 460 shows a little over
    // four rows.
    list.width = AchievementPopupCell::kWidth;
    list.height = 460;
    list.cellWidth = AchievementPopupCell::kWidth;
    list.cellHeight = AchievementPopupCell::kHeight;
    list.cellTemplate = AchievementPopupCell::kTemplate;
    popup->Grid = layout::MakeList(window, list);
    // Wider than the default for the two longer captions; at 280 wide and centred on -320 and 320,
    // they leave the span from -180 to 180 for the close button.
    constexpr dialog::FaceLook kWideLook{
        .width = 280, .captionWidth = 256, .outline = dialog::kButtonOutline};
    dialog::Button(
        window, "AchievementButton", "button_blue", "ShowPlatformAchievements", -320, -280,
        [popup] { popup->ShowAchievement(); }, "ShowAchievement", kWideLook);
    dialog::Button(
        window, "LeaderboardButton", "button_blue", "ShowPlatformLeaderboards", 320, -280,
        [popup] { popup->ShowLeaderboard(); }, "ShowLeaderboard", kWideLook);
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 0, -280, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

// Tables are loaded only if one known type has no levels yet, so a sample opened in a running game
// keeps the tables it has.
void ShowAchievementSample() {
    // The pictures are taken without a loaded game: the rows need their tables.
    if (AchievementModel::Instance().NumberOfLevels(game::AchievementType::HeroStoreBuild) == 0) {
        AchievementModel::Instance().LoadTables();
    }
    AchievementPopup::Show();
}

// The parts entry registers the cell template along with the popup, since the list refers to it
// only by name.
const PopupRegistration kRegistration{{.kind = ZrPopupType::AchievementPopup,
                                       .parts = &AchievementPopupCell::RegisterTemplate,
                                       .samples = {{"achievement", &ShowAchievementSample}},
                                       .build = &AchievementPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
