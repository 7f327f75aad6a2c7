/*
 * Shows the server rankings held by game::RankingModel and rebuilds the list at each change of
 * tab. Starting the popup on a known screen or touching a tab leads to UpdateRanking, which
 * switches the sign-in blocks, fills the player's own entry and hands the grid one cell data per
 * ranker. A row's detail button takes another path: it requests the hero summary, and the reply
 * comes back through the static ShowStat, which looks the popup up in m_inst. The popup owns the
 * cell data in m_items while the grid gets plain pointers to it, so the grid has to be emptied
 * first.
 */
#include "ui/popups/ranking_popup.h"

#include <array>

#include "engine/scene/templates.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/battle/common/ranking_model.h"
#include "game/ports/screen_port.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/change_nick_name_popup.h"
#include "ui/popups/list_layout.h"
#include "ui/popups/ranker_stat_view.h"
#include "ui/popups/ranking_samples.h"
#include "ui/widgets/loading_notification.h"
#include "ui/widgets/zr_button.h"

namespace ui {

namespace {

using game::RankingType;

// The 540 wide ranking list and the 560 wide tier rows beside it take 1100 of these 1200 units, so
// widening either kind of row means moving kListX and kStatX or widening the window.
constexpr int kWindowWidth = 1200;
constexpr int kWindowHeight = 660;
constexpr float kTabsY = 285.0f;
constexpr float kOwnY = 222.0f;
constexpr float kListX = -290.0f;
constexpr float kStatX = 285.0f;
constexpr float kListsY = -68.0f;
constexpr int kListHeight = 440;
constexpr int kHighRankers = 3;
constexpr const char* kNoEntry = "-";

// Empty both without a session and for a session that has no nickname yet.
std::string OwnNickname() {
    const framework::SubServer* session = framework::SubServer::Instance();
    return session != nullptr ? session->NickName().value_or(std::string()) : std::string();
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// A label showing the server's text as written.
engine::Label* PlainText(engine::GameObject* parent, const LabelSpec& spec) {
    // With encoding off, a nickname such as "[FF0000]Red[-]" appears with its brackets instead of
    // turning the rest of the text red.
    engine::Label* label = dialog::OutlinedLabel(parent, spec, dialog::kButtonOutline);
    label->SetSupportEncoding(false);
    return label;
}

// Button and toggle sit on the same object: the button's touch runs the handler, the toggle marks
// the chosen tab with a thin yellow bar below the caption.
ZrToggle* Tab(engine::GameObject* window, const char* name, const char* key, float x,
              std::function<void()> touch, const char* handler) {
    ZrButton* button = dialog::Button(window, name, "button_blue", key, x, kTabsY, std::move(touch), handler);
    auto* toggle = button->gameObject()->AddComponent<ZrToggle>();
    toggle->groupType = ZrToggleGroup::RankingPopupTabButtons;
    toggle->group = static_cast<int>(ZrToggleGroup::RankingPopupTabButtons);
    // The popup can open with no tab chosen, so the group has to accept that none of its toggles
    // is on.
    toggle->optionCanBeNone = true;
    toggle->activeSprite = dialog::Icon(button->gameObject(), "Selected", "button_yellow", 0, -34, 120, 8, 6);
    return toggle;
}

}  // namespace

std::string RankingPopupCellData::NickName() const {
    return m_info ? m_info->GetString("n") : std::string();
}

// The ranking type decides what the same "s" value means: 1234567 in the raid goes through
// ToAmountString into the points text, while 420 in the dungeon or the tower goes as a plain
// number into the floor text. Without info the score reads as 0.
std::string RankingPopupCellData::Score() const {
    const int64_t score = m_info ? m_info->GetInt64("s") : 0;
    if (m_type == RankingType::Raid) {
        return framework::TextManager::Get(txtScore, framework::Util::ToAmountString(score));
    }
    return framework::TextManager::Get(txtFloor, score);
}

int32_t RankingPopupCellData::Rank() const {
    return m_info ? m_info->GetInt32("r") : 0;
}

int32_t RankingPopupCellData::UID() const {
    return m_info ? m_info->GetInt32("u") : 0;
}

// Icon names count from 0 and ranks from 1, so rank 3 gives "ui_ranking_icon_2". Rank 4, and the 0
// that Rank() returns without info, give an empty name.
std::string RankingPopupCellData::HighRankerSprite(int32_t rank) {
    return rank >= 1 && rank <= kHighRankers ? "ui_ranking_icon_" + std::to_string(rank - 1) : "";
}

// Rows are reused for other rankers while scrolling, so the medal and the rank label are both
// switched on every update. Setting just the one needed would leave the former ranker's medal
// beside the new rank.
void RankingPopupCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    SetText(Nick, m_data->NickName());
    SetText(Score, m_data->Score());
    const int32_t rank = m_data->Rank();
    const bool high = rank >= 1 && rank <= kHighRankers;
    if (HighRanker) {
        HighRanker->SetActive(high);
    }
    if (Rank) {
        Rank->gameObject()->SetActive(!high);
        if (!high) {
            Rank->SetText(framework::TextManager::Get("Rank", rank));
        }
    }
    if (high && HighRankerIcon) {
        HighRankerIcon->SetSpriteName(RankingPopupCellData::HighRankerSprite(rank));
    }
}

void RankingPopupCell::OnTouchDetail() {
    if (m_data == nullptr) {
        return;
    }
    LoadingNotification::Show();
    // The uid and the info are copied for the callback and the cell is not captured: by the time
    // the reply arrives this row may show another ranker or be gone.
    const int32_t uid = m_data->UID();
    std::shared_ptr<const framework::ZrJson> info = m_data->Info();
    game::RankingModel::RequestRankerStat(uid, [uid, info](std::optional<game::HeroSerializer> serial) {
        LoadingNotification::Close();
        RankingPopup::ShowStat(uid, info, std::move(serial));
    });
}

void RankingPopupCell::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<RankingPopupCell>();
        // The rank label and the medal share the place at x -205, as UpdateData shows one or the
        // other.
        cell->Rank = dialog::DarkLabel(content, "Rank", -205, 0, 110, 40, 24);
        auto* high = engine::GameObject::Create("HighRanker", content);
        high->transform()->SetLocalPosition({-205, 0, 0});
        cell->HighRankerIcon = dialog::Icon(high, "HighRankerIcon", "ui_ranking_icon_0", 0, 0, 56, 56, 4);
        cell->HighRanker = high;
        cell->Nick = dialog::DarkLabel(content, "Nick", -35, 0, 210, 40, 24);
        // The server's text, drawn as written.
        cell->Nick->SetSupportEncoding(false);
        cell->Score = dialog::DarkLabel(content, "Score", 125, 0, 130, 40, 22);
        dialog::Button(
            content, "DetailButton", "button_green", "RankerDetail", 225, 0,
            [cell] { cell->OnTouchDetail(); }, "OnTouchDetail",
            {.width = 76, .height = 56, .captionWidth = 68, .captionHeight = 44, .fontSize = 20, .depth = 4});
    });
}

RankingPopup* RankingPopup::Show() {
    return PopupManager::Create<RankingPopup>(ZrPopupType::RankingPopup);
}

void RankingPopup::StartPopup() {
    PopupBase::StartPopup();
    if (Grid) {
        Grid->InitData(nullptr);
    }
    // Without this reset UpdateRanking would take a tab left from an earlier showing for the
    // current one and return before filling the list.
    m_curTab = kNoTab;
    const game::ScreenStage screen = game::ScreenPort::Current().CurrentScreen();
    if (screen == game::ScreenStage::Dungeon) {
        // The list is filled before the toggle is set, so m_curTab already holds this tab and a
        // further UpdateRanking for it returns at once.
        UpdateRanking(RankingType::Dungeon);
        if (PlayGroundTab) {
            PlayGroundTab->Set(true);
        }
    } else if (screen == game::ScreenStage::WorldRaid) {
        UpdateRanking(RankingType::Raid);
        if (RaidTab) {
            RaidTab->Set(true);
        }
    }
    m_inst = this;
    dialog::RaisePanel(*this, kDepth);
    if (StatView) {
        StatView->Init();
    }
}

void RankingPopup::ClosePopup() {
    // A second call while the popup is closing must not hide the rows or run the base's closing
    // again.
    if (IsClosing()) {
        return;
    }
    // The tier rows have running routines and pooled figures, which are given back before the base
    // class starts to close the popup.
    if (StatView) {
        StatView->Hide();
    }
    PopupBase::ClosePopup();
    // Cleared just for the popup that is registered: if a newer one has taken m_inst in the
    // meantime, closing the old one must leave it in place.
    if (m_inst.Get() == this) {
        m_inst = nullptr;
    }
}

// Covers a popup destroyed without ClosePopup, with the same check for a newer popup.
void RankingPopup::OnDestroy() {
    if (m_inst.Get() == this) {
        m_inst = nullptr;
    }
}

// The ranker shown in StatView is left alone, so those heroes stay beside the list after a change
// of tab.
void RankingPopup::UpdateRanking(RankingType type) {
    if (type == m_curTab) {
        return;
    }
    m_curTab = type;
    ++m_rebuilds;
    // Read anew at each change of tab; exactly one of the two blocks is then shown, and the own
    // entry is filled just for a signed-in player.
    const bool signedIn = framework::SocialManager::SignedIn;
    if (SigninedIn) {
        SigninedIn->SetActive(signedIn);
    }
    if (NeedSignIn) {
        NeedSignIn->SetActive(!signedIn);
    }
    if (signedIn) {
        ShowOwnEntry(type);
    }
    if (!Grid) {
        return;
    }
    // The order matters: the grid refers to the objects in m_items, so clearing the vector first
    // would leave it with pointers to freed data.
    Grid->ClearItem(false);
    m_items.clear();
    if (const std::optional<game::RankingModel::Rankers> rankers = game::RankingModel::GetRankers(type)) {
        for (const std::shared_ptr<const framework::ZrJson>& ranker : *rankers) {
            if (ranker != nullptr) {
                // Each cell data has its own allocation, so the pointer given to the grid stays
                // valid when the vector grows and moves its elements.
                m_items.push_back(std::make_unique<RankingPopupCellData>(type, ranker));
                Grid->AddItem(m_items.back().get(), false);
            }
        }
    }
    // Runs once after the loop, for all the added items together. It also runs when there is no
    // ranking to show, so the emptied list is brought up to date too.
    Grid->UpdateAllCellBound();
}

void RankingPopup::ShowOwnEntry(RankingType type) {
    SetText(MyNickname, OwnNickname());
    const std::optional<game::MyRankingElement>& entry = game::RankingModel::MyRanking(type);
    if (!entry) {
        // Signed in, but the server has not placed the player in this ranking yet.
        SetText(MyRank, kNoEntry);
        SetText(MyScore, kNoEntry);
        return;
    }
    // Joins two texts of the table into one line, the rank followed by the rank ratio in brackets.
    SetText(MyRank, framework::TextManager::Get("Rank", entry->Ranking) + " (" +
                        framework::TextManager::Get("RankRatio", entry->Ratio) + ")");
    SetText(MyScore, entry->Score());
}

void RankingPopup::OnTouchNickChange() {
    // The nickname dialog may report back after this popup is gone, so the callback keeps a Ref
    // and asks it for the popup instead of capturing this. Only the own block is refreshed; a row
    // of the list keeps the name from the server's ranking.
    engine::Ref<RankingPopup> self(this);
    ChangeNickNamePopup::Show([self] {
        if (RankingPopup* popup = self.Get()) {
            SetText(popup->MyNickname, OwnNickname());
        }
    });
}

void RankingPopup::LogIn() {
    framework::SocialManager::SignIn();
}

void RankingPopup::ShowStat(int32_t uid, std::shared_ptr<const framework::ZrJson> data,
                            std::optional<game::HeroSerializer> serial) {
    // A reply that arrives after the popup was closed finds no instance and is dropped.
    RankingPopup* popup = Instance();
    if (popup != nullptr && popup->StatView) {
        popup->StatView->Show(uid, std::move(data), std::move(serial));
    }
}

void RankingPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<RankingPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, kWindowWidth, kWindowHeight);
    popup->PlayGroundTab = Tab(
        window, "PlayGroundTab", "RankingTabDungeon", -490, [popup] { popup->OnTouchPlayGround(); },
        "OnTouchPlayGround");
    popup->TowerTab = Tab(
        window, "TowerTab", "RankingTabTower", -290, [popup] { popup->OnTouchTower(); }, "OnTouchTower");
    popup->RaidTab = Tab(
        window, "RaidTab", "RankingTabRaid", -90, [popup] { popup->OnTouchRaid(); }, "OnTouchRaid");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 480, kTabsY, [popup] { popup->ClosePopup(); },
        "ClosePopup");

    // The own block has two lines, at y 222 and 182. The sign-in block takes the same area with
    // its single line at 202, halfway between them, so the two must never be shown together; the
    // template starts with the sign-in block hidden.
    auto* signedIn = engine::GameObject::Create("SigninedIn", window);
    popup->MyRank = dialog::DarkLabel(signedIn, "MyRank", -470, kOwnY, 280, 40, 24);
    popup->MyNickname = PlainText(signedIn, dialog::LabelAt("MyNickname", -210, kOwnY, 220, 40, 24));
    popup->MyScore = dialog::DarkLabel(signedIn, "MyScore", -470, kOwnY - 40, 280, 36, 22);
    dialog::Button(
        signedIn, "NickChangeButton", "button_blue", "RaidChangeNick", -125, kOwnY - 40,
        [popup] { popup->OnTouchNickChange(); }, "OnTouchNickChange",
        {.width = 150, .height = 44, .captionWidth = 136, .captionHeight = 34, .fontSize = 20, .depth = 4});
    popup->SigninedIn = signedIn;
    auto* needSignIn = engine::GameObject::Create("NeedSignIn", window);
    dialog::DarkLabel(needSignIn, "Message", -390, kOwnY - 20, 340, 60, 22, "RankingNeedSignIn");
    dialog::Button(
        needSignIn, "SignInButton", "button_green", "RankingSignIn", -125, kOwnY - 20,
        [popup] { popup->LogIn(); }, "LogIn",
        {.width = 150, .height = 56, .captionWidth = 136, .captionHeight = 44, .fontSize = 22, .depth = 4});
    needSignIn->SetActive(false);
    popup->NeedSignIn = needSignIn;

    layout::ListSpec list;
    list.name = "List";
    list.x = kListX;
    list.y = kListsY;
    list.width = RankingPopupCell::kWidth;
    list.height = kListHeight;
    list.cellWidth = RankingPopupCell::kWidth;
    list.cellHeight = RankingPopupCell::kHeight;
    list.cellTemplate = RankingPopupCell::kTemplate;
    popup->Grid = layout::MakeList(window, list);

    auto* statObject = engine::GameObject::Create("RankerStatView", window);
    // Moved sideways only: its children use the same kOwnY and kListsY as the left half, which
    // keeps the ranker's name level with the own block and the tier rows level with the list.
    statObject->transform()->SetLocalPosition({kStatX, 0, 0});
    auto* stat = statObject->AddComponent<RankerStatView>();
    stat->RankerInfo = PlainText(statObject, dialog::LabelAt("RankerInfo", 0, kOwnY, 520, 44, 28));
    stat->Grid = MakeTierRowList(statObject, kListsY, kListHeight);
    statObject->SetActive(false);
    popup->StatView = stat;
}

namespace {

// Lists name their rows by template, so the popup brings along both kinds it needs: its own rows
// and the tier rows of the stat view.
void RegisterParts() {
    RankingPopupCell::RegisterTemplate();
    RankerStatPopupCell::RegisterTemplate();
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::RankingPopup,
                                       .parts = &RegisterParts,
                                       .samples = {{"ranking",
                                                    [] {
                                                        // The model has to be filled before the popup opens,
                                                        // because UpdateRanking copies the rankers into the
                                                        // list once and does not follow later changes of the
                                                        // model.
                                                        PrepareSampleRankers();
                                                        RankingPopup::Show();
                                                    }}},
                                       .build = &RankingPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
