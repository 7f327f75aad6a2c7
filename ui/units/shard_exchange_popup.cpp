/*
 * Lists the heroes of one tier with two trades each, runs a tapped trade and shows its result. A
 * tab touch rebuilds the rows in the popup, and the reuse grid hands them to cells, which read the
 * amounts and prices from PieceExchange. The chosen step is static in the popup, so row data reads
 * it at call time and a step change needs just a refresh. Cells reach the popup through its static
 * instance, which StartPopup sets and OnDestroy clears. A finished trade passes both piece amounts
 * to the result panel, which holds its own hero until it hides.
 */
#include "ui/units/shard_exchange_popup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/templates.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/battle/hero.h"
#include "game/battle/unit_view_makers_port.h"
#include "game/battle/unit_view_port.h"
#include "game/units/hero_data_row.h"
#include "game/units/unit_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/list_layout.h"
#include "ui/render/returnable.h"
#include "ui/render/unit_render_texture.h"
#include "ui/units/hero_popup_samples.h"
#include "ui/units/hub_popup.h"
#include "ui/units/result_figure.h"
#include "ui/units/unit_popup_layout.h"
#include "ui/widgets/zr_toggle.h"

namespace ui {

namespace {

using game::ExchangeStep;
using game::PieceExchange;

constexpr int32_t kTierSS = static_cast<int32_t>(game::HeroTier::TierSS);
constexpr int kColumns = 7;
constexpr int kListMargin = 20;
constexpr float kListY = -65;
// Two full cells high, 2 * 256 = 512. With seven columns, thirteen heroes fill one row of 7 and
// one of 6, so a tier fits without a third row.
constexpr int kListHeight = 2 * PieceExchangeCell::kHeight;
constexpr float kTabsY = 232;
constexpr float kStepX = 250;
// Distance between step buttons: they stand at x 250, 360 and 470, and a width of 100 leaves a gap
// of 10.
constexpr float kStepStep = 110;
constexpr int kUnitWidth = 130;
constexpr int kUnitHeight = 84;
constexpr int kTierIcon = 26;
constexpr float kTradeButtonY = -24;
const engine::Vector3 kViewOffset{0, 20, 0};
const engine::Vector3 kResultFrom{0.6f, 0.6f, 1};
// Used for red, green and blue while alpha stays 1, so the figure turns black but keeps its shape.
constexpr float kNotOpenedTint = 0;
// The key numbers run against the names: the pieces given use text 2 and the pieces received use
// text 1.
constexpr const char* kFromKey = "ExchangeResult2";
constexpr const char* kToKey = "ExchangeResult1";
// Captions by step index, in the same order as OnStep1 to OnStep3. They are plain text, so they
// must be kept in line with what game::ExchangeStep multiplies by.
constexpr const char* kStepCaptions[] = {"x1", "x5", "x20"};
// The result panel over the list.
constexpr int kResultDepth = 30;

// The caption area is tiny because trade buttons have an empty caption. The price is a separate
// label on the group, shared by the enabled and disabled faces.
constexpr dialog::FaceLook kTradeLook{
    .width = 150, .height = 34, .captionWidth = 10, .captionHeight = 10, .fontSize = 10, .outline = 0};
constexpr dialog::FaceLook kStepLook{.width = 100,
                                     .height = 56,
                                     .captionWidth = 86,
                                     .captionHeight = 44,
                                     .fontSize = 24,
                                     .outline = dialog::kButtonOutline};

// Gives null both for an empty view and for a view that does not implement IReturnable, so callers
// need one check for the two cases.
IReturnable* Returnable(const std::shared_ptr<game::HeroUnitViewPort>& view) {
    return dynamic_cast<IReturnable*>(view.get());
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

std::string PieceText(int64_t amount) {
    return std::to_string(amount);
}

// The hero's name of a piece type, for the result's lines.
std::string HeroNameOf(const game::ZrResource& pieces) {
    // Goes from the piece type to its owner and then to that hero's data row. A type without an
    // owner, or an owner without a row, gives an empty name instead of failing.
    std::optional<game::PieceOwner> owner = game::ZrResource::PieceHero(pieces.Type());
    const game::HeroDataRow* row =
        owner ? game::UnitModel::Instance().GetData(owner->heroType, owner->heroTier) : nullptr;
    return row != nullptr ? row->Name() : std::string();
}

}  // namespace

// --- PieceExchangeCellData ---

PieceExchangeCellData::PieceExchangeCellData(int32_t type, int32_t tier)
    : m_hero(game::Hero::Make(type, tier)) {}

bool PieceExchangeCellData::IsOpened() const {
    return m_hero && m_hero->Status().IsOpened();
}

// Needs a hero, as do the other trade and sprite methods here: m_hero is used without a check, and
// the cell tests Hero() before it calls them. The trade is worked out anew on each call, so it
// follows the current step.
game::PieceTrade PieceExchangeCellData::Same() const {
    return PieceExchange::SameTier(m_hero->Type(), m_hero->Tier(), PieceExchangePopup::Step());
}

std::optional<game::PieceTrade> PieceExchangeCellData::Higher() const {
    return PieceExchange::HigherTier(m_hero->Type(), m_hero->Tier(), PieceExchangePopup::Step());
}

std::string PieceExchangeCellData::CurrentTierSprite() const {
    return game::UnitModel::TierSprite(m_hero->Tier());
}

std::string PieceExchangeCellData::HigherTierSprite() const {
    // Capped so that the highest tier does not ask for a sprite past the last one.
    return game::UnitModel::TierSprite(std::min(m_hero->Tier() + 1, kTierSS));
}

// An empty result means no trade took place. The cell then neither refreshes nor opens the result
// panel.
std::optional<game::ZrResource> PieceExchangeCellData::DoExchangeSameTier() {
    return PieceExchange::ExchangeSameTier(m_hero->Type(), m_hero->Tier(), PieceExchangePopup::Step());
}

std::optional<game::ZrResource> PieceExchangeCellData::DoExchangeHigherTier() {
    return PieceExchange::ExchangeHigherTier(m_hero->Type(), m_hero->Tier(), PieceExchangePopup::Step());
}

// --- PieceExchangeCell ---

void PieceExchangeCell::UpdateData() {
    // A cell can be refreshed before it has a row, or with a row whose hero could not be made; it
    // then keeps what it shows.
    game::Hero* hero = m_data != nullptr ? m_data->Hero() : nullptr;
    if (hero == nullptr) {
        return;
    }
    const std::pair<int32_t, int32_t> shown{hero->Type(), hero->Tier()};
    // Cells are reused, so the figure is rebuilt just when the hero's type or tier changes.
    // m_prevHero starts empty, which differs from any pair, so the first row builds its figure. A
    // step change or a trade keeps the pair and goes straight to the amounts.
    if (m_prevHero != shown) {
        m_prevHero = shown;
        // Placing the new figure gives the slot's old one back to its pool.
        m_view = game::UnitViewMakers::Current().MakeHero(hero->Skin());
        if (UnitRenderTexture* grid = UnitRenderTexture::Instance()) {
            if (IReturnable* view = Returnable(m_view)) {
                grid->Set(view, CellIndex, kViewOffset);
            }
            // The widget is set to the same cell index as the view, which is what ties this cell's
            // picture to its figure. It is set even when no view was made.
            grid->Set(UnitView.Get(), CellIndex);
        }
        if (m_view) {
            m_view->WaitingMotion();
            const float tint = m_data->IsOpened() ? 1.0f : kNotOpenedTint;
            m_view->SetTint(tint, tint, tint, 1);
            m_view->SetDirection(game::UnitDirection::Right);
        }
        Name->SetText(hero->Name());
    }
    UpdateAmounts();
}

void PieceExchangeCell::UpdateAmounts() {
    game::Hero* hero = m_data != nullptr ? m_data->Hero() : nullptr;
    if (hero == nullptr) {
        return;
    }
    // The amount of this hero's pieces that the player holds now, not part of either trade.
    CurrentAmount->SetText(framework::Util::ToAmountString(game::ZrResource::Value(hero->PieceType())));
    const game::PieceTrade same = m_data->Same();
    SameCurrentAmount->SetText(PieceText(same.pieces.Amount()));
    SameToAmount->SetText(PieceText(same.received));
    SamePrice->SetText(same.gold.AmountString());
    SameCurTier->SetSpriteName(m_data->CurrentTierSprite());
    SameToTier->SetSpriteName(m_data->CurrentTierSprite());
    // Exactly one of the two faces is shown. The gray one is built as a plain face without a
    // handler, so a trade that can't be paid has no button to touch.
    const bool sameCan = PieceExchange::CanPay(same);
    SetShown(SameEnabled, sameCan);
    SetShown(SameDisabled, !sameCan);

    HigherCurTier->SetSpriteName(m_data->CurrentTierSprite());
    HigherToTier->SetSpriteName(m_data->HigherTierSprite());
    const std::optional<game::PieceTrade> higher = m_data->Higher();
    // Without a higher trade the row still needs numbers, so it borrows those of tier 0 for the
    // same hero type and step. The fallback is worked out on each call, even when a higher trade
    // exists, and value() throws if tier 0 has none. Tier 0 must therefore keep a higher trade for
    // each hero type and step.
    const game::PieceTrade shownHigher =
        higher.value_or(PieceExchange::HigherTier(hero->Type(), 0, PieceExchangePopup::Step()).value());
    HigherCurrentAmount->SetText(PieceText(shownHigher.pieces.Amount()));
    HigherToAmount->SetText(PieceText(shownHigher.received));
    // Tests for a trade first, so a hero without a higher trade gets the disabled face and, below,
    // the price "-".
    const bool higherCan = higher && PieceExchange::CanPay(*higher);
    SetShown(HigherEnabled, higherCan);
    SetShown(HigherDisabled, !higherCan);
    HigherPrice->SetText(higher ? higher->gold.AmountString() : "-");
}

void PieceExchangeCell::OnTouchSame() {
    if (m_data == nullptr) {
        return;
    }
    // Copied before the exchange runs, so the panel can name what was given after the trade is
    // done.
    const game::ZrResource given = m_data->Same().pieces.Clone();
    if (std::optional<game::ZrResource> received = m_data->DoExchangeSameTier()) {
        // Refreshes the whole grid, since the gold and pieces just spent can change what other
        // rows can pay for. This comes before the panel is opened over the list.
        PieceExchangePopup::UpdateCellDatas();
        PieceExchangePopup::ShowResult(given, *received);
    }
}

void PieceExchangeCell::OnTouchHigher() {
    if (m_data == nullptr) {
        return;
    }
    // Empty when there is no higher trade; the touch is then ignored before anything is copied or
    // spent.
    std::optional<game::PieceTrade> trade = m_data->Higher();
    if (!trade) {
        return;
    }
    const game::ZrResource given = trade->pieces.Clone();
    if (std::optional<game::ZrResource> received = m_data->DoExchangeHigherTier()) {
        // Only this row: the others keep their faces until the next refresh.
        UpdateAmounts();
        PieceExchangePopup::ShowResult(given, *received);
    }
}

// --- PieceExchangeResult ---

void PieceExchangeResult::Show(const game::ZrResource& from, const game::ZrResource& to) {
    // A new trade can arrive while the last result is still up, so the old hero is given back
    // before m_hero is replaced.
    ReturnView();
    gameObject()->SetActive(true);
    if (engine::TweenScale* tween = Tween.Get()) {
        // Restarts the scale from its beginning even if the last run was cut short. The scale is
        // also set by hand to the start value of 0.6, so the panel does not appear at its former
        // size.
        tween->ResetToBeginning();
        transform()->SetLocalScale(tween->from);
        tween->SetEnabled(true);
        tween->PlayForward();
    }
    // Kept in m_hero for as long as the panel is up, because ReturnView needs it. If the pieces
    // lead to no hero, the panel shows its two texts without a figure.
    m_hero = to.ToHero();
    if (m_hero) {
        std::shared_ptr<game::UnitViewPort> view = m_hero->View();
        if (view) {
            view->SetParent(PositionGuide ? PositionGuide->transform() : nullptr);
            view->SetPosition({0, 0, 0});
            if (game::UnitSkeletonView* skeleton = view->SkeletonView()) {
                skeleton->SetSortingLayer(kLayer);
            }
            view->AttackMotion(
                game::BattleStage::None, m_hero->Data().AttackSpeed, nullptr,
                [](game::UnitMissileViewPort*) {}, nullptr, false, 0);
            view->SetDirection(game::UnitDirection::Right);
            if (!m_hero->Status().IsOpened()) {
                view->SetTint(0, 0, 0, 1);
            }
        }
    }
    To->SetText(framework::TextManager::Get(kToKey, {HeroNameOf(to), to.Amount()}));
    From->SetText(framework::TextManager::Get(kFromKey, {HeroNameOf(from), from.Amount()}));
    // Stops a countdown left from an earlier result, which would otherwise hide this one too soon.
    // Counting starts again when the tween calls TweenFinished.
    m_bStartCount = false;
    m_hideCount = 0;
}

void PieceExchangeResult::LateUpdate() {
    if (!m_bStartCount) {
        return;
    }
    // Unscaled time, so the game's time scale does not stretch the wait. With the 0.2 s tween
    // before it, the panel stays up for about 1.7 s.
    m_hideCount += engine::Time::UnscaledDeltaTime();
    if (m_hideCount >= kHideSeconds) {
        m_bStartCount = false;
        ReturnView();
        gameObject()->SetActive(false);
    }
}

void PieceExchangeResult::OnDestroy() {
    // Covers a popup closed while the result is still showing, when LateUpdate will not get to
    // give the hero back.
    ReturnView();
}

void PieceExchangeResult::ReturnView() {
    // Clearing m_hero after the return makes a second call do nothing, so Show, LateUpdate and
    // OnDestroy can each call this freely.
    if (m_hero) {
        m_hero->Return();
        m_hero = nullptr;
    }
}

// --- PieceExchangePopup ---

void PieceExchangePopup::UpdateCellDatas() {
    // Does nothing while no popup is open. Rows are not rebuilt: their cells read the trades again
    // and keep their figures.
    if (PieceExchangePopup* popup = Instance(); popup != nullptr && popup->Grid) {
        popup->Grid->UpdateAllCellData();
    }
}

void PieceExchangePopup::ShowResult(const game::ZrResource& from, const game::ZrResource& to) {
    if (PieceExchangePopup* popup = Instance(); popup != nullptr && popup->Result) {
        popup->Result->Show(from, to);
    }
}

void PieceExchangePopup::InitializePopup() {
    PopupBase::InitializePopup();
    // The narrow limit is tested first because a narrow screen is also below the wide one. With no
    // known ratio, or a wide screen, the window keeps its size.
    const std::optional<float> ratio = HubPopup::ScreenRatio();
    if (ratio && *ratio < HubPopup::kNarrowRatio) {
        HubPopup::Widen(*this, kNarrowScale, true);
    } else if (ratio && *ratio < HubPopup::kWideRatio) {
        HubPopup::Widen(*this, HubPopup::kMiddleScale, true);
    }
}

void PieceExchangePopup::StartPopup() {
    PopupBase::StartPopup();
    // Set before the first tab is filled, so that the static calls from cells find this popup.
    m_instance = this;
    if (UnitRenderTexture* units = UnitRenderTexture::Instance()) {
        units->StartJob(this);
    }
    if (Grid) {
        Grid->InitData(nullptr);
    }
    // Without this reset, OnTouchTab(0) below could take tier 0 as already shown and leave the
    // list unfilled.
    m_curTab = TierTabs::kNone;
    // The step is static and outlives a closed popup, so it is reset here. It must happen before
    // the rows are made, as their cells read it for the amounts.
    m_curStep = 0;
    if (ZrToggle* first = StepToggles[0].Get()) {
        first->Set(true);
    }
    OnTouchTab(0);
}

void PieceExchangePopup::OnDestroy() {
    if (UnitRenderTexture* units = UnitRenderTexture::Instance()) {
        units->EndJob(this);
    }
    // Clears the pointer just when it is still ours, so a popup opened since then keeps its place.
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
    PopupBase::OnDestroy();
}

void PieceExchangePopup::OnTouchTab(int32_t tier) {
    // The shown tier, a tier outside the tabs and a missing grid are all ignored, leaving tabs and
    // rows as they were.
    if (tier == m_curTab || tier < 0 || tier >= TierTabs::kTierCount || !Grid) {
        return;
    }
    TierTabs::SwitchOn(TabToggles, tier);
    m_curTab = tier;
    Grid->ClearItem(false);
    // The grid may still hold the old rows while they are replaced: keep them until it is rebuilt.
    std::vector<std::unique_ptr<PieceExchangeCellData>> old = std::move(m_items);
    m_items.clear();
    for (int32_t type = 0; type < kRows; ++type) {
        m_items.push_back(std::make_unique<PieceExchangeCellData>(type, tier));
        Grid->AddItem(m_items.back().get(), false);
    }
    Grid->UpdateAllCellBound();
    if (Grid->m_ReuseScrollView) {
        Grid->m_ReuseScrollView->DisableSpring();
    }
}

void PieceExchangePopup::OnTouchStep(int32_t step) {
    if (step == m_curStep || step < 0 || step >= static_cast<int32_t>(StepToggles.size())) {
        return;
    }
    // Stored before the refresh, because the cells read the step back through Step() while they
    // update.
    m_curStep = step;
    UpdateCellDatas();
}

// --- templates ---

void PieceExchangeCell::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<PieceExchangeCell>();
        cell->Name = unit_layout::Outlined(content, "Name", 0, 114, kWidth - 14, 26, 18);
        auto* unit = engine::GameObject::Create("UnitView", content);
        unit->transform()->SetLocalPosition({0, 62, 0});
        cell->UnitView = unit->AddComponent<engine::TextureWidget>();
        cell->UnitView->SetDimensions(kUnitWidth, kUnitHeight);
        cell->UnitView->SetDepth(dialog::kLabelDepth - 1);
        cell->CurrentAmount = unit_layout::Outlined(content, "CurrentAmount", 0, 10, kWidth - 14, 28, 18);

        // A trade: the pieces given and received with their tiers, and the button with the gold.
        struct Group {
            engine::Ref<engine::Label> PieceExchangeCell::*from;
            engine::Ref<engine::Label> PieceExchangeCell::*to;
            engine::Ref<engine::Label> PieceExchangeCell::*price;
            engine::Ref<engine::Sprite> PieceExchangeCell::*fromTier;
            engine::Ref<engine::Sprite> PieceExchangeCell::*toTier;
            engine::Ref<engine::GameObject> PieceExchangeCell::*enabled;
            engine::Ref<engine::GameObject> PieceExchangeCell::*disabled;
            const char* name;
            const char* handler;
            void (PieceExchangeCell::*touch)();
            float y;
        };
        // One line per trade, tying the cell's fields to a group name, a touch method and a
        // height. The loop builds both groups from it, so a field paired with the wrong line would
        // show the other trade's values.
        const Group groups[] = {
            {&PieceExchangeCell::SameCurrentAmount, &PieceExchangeCell::SameToAmount,
             &PieceExchangeCell::SamePrice, &PieceExchangeCell::SameCurTier, &PieceExchangeCell::SameToTier,
             &PieceExchangeCell::SameEnabled, &PieceExchangeCell::SameDisabled, "Same", "OnTouchSame",
             &PieceExchangeCell::OnTouchSame, -14},
            {&PieceExchangeCell::HigherCurrentAmount, &PieceExchangeCell::HigherToAmount,
             &PieceExchangeCell::HigherPrice, &PieceExchangeCell::HigherCurTier,
             &PieceExchangeCell::HigherToTier, &PieceExchangeCell::HigherEnabled,
             &PieceExchangeCell::HigherDisabled, "Higher", "OnTouchHigher", &PieceExchangeCell::OnTouchHigher,
             -72},
        };
        for (const Group& group : groups) {
            engine::GameObject* holder = unit_layout::Group(content, group.name, 0, group.y);
            // The tier sprite here is a placeholder; UpdateAmounts sets the real one once the cell
            // has a row.
            cell->*group.fromTier = dialog::Icon(holder, "CurTier", "ui_hero_tier_0", -62, 0, kTierIcon,
                                                 kTierIcon, dialog::kLabelDepth);
            cell->*group.from = unit_layout::Outlined(holder, "CurrentAmount", -30, 0, 40, 24, 17);
            unit_layout::Outlined(holder, "Arrow", 0, 0, 20, 24, 17)->SetText(">");
            cell->*group.toTier = dialog::Icon(holder, "ToTier", "ui_hero_tier_0", 26, 0, kTierIcon,
                                               kTierIcon, dialog::kLabelDepth);
            cell->*group.to = unit_layout::Outlined(holder, "ToAmount", 56, 0, 40, 24, 17);
            // The lambda copies the method pointer, since the groups array is gone by the time the
            // button is touched.
            ZrButton* button = dialog::Button(
                holder, "Enabled", "button_green", "", 0, kTradeButtonY,
                [cell, touch = group.touch] { (cell->*touch)(); }, group.handler, kTradeLook);
            cell->*group.enabled = button->gameObject();
            cell->*group.disabled =
                dialog::Face(holder, "Disabled", "button_gray", "", 0, kTradeButtonY, kTradeLook);
            (cell->*group.disabled)->SetActive(false);
            dialog::Icon(holder, "GoldIcon", "Gold", -54, kTradeButtonY, 24, 24, kTradeLook.depth + 2);
            cell->*group.price = unit_layout::Outlined(holder, "Price", 12, kTradeButtonY, 110, 28, 18);
            (cell->*group.price)->SetDepth(kTradeLook.depth + 2);
        }
    });
}

void PieceExchangePopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<PieceExchangePopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, HubPopup::kWindowWidth, HubPopup::kWindowHeight);
    dialog::DarkLabel(window, "Title", 0, HubPopup::kTitleY, 500, 50, 32, "ExchangeTitle");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 535, HubPopup::kTitleY,
        [popup] { popup->ClosePopup(); }, "ClosePopup", unit_layout::kSmallLook);
    // OnTab1 .. OnTab5 are OnTouchTab of their tier.
    TierTabs::Build(
        window, -540, kTabsY, ZrToggleGroup::GotchaExchangePopupTiers,
        [popup](int32_t tier) { popup->OnTouchTab(tier); }, popup->TabToggles);
    void (PieceExchangePopup::*steps[])() = {&PieceExchangePopup::OnStep1, &PieceExchangePopup::OnStep2,
                                             &PieceExchangePopup::OnStep3};
    for (int s = 0; s < 3; ++s) {
        const auto index = static_cast<size_t>(s);
        ZrButton* button = dialog::Button(
            window, "Step" + std::to_string(s + 1), "button_blue", "",
            kStepX + kStepStep * static_cast<float>(s), kTabsY,
            [popup, step = steps[index]] { (popup->*step)(); }, "OnStep" + std::to_string(s + 1), kStepLook);
        engine::Label* caption = unit_layout::CaptionOf(button->gameObject());
        caption->SetText(kStepCaptions[index]);
        // The yellow face lies one depth above the blue button and the caption two above, so the
        // caption stays readable when the toggle shows the face.
        engine::Sprite* on = dialog::Icon(button->gameObject(), "On", "button_yellow", 0, 0, kStepLook.width,
                                          kStepLook.height, kStepLook.depth + 1);
        on->type = engine::SpriteType::Sliced;
        caption->SetDepth(kStepLook.depth + 2);
        auto* toggle = button->gameObject()->AddComponent<ZrToggle>();
        toggle->activeSprite = on;
        toggle->groupType = ZrToggleGroup::GotchaExchangePopupTopButtons;
        toggle->group = static_cast<int>(ZrToggleGroup::GotchaExchangePopupTopButtons);
        popup->StepToggles[index] = toggle;
    }

    engine::GameObject* area = unit_layout::Group(window, "ListArea", 0, kListY);
    layout::ListSpec list;
    list.name = "List";
    // Seven cells of 164 plus a margin of 20 make a list 1168 wide.
    list.width = kColumns * PieceExchangeCell::kWidth + kListMargin;
    list.height = kListHeight;
    list.cellWidth = PieceExchangeCell::kWidth;
    list.cellHeight = PieceExchangeCell::kHeight;
    list.cellTemplate = PieceExchangeCell::kTemplate;
    UIReuseGrid* grid = layout::MakeList(area, list);
    grid->m_Column = kColumns;
    popup->Grid = grid;

    // The result, over the list, hidden until a trade.
    engine::GameObject* result = unit_layout::Group(window, "Result", 0, -40);
    // Its own panel, at a depth meant to draw the whole result over the list's cells.
    auto* panel = result->AddComponent<engine::Panel>();
    panel->SetDepth(kResultDepth);
    auto* shown = result->AddComponent<PieceExchangeResult>();
    engine::Sprite* back = dialog::Icon(result, "Back", "panel", 0, 0, 620, 360, 1);
    back->type = engine::SpriteType::Sliced;
    shown->PositionGuide = unit_layout::Group(result, "PositionGuide", 0, -20);
    shown->To = dialog::DarkLabel(result, "To", 0, 130, 560, 40, 26);
    shown->From = dialog::DarkLabel(result, "From", 0, -140, 560, 36, 22);
    auto* tween = result->AddComponent<engine::TweenScale>();
    tween->from = kResultFrom;
    tween->to = {1, 1, 1};
    tween->duration = 0.2f;
    tween->SetEnabled(false);
    // This call is what starts the hide countdown; without it the panel would stay up.
    tween->onFinished.Set([shown] { shown->TweenFinished(); }, "TweenFinished");
    shown->Tween = tween;
    result->SetActive(false);
    popup->Result = shown;
}

namespace {

void ShowExchangeSample() {
    PrepareSampleHeroes();
    PopupManager::CreatePopup(ZrPopupType::HeroPieceExchangePopup, true, PopupAddType::Overlap);
}

// Ties the popup kind to its window builder, the cell template the list needs and a sample that
// opens it.
const PopupRegistration kRegistration{{.kind = ZrPopupType::HeroPieceExchangePopup,
                                       .parts = &PieceExchangeCell::RegisterTemplate,
                                       .samples = {{"exchange", &ShowExchangeSample}},
                                       .build = &PieceExchangePopup::BuildTemplate}};

}  // namespace

}  // namespace ui
