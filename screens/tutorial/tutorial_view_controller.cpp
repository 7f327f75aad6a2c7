/*
 * Puts the tutorial's play on screen: the play calls the TutorialPort installed in Awake, and the
 * controller passes messages, actions and balloon texts to its views. Targets become widgets in
 * Resolve, which looks into the open town popups itself and asks the screens' hooks for the rest.
 * Build creates the views in code and sends message taps back to the play through a weak pointer.
 * LateUpdate moves the balloon and destroys the whole object when the play has ended or the
 * tutorial is finished.
 */
#include "screens/tutorial/tutorial_view_controller.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "framework/savepage/data_manager_core.h"
#include "framework/text/text_manager.h"
#include "game/battle/unit_view_port.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/progression/tutorial/tutorial_play.h"
#include "ui/popups/decoration_purchase_cells.h"
#include "ui/popups/decoration_purchase_popup.h"
#include "ui/text/label_text.h"
#include "ui/units/hero_store_purchase_popup.h"

namespace screens {

namespace {

using game::TutorialPopup;
using game::TutorialTarget;

constexpr const char* kAtlas = "Art/UI";
constexpr int kTutorialDepth = 400;
constexpr int kTutorialRenderQueue = 3700;
// From the figure's feet to the balloon's centre: the balloon sits just over the head.
constexpr float kBalloonHeight = 140.0f;

size_t TargetIndex(TutorialTarget target) {
    return static_cast<size_t>(target);
}

// The top slot of the first cell of a layer's list in the open decoration shop.
engine::Widget* FirstDecorationSlot(ui::DecorationPurchasePopup::Tabs tab) {
    ui::DecorationPurchasePopup* shop = ui::DecorationPurchasePopup::Instance();
    ui::DecorationPurchasePopupScrollView* list = shop != nullptr ? shop->LayerList(tab) : nullptr;
    if (list == nullptr || !list->Grid) {
        return nullptr;
    }
    // Cells are reused, so a place in the pool says nothing about the row shown. The cell is known
    // by its data's index 0, and inactive cells are skipped because they are not on show even if
    // they still hold data.
    for (int i = 0; i < list->Grid->PoolSize(); ++i) {
        auto* cell = dynamic_cast<ui::DecorationPurchasePopupCellBase*>(list->Grid->GetCell(i));
        if (cell != nullptr && cell->gameObject()->ActiveSelf() && cell->Data() != nullptr &&
            cell->Data()->Index() == 0 && cell->Top) {
            // The first match ends the search: if its top slot has no enabled button, the answer
            // is null and no further cell is tried.
            engine::GameObject* button = cell->Top->EnabledButton.Get();
            return button != nullptr ? button->GetComponent<engine::Widget>() : nullptr;
        }
    }
    return nullptr;
}

engine::Widget* FirstStoreCell() {
    ui::HeroStorePurchasePopup* popup = ui::HeroStorePurchasePopup::Instance();
    if (popup == nullptr || !popup->Grid) {
        return nullptr;
    }
    // Searches as FirstDecorationSlot does, but answers with the cell's whole background instead
    // of a button inside it.
    for (int i = 0; i < popup->Grid->PoolSize(); ++i) {
        auto* cell = dynamic_cast<ui::HeroStorePurchasePopupCell*>(popup->Grid->GetCell(i));
        if (cell != nullptr && cell->gameObject()->ActiveSelf() && cell->Data() != nullptr &&
            cell->Data()->Index() == 0) {
            return cell->BG.Get();
        }
    }
    return nullptr;
}

}  // namespace

framework::Hook<engine::Widget*()>& TutorialViewController::Target(TutorialTarget target) {
    // A local static is created at its first use and outlives every controller, so screens can
    // install their answers before a controller exists and in any order.
    static std::array<framework::Hook<engine::Widget*()>, kTargets> targets;
    // An index beyond the array is clamped to the last hook: with kTargets at 11, a value of 12
    // lands on index 10. A target added without raising kTargets would therefore share a hook with
    // another instead of getting its own.
    return targets[std::min(TargetIndex(target), kTargets - 1)];
}

framework::Hook<void(bool)>& TutorialViewController::Locks() {
    static framework::Hook<void(bool)> locks;
    return locks;
}

framework::Hook<void()>& TutorialViewController::StoresToEnd() {
    static framework::Hook<void()> hook;
    return hook;
}

framework::Hook<bool()>& TutorialViewController::StoresToFront() {
    static framework::Hook<bool()> hook;
    return hook;
}

// A popup's own widgets come first. When the store popup, its first cell or the shop is missing,
// the case breaks out and the target's hook is asked. The three decoration slots return at once,
// null included, and so never reach a hook.
engine::Widget* TutorialViewController::Resolve(TutorialTarget target) {
    using Tabs = ui::DecorationPurchasePopup::Tabs;
    switch (target) {
        case TutorialTarget::None:
            return nullptr;
        case TutorialTarget::HeroStorePopupClose:
            if (ui::HeroStorePurchasePopup* popup = ui::HeroStorePurchasePopup::Instance()) {
                return popup->CloseButton.Get();
            }
            break;
        case TutorialTarget::HeroStorePopupFirstCell:
            if (engine::Widget* cell = FirstStoreCell()) {
                return cell;
            }
            break;
        case TutorialTarget::DecoFrontFirstCellTopSlot:
            return FirstDecorationSlot(Tabs::Front);
        case TutorialTarget::DecoBackFirstCellTopSlot:
            return FirstDecorationSlot(Tabs::Back);
        case TutorialTarget::DecoSkyFirstCellTopSlot:
            return FirstDecorationSlot(Tabs::Sky);
        case TutorialTarget::DecoPopupClose:
            if (ui::DecorationPurchasePopup* shop = ui::DecorationPurchasePopup::Instance()) {
                return shop->CloseButton.Get();
            }
            break;
        // These widgets belong to other screens, so just their hooks can answer.
        case TutorialTarget::PurchaseStoreButton:
        case TutorialTarget::ResourcePanelGuide:
        case TutorialTarget::DecoButton:
        case TutorialTarget::FreeDecorationSlot:
            break;
    }
    return Target(target)();
}

// Works without a controller too: once the tutorial's object is gone, or before it is built,
// nothing is showing.
bool TutorialViewController::IsShowing() {
    TutorialViewController* controller = m_instance.Get();
    if (controller == nullptr) {
        return false;
    }
    return (controller->Messanger && controller->Messanger->IsShowing()) ||
           (controller->UserAction && controller->UserAction->IsProcessing());
}

void TutorialViewController::Awake() {
    m_instance = this;
    m_installed = game::TutorialPort::Install(*this);
}

void TutorialViewController::Start() {
    // This test does not ask whether the save has loaded; LateUpdate repeats it with that check,
    // for a finish that becomes known later.
    if (game::TutorialModel::Finished()) {
        engine::Destroy(gameObject());
    }
}

void TutorialViewController::OnDestroy() {
    m_installed.Remove();
    // Another controller may have set itself as the instance in the meantime. Clearing without
    // this test would make that one unreachable through Instance.
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
}

void TutorialViewController::LateUpdate() {
    // The balloon follows its figure (the captain walks in from the dungeon's entrance).
    if (MessageBalloon && MessageBalloon->ActiveSelf()) {
        PlaceBalloon();
    }
    // The tutorial's play has ended (or is gone): the views go with it.
    const std::shared_ptr<game::TutorialPlay> play = m_play.lock();
    const framework::DataManagerCore* data = framework::DataManagerCore::Current();
    const bool loaded = data != nullptr && data->IsLoadCompleted();
    // m_bCanStart guards the first ending: a play that has not begun is not running either, and
    // without the flag the views would be destroyed before the tutorial starts. A play that no
    // longer exists counts as ended. The second ending needs no start, but it trusts Finished only
    // after the save has loaded.
    if ((m_bCanStart && (!play || !play->IsRunning())) || (loaded && game::TutorialModel::Finished())) {
        engine::Destroy(gameObject());
    }
}

void TutorialViewController::LockForTutorial(bool locked) {
    if (ScrollLockButton) {
        ScrollLockButton->SetActive(!locked);
    }
    // Locking doubles as the start signal. The flag is not cleared at unlocking, so LateUpdate can
    // then take a stopped play as the end.
    if (locked) {
        gameObject()->SetActive(true);
        m_bCanStart = true;
    }
    Locks()(locked);
}

void TutorialViewController::ShowBalloon(game::UnitViewPort* over, const std::string& textKey) {
    m_balloonOver = over;
    if (!MessageBalloon) {
        return;
    }
    MessageBalloon->SetActive(true);
    SetBalloonText(textKey);
    m_balloonFigure = over != nullptr ? over->ViewTransform() : nullptr;
    // Placed at once, so the balloon need not wait at its old spot for the next LateUpdate. With
    // no figure given, PlaceBalloon returns early and the balloon stays where it was.
    PlaceBalloon();
}

void TutorialViewController::PlaceBalloon() {
    engine::Transform* figure = m_balloonFigure.Get();
    if (figure == nullptr || !MessageBalloon) {
        return;
    }
    // Over the figure on screen: the figure lies in the scene's space, the balloon in the
    // interface's.
    const engine::Vector3 above = figure->Position() + engine::Vector3{0, kBalloonHeight, 0};
    // The point goes from the scene's space to screen pixels through one camera and back into the
    // interface's space through the other. A figure at (100, 50) gives the point (100, 190) to
    // convert. If both share a camera, or one has none, that point is used unconverted.
    engine::UICamera* scene = engine::UICamera::FindFor(figure);
    engine::UICamera* views = engine::UICamera::FindFor(MessageBalloon->transform());
    engine::Vector3 at = above;
    if (scene != nullptr && views != nullptr && scene != views) {
        const engine::PointF world = views->ScreenToWorld(scene->WorldToScreenPoint({above.x, above.y}));
        at = {world.x, world.y, 0};
    }
    MessageBalloon->transform()->SetPosition(at);
}

void TutorialViewController::SetBalloonText(const std::string& textKey) {
    if (BalloonText) {
        BalloonText->SetText(framework::TextManager::Get(textKey));
    }
}

// The balloon is only switched off, so the next ShowBalloon can use the same object. Dropping the
// figure also stops PlaceBalloon from following it.
void TutorialViewController::DestroyBalloon() {
    m_balloonOver = nullptr;
    m_balloonFigure = nullptr;
    if (MessageBalloon) {
        MessageBalloon->SetActive(false);
    }
}

void TutorialViewController::ShowMessage(const std::string& textKey, TutorialTarget target, int64_t gems) {
    // The target is resolved once, at this call, so its widget has to be on show by now; otherwise
    // the messenger receives null. Messanger itself is used unchecked, as is UserAction below,
    // which relies on Build having set both.
    Messanger->Show(framework::TextManager::Get(textKey), Resolve(target), gems);
}

void TutorialViewController::CloseMessage() {
    Messanger->Close();
}

void TutorialViewController::ShowAction() {
    UserAction->ShowView();
}

void TutorialViewController::HighlightTarget(TutorialTarget target, int64_t gems,
                                             const std::string& subMessageKey) {
    // An empty key means there is no second text: it is passed on as an empty string and not
    // looked up.
    UserAction->Highlight(Resolve(target), gems,
                          subMessageKey.empty() ? std::string() : framework::TextManager::Get(subMessageKey));
}

void TutorialViewController::HideAction() {
    UserAction->HideView();
}

void TutorialViewController::CloseAction() {
    UserAction->Close();
}

bool TutorialViewController::IsPopupOpen(TutorialPopup popup) {
    // Any value other than HeroStorePurchase is taken as the decoration shop, here and in
    // AllowPopupClose, so a further popup kind would need a branch in both.
    return popup == TutorialPopup::HeroStorePurchase ? ui::HeroStorePurchasePopup::Instance() != nullptr
                                                     : ui::DecorationPurchasePopup::Instance() != nullptr;
}

bool TutorialViewController::IsPopupHidden(TutorialPopup popup) {
    if (popup != TutorialPopup::DecorationPurchase) {
        return false;
    }
    ui::DecorationPurchasePopup* shop = ui::DecorationPurchasePopup::Instance();
    // Hidden differs from closed: the shop still exists with its object switched off, so
    // IsPopupOpen answers true at the same time.
    return shop != nullptr && !shop->gameObject()->ActiveSelf();
}

// The permission is set on the popup that exists at this moment. A call made before it opens has
// no effect on the one opened later.
void TutorialViewController::AllowPopupClose(TutorialPopup popup) {
    if (popup == TutorialPopup::HeroStorePurchase) {
        if (ui::HeroStorePurchasePopup* store = ui::HeroStorePurchasePopup::Instance()) {
            store->CanClosePopup = true;
        }
    } else if (ui::DecorationPurchasePopup* shop = ui::DecorationPurchasePopup::Instance()) {
        shop->CanClosePopup = true;
    }
}

TutorialViewController* TutorialViewController::Build(engine::GameObject* parent,
                                                      std::weak_ptr<game::TutorialPlay> play) {
    auto* object = engine::GameObject::Create("TutorialViewController", parent);
    // Over every popup, under toasts and the busy indicator.
    auto* panel = object->AddComponent<engine::Panel>();
    // Depth ranks the panel among the other panels, and StartAt makes its drawing begin at the
    // fixed render queue below instead of one assigned automatically.
    panel->SetDepth(kTutorialDepth);
    panel->renderQueue = engine::RenderQueue::StartAt;
    panel->startingRenderQueue = kTutorialRenderQueue;
    auto* controller = object->AddComponent<TutorialViewController>();
    controller->m_play = play;
    controller->UserAction = TutorialAction::Build(object);
    controller->Messanger = TutorialMessanger::Build(object);
    // The callback holds the play weakly, so the views do not keep it alive, and a tap that comes
    // after its end does nothing.
    controller->Messanger->m_next = [weak = play] {
        if (const std::shared_ptr<game::TutorialPlay> running = weak.lock()) {
            running->TapMessage();
        }
    };
    auto* balloon = engine::GameObject::Create("MessageBalloon", object);
    auto* frame = balloon->AddComponent<engine::Sprite>();
    frame->SetSprite(kAtlas, "panel");
    frame->type = engine::SpriteType::Sliced;
    frame->SetDimensions(460, 110);
    // One below the text's depth of 4, so the words draw over the frame. The 420 by 90 text box is
    // 40 narrower and 20 lower than the 460 by 110 frame, which leaves room for the border.
    frame->SetDepth(3);
    ui::LabelSpec text;
    text.name = "Text";
    text.width = 420;
    text.height = 90;
    text.fontSize = 22;
    text.depth = 4;
    text.color = engine::Color(0.16f, 0.14f, 0.14f, 1);
    controller->BalloonText = ui::MakeLabel(balloon, text);
    // Starts switched off; LateUpdate tests for that and leaves the balloon alone until
    // ShowBalloon activates it.
    balloon->SetActive(false);
    controller->MessageBalloon = balloon;
    return controller;
}

}  // namespace screens
