/*
 * Fills a scrolling list with the raid's rankers and a fixed block with the player's own standing.
 * StartPopup calls UpdateRanking, which wraps each ranker's JSON in a cell data object, keeps it
 * in m_rows and gives the grid a raw pointer to it. The grid's cells then draw themselves from
 * that data in UpdateData. Because the grid borrows the rows, m_rows must keep them alive for as
 * long as the grid lists them.
 */
#include "ui/popups/raid_ranking_popup.h"

#include <optional>

#include "engine/scene/templates.h"
#include "framework/session/sub_server.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/battle/common/ranking_model.h"
#include "game/battle/raid/world_raid_context.h"
#include "game/battle/raid/world_raid_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/list_layout.h"
#include "ui/popups/live_ops_parts.h"
#include "ui/popups/ranking_popup.h"
#include "ui/widgets/loading_notification.h"
#include "ui/widgets/package_button.h"

namespace ui {

namespace {

constexpr const char* kUnknown = "-";
// These columns serve both the list rows and the player's own block, so the two line up. The
// detail button, 140 wide at 370, ends at 440, inside the half width of 450.
constexpr float kRankX = -350;
constexpr float kNickX = -90;
constexpr float kScoreX = 200;
constexpr float kDetailX = 370;
constexpr float kMyBlockY = 200;

// A nickname as the player typed it: brackets are drawn, never read as colours.
engine::Label* NicknameLabel(engine::GameObject* parent, const std::string& name, float x, float y) {
    engine::Label* label = dialog::DarkLabel(parent, name, x, y, 300, 44, 26);
    label->SetSupportEncoding(false);
    return label;
}

}  // namespace

// Formats the "s" field; 7654321 becomes "7,654,321".
std::string RaidRankingPopupCellData::Score() const {
    return framework::Util::ToAmountString(m_info->GetInt64("s"));
}

std::string RaidRankingPopupCellData::Rank() const {
    return framework::TextManager::Get("Rank", RankNumber());
}

bool RaidRankingPopupCellData::IsHighRanker() const {
    const int32_t rank = RankNumber();
    // The lower bound matters too: a rank of 0 or less gets the text and not a medal, as does rank
    // 4.
    return rank >= 1 && rank <= kHighRanks;
}

std::string RaidRankingPopupCellData::GetHighRankerSpriteName() const {
    // Uses the general ranking's mapping, so both lists give a rank the same medal.
    return RankingPopupCellData::HighRankerSprite(RankNumber());
}

void RaidRankingPopupCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    Nick->SetText(m_data->NickName());
    Score->SetText(m_data->Score());
    const bool high = m_data->IsHighRanker();
    // Both visibilities are set on every update because cells are reused: a cell that last showed
    // rank 2 would otherwise keep its medal when it comes to show rank 7.
    live_ops::SetShown(HighRanker.Get(), high);
    live_ops::SetShown(Rank->gameObject(), !high);
    if (high) {
        HighRankerIcon->SetSprite(dialog::kAtlas, m_data->GetHighRankerSpriteName());
    } else {
        Rank->SetText(m_data->Rank());
    }
}

void RaidRankingPopupCell::OnTouchDetail() {
    if (m_data == nullptr || m_bRequesting) {
        return;
    }
    // Set before the request goes out, so that an answer arriving during the call itself finds the
    // flag set and can clear it.
    m_bRequesting = true;
    LoadingNotification::Show();
    // The answer may come after the cell is gone. The Ref then tests false and the flag is left
    // alone, but the loading overlay is closed either way, since it does not belong to the cell.
    engine::Ref<RaidRankingPopupCell> self(this);
    game::RankingModel::RequestRankerStat(m_data->UID(), [self](const std::optional<game::HeroSerializer>&) {
        if (self) {
            self->m_bRequesting = false;
        }
        LoadingNotification::Close();
    });
}

void RaidRankingPopupCell::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        // The body is 4 shorter than the cell, 76 of 80, which leaves a gap between neighbouring
        // rows.
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight - 4, "frame_light");
        auto* cell = root.AddComponent<RaidRankingPopupCell>();
        cell->Rank = dialog::DarkLabel(content, "Rank", kRankX, 0, 150, 44, 26);
        auto* high = engine::GameObject::Create("HighRanker", content);
        // The medal shares the rank text's position; UpdateData shows one or the other.
        high->transform()->SetLocalPosition({kRankX, 0, 0});
        cell->HighRanker = high;
        cell->HighRankerIcon =
            dialog::Icon(high, "HighRankerIcon", "ui_ranking_icon_0", 0, 0, 56, 56, dialog::kLabelDepth);
        cell->Nick = NicknameLabel(content, "Nick", kNickX, 0);
        cell->Score = dialog::DarkLabel(content, "Score", kScoreX, 0, 220, 44, 26);
        constexpr dialog::FaceLook kDetailLook{.width = 140,
                                               .height = 60,
                                               .captionWidth = 124,
                                               .captionHeight = 44,
                                               .fontSize = 24,
                                               .outline = 0.8f};
        dialog::Button(
            content, "DetailButton", "button_blue", "RaidRankerDetail", kDetailX, 0,
            [cell] { cell->OnTouchDetail(); }, "OnTouchDetail", kDetailLook);
    });
}

void RaidRankingPopup::StartPopup() {
    PopupBase::StartPopup();
    UpdateRanking();
}

void RaidRankingPopup::UpdateRanking() {
    const std::shared_ptr<game::WorldRaidContext> context = game::WorldRaidModel::Context();
    MyRank->SetText(context ? framework::TextManager::Get("Rank", context->Ranking) : kUnknown);
    const framework::SubServer* session =
        framework::SubServer::HasInstance() ? framework::SubServer::Instance() : nullptr;
    // A missing session and a session without a nickname both end up as "-".
    MyNickname->SetText(session != nullptr ? session->NickName().value_or(kUnknown) : kUnknown);
    MyScore->SetText(context ? framework::Util::ToAmountString(context->TotalScore) : kUnknown);
    if (!Grid) {
        return;
    }
    // The grid is emptied before m_rows is cleared, because it holds raw pointers to those rows;
    // the other way round it would briefly point at freed objects.
    Grid->InitData(nullptr);
    Grid->ClearItem(false);
    m_rows.clear();
    for (const std::shared_ptr<const framework::ZrJson>& ranker : game::WorldRaidContext::GetRankers()) {
        if (ranker) {
            m_rows.push_back(std::make_unique<RaidRankingPopupCellData>(ranker));
            // The pointer stays valid while m_rows grows: the vector moves its unique_ptrs, not
            // the objects they own. Cell bounds are brought up to date once, after the loop.
            Grid->AddItem(m_rows.back().get(), false);
        }
    }
    Grid->UpdateAllCellBound();
}

void RaidRankingPopup::ClosePopup() {
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    PackageButton::Hide();
}

void RaidRankingPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<RaidRankingPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 1000, 660);
    dialog::DarkLabel(window, "Title", 0, 280, 600, 50, 32, "RaidRankers");
    // The block takes the width of a list row and sits two depths below the labels, so its text is
    // drawn on top.
    engine::Sprite* mine = dialog::Icon(window, "MyBlock", "frame_light", 0, kMyBlockY,
                                        RaidRankingPopupCell::kWidth, 70, dialog::kLabelDepth - 2);
    mine->type = engine::SpriteType::Sliced;
    popup->MyRank = dialog::DarkLabel(window, "MyRank", kRankX, kMyBlockY, 150, 44, 26);
    popup->MyNickname = NicknameLabel(window, "MyNickname", kNickX, kMyBlockY);
    popup->MyScore = dialog::DarkLabel(window, "MyScore", kScoreX, kMyBlockY, 220, 44, 26);
    layout::ListSpec list;
    list.name = "List";
    list.y = -40;
    list.width = RaidRankingPopupCell::kWidth;
    // At 80 a row, 380 holds four full rows and three quarters of a fifth.
    list.height = 380;
    list.cellWidth = RaidRankingPopupCell::kWidth;
    list.cellHeight = RaidRankingPopupCell::kHeight;
    list.cellTemplate = RaidRankingPopupCell::kTemplate;
    popup->Grid = layout::MakeList(window, list);
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 0, -280, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

void ShowRankingSample() {
    // A local context is enough: GetRankers is called on the class and not on this object, so the
    // popup can still read the rankers after it is gone. The bracketed name shows that markup is
    // drawn as typed, and ranks 4 and 5 show the plain rank text.
    game::WorldRaidContext sample;
    sample.Update(*framework::ZrJson::ParseJson(R"({"rankers": [
        {"n": "DragonSlayer", "s": 98765432, "r": 1, "u": 11}, {"n": "[FF0000]Red[-]", "s": 87654321, "r": 2, "u": 12},
        {"n": "Hana", "s": 7654321, "r": 3, "u": 13}, {"n": "Kuro", "s": 654321, "r": 4, "u": 14},
        {"n": "Mint", "s": 54321, "r": 5, "u": 15}]})"));
    PopupManager::CreatePopup(ZrPopupType::RaidRankingPopup, true, PopupAddType::Overlap);
}

// The list finds its cells by the name kTemplate, so the cell template is registered along with
// the popup as its part.
const PopupRegistration kRegistration{{.kind = ZrPopupType::RaidRankingPopup,
                                       .parts = &RaidRankingPopupCell::RegisterTemplate,
                                       .samples = {{"raid-ranking", &ShowRankingSample}},
                                       .build = &RaidRankingPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
