/*
 * Draws one store's upgrade progress and turns a tap on its buttons into a battle. Show keeps a
 * pointer to the progress, switches the block on and lets Redraw narrow it down to the parts that
 * fit the level and the day's tries. Both try buttons lead to OnTouchUpgrade, which reads the
 * price again and goes to StartTry directly or through the price question. The block does not own
 * the progress, which has to outlive both the row and an open question.
 */
#include "ui/popups/store_upgrade_parts.h"

#include <optional>

#include "engine/text/format.h"
#include "framework/text/text_manager.h"
#include "game/balance/common_header.h"
#include "game/battle/store_upgrade_status.h"
#include "game/battle/storeupgrade/store_upgrade_model.h"
#include "game/core/zr_resource.h"
#include "game/ports/main_menu_port.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/toast_popup.h"
#include "ui/root/screen_changes.h"

namespace ui {

namespace {

using framework::TextManager;

constexpr float kTextX = -60;
constexpr float kButtonsX = 400;
constexpr int kBarWidth = 420;
constexpr int kBarHeight = 24;
constexpr float kBarY = -34;

// Tolerates a part that was never assigned. The labels and the bar in Redraw are used without such
// a test, so Build has to set them.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// The HP bonus of the level in whole percent: none at level 0.
int32_t CurrentBonus(const game::StoreUpgradeProgress& progress) {
    // Redraw adds the next increase to this result, so at level 0 the promised bonus is the
    // increase alone.
    if (progress.Level.Value() <= 0) {
        return 0;
    }
    return game::store_upgrade::CurrentIncreaseRatio(progress).Value(100);
}

// Children are placed relative to the group and are hidden together with it.
engine::GameObject* Group(engine::GameObject* parent, const char* name, float x, float y) {
    auto* group = engine::GameObject::Create(name, parent);
    group->transform()->SetLocalPosition({x, y, 0});
    return group;
}

}  // namespace

// Expects the dealt share as a fraction from 0 to 1: 0.4 gives "60.0%" and 0 gives "100.0%".
std::string StoreUpgradeParts::RemainText(float dealt) {
    return engine::Format("{0:#,##0.0}%", (1.0 - static_cast<double>(dealt)) * 100.0);
}

void StoreUpgradeParts::Show(game::StoreUpgradeProgress* progress) {
    // Stored before the null test, so that a tap after the block was hidden finds no progress and
    // does nothing.
    m_progress = progress;
    if (progress == nullptr) {
        Hide();
        return;
    }
    // Switches the groups on first; Redraw then turns off what does not apply, such as the status
    // at level 0.
    SetVisible(true);
    Redraw();
}

void StoreUpgradeParts::SetVisible(bool visible) {
    SetActive(CurrentUpgradeStatus, visible);
    SetActive(HasUpgradeParts, visible);
    SetActive(Buttons, visible);
    // Off in both cases, since the note belongs to a paid try; Redraw turns it on again when one
    // is due.
    SetActive(TryTomorrow, false);
}

// Needs a non-null m_progress, which Show ensures. A row is reused for other stores, so each
// branch sets the parts the other one changes; a part left out would keep the former store's
// state.
void StoreUpgradeParts::Redraw() {
    const game::StoreUpgradeProgress& progress = *m_progress;
    const int32_t level = progress.Level.Value();
    SetActive(CurrentUpgradeStatus, level > 0);
    if (level > 0) {
        CurrentUpgradeLevel->SetText(TextManager::Get("StoreUpgradeLevel", level));
        // The bracketed colour code turns the bonus red, which works only because Build enables
        // encoding on this label.
        CurrentUpgradeEffect->SetText(
            engine::Format("{0} [FF0000]+{1}%", TextManager::Get("HP"), CurrentBonus(progress)));
    }
    TargetedTypeDesc->SetText(TextManager::Get("HeroBattleEffect" + std::to_string(progress.Type)));
    // The top level has no next bonus, enemy or price, so the bar is drawn full without a figure
    // and the method returns before it asks for them.
    if (game::store_upgrade::IsMaxLevel(progress)) {
        ProgressLabel->gameObject()->SetActive(false);
        Progress->transform()->SetLocalScale({1, 1, 1});
        SetActive(NextEffectTitle, false);
        NextEffect->SetText(TextManager::Get("MaxLevel"));
        SetActive(MaxLevelButton, true);
        SetActive(HasLevelButton, false);
        SetActive(TryTomorrow, false);
        return;
    }
    ProgressLabel->gameObject()->SetActive(true);
    SetActive(NextEffectTitle, true);
    // With a current bonus of 10 and an increase of 5, say, the label reads +15%.
    const int32_t next = CurrentBonus(progress) + game::CommonHeader::StoreUpgrade().EffectIncrease.Value();
    NextEffect->SetText(engine::Format("{0} +{1}%", TextManager::Get("HP"), next));
    const float dealt = game::store_upgrade::Progress(progress);
    // The bar shows the HP left: with 0.4 dealt the scale is 0.6, which makes 252 of the 420
    // units.
    Progress->transform()->SetLocalScale({1.0f - dealt, 1, 0});
    ProgressLabel->SetText(RemainText(dealt));
    SetActive(MaxLevelButton, false);
    SetActive(HasLevelButton, true);
    // A count of zero means that today's free try is still there. Exactly one of the two buttons
    // shows, and the note about tomorrow goes with the paid one.
    const bool free = progress.TryCount.Value() == 0;
    SetActive(FreeTry, free);
    SetActive(TryAgain, !free);
    SetActive(TryTomorrow, !free);
    if (!free) {
        const std::optional<game::ZrResource> price = game::store_upgrade::TryPrice(progress);
        TryPrice->SetText(price ? price->AmountString() : std::string());
    }
}

void StoreUpgradeParts::OnTouchUpgrade() {
    if (m_progress == nullptr || game::store_upgrade::IsMaxLevel(*m_progress)) {
        return;
    }
    game::StoreUpgradeProgress& progress = *m_progress;
    // Read again at the tap instead of taken from the label; no price means a free try, which
    // starts without a question.
    std::optional<game::ZrResource> price = game::store_upgrade::TryPrice(progress);
    if (!price) {
        StartTry(progress);
        return;
    }
    if (!price->IsEnoughForConsume()) {
        ToastPopup::Show("NotEnoughGold");
        return;
    }
    // The question is answered later, when the row may already show another store, so the callback
    // keeps the progress it was asked about and does not go through m_progress.
    game::StoreUpgradeProgress* asked = &progress;
    AskWithPricePopup::Show(
        TextManager::Get("AskTryMoreStoreUpgrade"), *price, [asked] { StartTry(*asked); }, false);
}

void StoreUpgradeParts::StartTry(game::StoreUpgradeProgress& progress) {
    // A change the changer refuses (one already running, a second tap) costs and counts nothing.
    if (!ScreenChanges::Instance().enterStoreUpgrade(progress)) {
        return;
    }
    // Pays and counts the try. If it is refused, the menu's resources are not redrawn.
    if (!game::store_upgrade::MakeTry(progress)) {
        return;
    }
    // Updates the menu's amounts after the payment; the row picks up the new try count in its
    // cell's next fixed step.
    game::MainMenuPort::Current().UpdateResource();
}

StoreUpgradeParts* StoreUpgradeParts::Build(engine::GameObject* body) {
    auto* parts = body->AddComponent<StoreUpgradeParts>();
    // The texts in a column right of the store's picture, the buttons at the row's right end.
    parts->TargetedTypeDesc = dialog::DarkLabel(body, "TargetedTypeDesc", kTextX, 52, 560, 34, 26);
    engine::GameObject* status = Group(body, "CurrentUpgradeStatus", kTextX, 14);
    parts->CurrentUpgradeStatus = status;
    parts->CurrentUpgradeLevel = dialog::DarkLabel(status, "CurrentUpgradeLevel", -170, 0, 180, 32, 24);
    parts->CurrentUpgradeEffect = dialog::DarkLabel(status, "CurrentUpgradeEffect", 60, 0, 260, 32, 24);
    parts->CurrentUpgradeEffect->SetSupportEncoding(true);

    engine::GameObject* next = Group(body, "HasUpgradeParts", kTextX, -24);
    parts->HasUpgradeParts = next;
    auto* title = dialog::DarkLabel(next, "NextEffectTitle", -170, 0, 180, 30, 22, "HeroBattleNextEffect");
    parts->NextEffectTitle = title->gameObject();
    parts->NextEffect = dialog::DarkLabel(next, "NextEffect", 60, 0, 260, 30, 22);
    dialog::Icon(next, "ProgressFrame", "ui_hp_frame", 0, kBarY, kBarWidth + 8, kBarHeight + 8, 3);
    engine::Sprite* bar = dialog::Icon(next, "Progress", "ui_hp_red", 0, kBarY, kBarWidth, kBarHeight, 4);
    // The bar of the enemy's HP left shrinks towards its left end.
    bar->SetPivot(engine::Pivot::Left);
    // With a left pivot the position is that of the bar's left edge, so half the width, 210, is
    // taken off to keep the full bar centred in its frame.
    bar->transform()->SetLocalPosition({-kBarWidth / 2.0f, kBarY, 0});
    parts->Progress = bar;
    // The last value, 6, puts the figure above the bar at 4 and the frame at 3.
    LabelSpec left = dialog::LabelAt("ProgressLabel", 0, kBarY, kBarWidth, kBarHeight, 20, 6);
    parts->ProgressLabel = dialog::OutlinedLabel(next, left, dialog::kButtonOutline);

    engine::GameObject* buttons = Group(body, "Buttons", kButtonsX, 0);
    parts->Buttons = buttons;
    // Shares its place with MaxLevelButton below; Redraw keeps just one of the two active.
    engine::GameObject* has = Group(buttons, "HasLevelButton", 0, 0);
    parts->HasLevelButton = has;
    const auto touch = [parts] { parts->OnTouchUpgrade(); };
    parts->FreeTry =
        dialog::Button(has, "FreeTry", "button_green", "HeroBattleFreeTry", 0, 0, touch, "OnTouchUpgrade")
            ->gameObject();
    parts->TryAgain =
        dialog::Button(has, "TryAgain", "button_yellow", "HeroBattleTryAgain", 0, 0, touch, "OnTouchUpgrade")
            ->gameObject();
    // The icon and the price are children of the paid button, so they disappear with it when the
    // free try shows.
    dialog::Icon(parts->TryAgain.Get(), "GoldIcon", "Gold", -55, -56, 30, 30, 6);
    parts->TryPrice = dialog::DarkLabel(parts->TryAgain.Get(), "TryPrice", 20, -56, 130, 30, 22);
    auto* tomorrow = dialog::DarkLabel(has, "TryTomorrow", 0, 56, 260, 28, 20, "HeroBattleTryTomorrow");
    parts->TryTomorrow = tomorrow->gameObject();
    parts->MaxLevelButton =
        dialog::Face(buttons, "MaxLevelButton", "button_gray", "MaxLevel", 0, 0, dialog::kButtonLook);
    return parts;
}

}  // namespace ui
