/*
 * Darkens the screen around a target widget, leaving a hole over it, and separately moves a
 * pointing hand to a target. Build creates the mask's four pieces, reward badges and message
 * panel, all hidden until Show places them and starts the fades. While m_following is set,
 * LateUpdate places them again from the target's current position. Closing plays the fades
 * backwards, and TweenFinished turns the object off, with m_bIsClosing telling a finished fade-out
 * from a finished fade-in. HandPointing shares no state with the mask.
 */
#include "ui/widgets/tutorial_action_bg.h"

#include <algorithm>
#include <array>

#include "engine/render/screen.h"
#include "engine/text/format.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "ui/text/label_text.h"

namespace ui {

namespace {

constexpr const char* kAtlas = "Art/UI";
constexpr int kPieceSize = 4000;
// Used both as the pieces' colour and as the end of their fade, so the two agree.
constexpr float kMaskAlpha = 0.65f;
constexpr float kFadeTime = 0.25f;
constexpr int kRewardWidth = 160;
constexpr int kRewardHeight = 56;
// A reward badge stands clear of the hole's edge, so it never covers what it points at.
constexpr float kRewardGap = 6.0f;
constexpr int kSubMessageWidth = 360;
constexpr int kSubMessageHeight = 90;
constexpr float kSubMessageGap = 8.0f;
// The tutorial's views are laid out on a screen this many units high.
constexpr float kVirtualHeight = 720.0f;

void PlaceAt(engine::Widget* widget, float x, float y) {
    if (widget != nullptr) {
        widget->transform()->SetLocalPosition({x, y, 0});
    }
}

}  // namespace

// Beside the hole on its right, else on its left, else (a wide hole) under it or over it; kept on
// the screen.
engine::Vector3 TutorialActionBG::SubMessageSpot(const Hole& hole) {
    // Half the screen's width in layout units: 1920 by 1080 gives 720 * 1920 / 1080 / 2 = 640. A
    // screen of height 0 is not divided by.
    const float halfWidth = engine::Screen::Height() > 0
                                ? kVirtualHeight * static_cast<float>(engine::Screen::Width()) /
                                      static_cast<float>(engine::Screen::Height()) / 2.0f
                                : kVirtualHeight;
    const float halfHeight = kVirtualHeight / 2.0f;
    const float halfPanel = kSubMessageHeight / 2.0f;
    // The panel's pivot is its left middle, so x is its left edge and y its centre. With a half
    // width of 640, a hole ending at 100 gives x = 108, and the panel ends at 468, which fits.
    float x = hole.right + kSubMessageGap;
    float y = hole.cy;
    if (x + kSubMessageWidth > halfWidth) {
        // A hole from 200 to 400 would put the right end at 768, past 640, so the panel goes left
        // to 200 - 8 - 360 = -168.
        x = hole.left - kSubMessageGap - kSubMessageWidth;
        if (x < -halfWidth) {
            // No room on either side: centred under the hole, or over it near the screen's bottom,
            // past the room a reward badge takes there.
            const float badge = kRewardHeight + 2 * kRewardGap;
            x = hole.cx - kSubMessageWidth / 2.0f;
            // The badge's room is 56 + 12 = 68. A hole bottom of -100 gives y = -221 and a lower
            // panel edge of -266, still above -360. A bottom of -250 would give an edge of -416,
            // so the panel goes over the hole instead.
            y = hole.bottom - badge - kSubMessageGap - halfPanel;
            if (y - halfPanel < -halfHeight) {
                y = hole.top + badge + kSubMessageGap + halfPanel;
            }
        }
    }
    // The bounds allow for the pivot: the full width is taken off on the right only, while half
    // the height is taken off at both ends. std::clamp needs its low bound not above its high one,
    // so the screen must be at least 360 units wide.
    x = std::clamp(x, -halfWidth, halfWidth - kSubMessageWidth);
    y = std::clamp(y, -halfHeight + halfPanel, halfHeight - halfPanel);
    return {x, y, 0};
}

TutorialActionBG::Hole TutorialActionBG::HoleOver(const engine::Transform& mask,
                                                  const engine::Widget& target) {
    // The middle of the widget's rectangle: its position for a centred widget, whatever its pivot.
    const std::array<engine::Vector3, 4> corners = target.WorldCorners();
    const engine::Vector3 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0};
    // Only the middle is taken into the mask's space; the size below is the widget's own Width and
    // Height.
    const engine::Vector3 at = mask.InverseTransformPoint(middle);
    Hole hole;
    hole.cx = at.x;
    hole.cy = at.y;
    // Whole-number halves: a target 101 wide gives 50 to each side, a hole of 100.
    const int halfWidth = target.Width() / 2;
    const int halfHeight = target.Height() / 2;
    hole.left = hole.cx - static_cast<float>(halfWidth);
    hole.right = hole.cx + static_cast<float>(halfWidth);
    hole.top = hole.cy + static_cast<float>(halfHeight);
    hole.bottom = hole.cy - static_cast<float>(halfHeight);
    return hole;
}

void TutorialActionBG::Show(engine::Widget* target, int64_t rewardAmount,
                            std::optional<std::string> subMessage, std::function<void()> touchAction) {
    // Cleared first, because a Show during a fade-out would otherwise have TweenFinished turn the
    // mask off when the new fade-in ends.
    m_bIsClosing = false;
    m_target = target;
    // Remembered apart from the reference, so that Hide still fades the mask out when the target
    // has been destroyed meanwhile.
    m_hasTarget = target != nullptr;
    m_touchAction = std::move(touchAction);
    gameObject()->SetActive(true);
    if (SubMessagePanel) {
        SubMessagePanel->SetActive(subMessage.has_value());
    }
    if (target == nullptr) {
        RewardPanelUpper->SetActive(false);
        RewardPanelLower->SetActive(false);
        // The mask fades out and then hides, so that it does not keep the taps the player must
        // make anywhere on the screen.
        m_bIsClosing = true;
        m_following = false;
        for (const engine::Ref<engine::TweenAlpha>& tween : Tweens) {
            if (tween) {
                tween->PlayReverse();
            }
        }
        return;
    }
    Place();
    // Both go off before one is chosen, so a badge from an earlier Show does not stay on the other
    // side.
    RewardPanelUpper->SetActive(false);
    RewardPanelLower->SetActive(false);
    if (rewardAmount > 0) {
        const Hole hole = HoleOver(*transform(), *target);
        const std::string text = engine::Format("x {0}", rewardAmount);
        // A hole whose middle is in the lower half gets its badge above, others below, which keeps
        // the badge towards the screen's middle. A middle at exactly 0 counts as the upper half.
        if (hole.cy < 0) {
            RewardPanelUpper->SetActive(true);
            RewardUpper->SetText(text);
        } else {
            RewardPanelLower->SetActive(true);
            RewardLower->SetText(text);
        }
        // Must follow the SetActive calls, since it moves only a panel that is active.
        PlaceRewardPanel();
    }
    if (subMessage && SubMessagePanel) {
        const Hole hole = HoleOver(*transform(), *target);
        SubMessagePanel->transform()->SetLocalPosition(SubMessageSpot(hole));
        if (SubMessage) {
            SubMessage->SetText(*subMessage);
        }
    }
    for (const engine::Ref<engine::TweenAlpha>& tween : Tweens) {
        if (!tween) {
            continue;
        }
        // Made transparent before it is activated, so the piece does not show at full darkness
        // before the fade begins.
        if (auto* widget = tween->gameObject()->GetComponent<engine::Widget>()) {
            widget->SetAlpha(0);
        }
        tween->gameObject()->SetActive(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    m_following = true;
}

void TutorialActionBG::Place() {
    engine::Widget* target = m_target.Get();
    if (target == nullptr) {
        return;
    }
    const Hole hole = HoleOver(*transform(), *target);
    // The corners and the pivots set in Build belong together. Left reaches left and up from its
    // corner, Top right and up, Right right and down, Bottom left and down. The four thus surround
    // the hole like a pinwheel without overlapping; an overlap would show darker, as the pieces
    // are translucent. Changing a corner here means changing its pivot there.
    PlaceAt(Left.Get(), hole.left, hole.bottom);
    PlaceAt(Right.Get(), hole.right, hole.top);
    PlaceAt(Bottom.Get(), hole.right, hole.bottom);
    PlaceAt(Top.Get(), hole.left, hole.top);
}

void TutorialActionBG::PlaceRewardPanel() {
    engine::Widget* target = m_target.Get();
    if (target == nullptr) {
        return;
    }
    const Hole hole = HoleOver(*transform(), *target);
    // The panel's origin goes on the hole's edge plus the shared offset; the badge inside it adds
    // its own clearance.
    if (RewardPanelUpper->ActiveSelf()) {
        RewardPanelUpper->transform()->SetLocalPosition(engine::Vector3{hole.cx, hole.top, 0} +
                                                        RewardPanelOffet);
    }
    // Below the hole in every step: raised into the hole, the badge would cover what it points at.
    if (RewardPanelLower->ActiveSelf()) {
        RewardPanelLower->transform()->SetLocalPosition(engine::Vector3{hole.cx, hole.bottom, 0} +
                                                        RewardPanelOffet);
    }
}

// Follows a target that moves, for instance in a scrolling list. It goes on during the fade-out
// that Hide starts, until TweenFinished clears m_following.
void TutorialActionBG::LateUpdate() {
    if (!m_following) {
        return;
    }
    engine::Widget* target = m_target.Get();
    if (target == nullptr) {
        // The target is gone: the hole stays where it was.
        m_following = false;
        return;
    }
    Place();
    PlaceRewardPanel();
    if (SubMessagePanel) {
        const Hole hole = HoleOver(*transform(), *target);
        SubMessagePanel->transform()->SetLocalPosition(SubMessageSpot(hole));
    }
}

// With a target the mask fades and TweenFinished turns it off. Without one, Show has already begun
// the fade-out, and the object goes off at once.
void TutorialActionBG::Hide() {
    if (m_hasTarget) {
        m_bIsClosing = true;
        for (const engine::Ref<engine::TweenAlpha>& tween : Tweens) {
            if (tween) {
                tween->PlayReverse();
            }
        }
        if (SubMessagePanel) {
            SubMessagePanel->SetActive(false);
        }
    } else {
        gameObject()->SetActive(false);
    }
    // Dropped at once, so a tap on the pieces while they fade does nothing.
    m_touchAction = nullptr;
}

// Each of the four pieces calls this when its fade ends, in either direction. The first to end
// while closing turns the whole mask off; they share one duration, so none is cut noticeably
// short.
void TutorialActionBG::TweenFinished() {
    if (m_bIsClosing) {
        m_following = false;
        gameObject()->SetActive(false);
    }
}

void TutorialActionBG::OnTouchBG() {
    if (m_touchAction) {
        // The action may call Show or Hide, which replace m_touchAction; running a copy keeps the
        // function alive until it returns.
        std::function<void()> action = m_touchAction;
        action();
    }
}

TutorialActionBG* TutorialActionBG::Build(engine::GameObject* parent, const std::string& name) {
    auto* object = engine::GameObject::Create(name, parent);
    auto* mask = object->AddComponent<TutorialActionBG>();
    // The member pointer lets one loop fill the four differently named fields.
    struct PieceSpec {
        const char* name;
        engine::Pivot pivot;
        engine::Ref<engine::Widget> TutorialActionBG::*field;
    };
    // Each piece stands at one corner of the hole and reaches off screen from there.
    const PieceSpec pieces[] = {
        {"Top", engine::Pivot::BottomLeft, &TutorialActionBG::Top},
        {"Right", engine::Pivot::TopLeft, &TutorialActionBG::Right},
        {"Bottom", engine::Pivot::TopRight, &TutorialActionBG::Bottom},
        {"Left", engine::Pivot::BottomRight, &TutorialActionBG::Left},
    };
    for (const PieceSpec& spec : pieces) {
        auto* pieceObject = engine::GameObject::Create(spec.name, object);
        auto* piece = pieceObject->AddComponent<engine::Sprite>();
        piece->SetColor(engine::Color(0, 0, 0, kMaskAlpha));
        piece->SetPivot(spec.pivot);
        piece->SetDimensions(kPieceSize, kPieceSize);
        piece->SetDepth(1);
        pieceObject->AddComponent<engine::BoxCollider>();
        piece->autoResizeBoxCollider = true;
        // Done after the dimensions are set, so the collider covers the whole piece. The pieces
        // catch taps around the hole, while the hole itself has no collider of the mask and leaves
        // the target open to touch.
        piece->ResizeCollider();
        auto* button = pieceObject->AddComponent<engine::Button>();
        button->onClick.Add([mask] { mask->OnTouchBG(); }, "OnTouchBG");
        auto* fade = pieceObject->AddComponent<engine::TweenAlpha>();
        fade->from = 0;
        fade->to = kMaskAlpha;
        fade->duration = kFadeTime;
        fade->onFinished.Add([mask] { mask->TweenFinished(); }, "TweenFinished");
        // Kept off until Show or Hide plays it.
        fade->SetEnabled(false);
        mask->*spec.field = piece;
        mask->Tweens.push_back(fade);
    }
    // The panel stands at the hole's edge; its badge lies beyond it, above or below.
    auto makePanel = [object](const char* panelName, engine::Ref<engine::Label>& label, float side) {
        auto* panel = engine::GameObject::Create(panelName, object);
        auto* badge = engine::GameObject::Create("Badge", panel);
        // The badge's middle lies 28 + 6 = 34 from the edge, so it spans 6 to 62 beyond it.
        // SubMessageSpot reserves 68 for this, so a change of the badge's size or gap must go
        // through the shared constants.
        badge->transform()->SetLocalPosition({0, side * (kRewardHeight / 2.0f + kRewardGap), 0});
        auto* frame = badge->AddComponent<engine::Sprite>();
        frame->SetSprite(kAtlas, "frame_dark");
        frame->type = engine::SpriteType::Sliced;
        frame->SetDimensions(kRewardWidth, kRewardHeight);
        frame->SetDepth(2);
        LabelSpec spec;
        spec.name = "Reward";
        spec.width = kRewardWidth - 20;
        spec.height = kRewardHeight - 12;
        spec.fontSize = 28;
        spec.depth = 3;
        label = MakeLabel(badge, spec);
        panel->SetActive(false);
        return panel;
    };
    mask->RewardPanelUpper = makePanel("RewardPanelUpper", mask->RewardUpper, 1.0f);
    mask->RewardPanelLower = makePanel("RewardPanelLower", mask->RewardLower, -1.0f);
    auto* sub = engine::GameObject::Create("SubMessagePanel", object);
    auto* subFrame = sub->AddComponent<engine::Sprite>();
    subFrame->SetSprite(kAtlas, "panel");
    subFrame->type = engine::SpriteType::Sliced;
    // SubMessageSpot works out the panel's left edge, so this pivot must stay Left.
    subFrame->SetPivot(engine::Pivot::Left);
    subFrame->SetDimensions(kSubMessageWidth, kSubMessageHeight);
    subFrame->SetDepth(2);
    LabelSpec subSpec;
    subSpec.name = "SubMessage";
    // Half the panel's width of 360, which centres the label; its own 330 leaves 15 free at each
    // side.
    subSpec.x = 180;
    subSpec.width = 330;
    subSpec.height = 76;
    subSpec.fontSize = 22;
    subSpec.depth = 3;
    subSpec.color = engine::Color(0.16f, 0.14f, 0.14f, 1);
    mask->SubMessage = MakeLabel(sub, subSpec);
    sub->SetActive(false);
    mask->SubMessagePanel = sub;
    object->SetActive(false);
    return mask;
}

// Points one of two hands at the target: DownHand when its world y is below 0, UpHand otherwise. A
// null target leaves the hand as it is, shown or hidden.
void HandPointing::Show(engine::Widget* target) {
    if (target == nullptr) {
        return;
    }
    const engine::Vector3 at = target->transform()->Position();
    const bool lower = at.y < 0;
    engine::GameObject* hand = lower ? DownHand.Get() : UpHand.Get();
    engine::GameObject* other = lower ? UpHand.Get() : DownHand.Get();
    m_currentHandTween = lower ? DownHandTween : UpHandTween;
    if (other != nullptr) {
        other->SetActive(false);
    }
    transform()->SetPosition(at);
    transform()->SetLocalScale({1, 1, 1});
    if (engine::TweenPosition* tween = m_currentHandTween.Get()) {
        // Puts the hand at the start of its path at once, wherever an earlier run left it.
        tween->Sample(0, false);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    // Must agree with the PlayForward above, so that the first FinishTween takes the forward
    // branch.
    m_bTweenForwarding = true;
    if (Particle) {
        Particle->SetActive(false);
    }
    if (hand != nullptr) {
        hand->SetActive(true);
    }
    // Turned on last, once the place, the hand and the tween are set, so the old state is not
    // seen.
    gameObject()->SetActive(true);
}

void HandPointing::Hide() {
    if (Particle) {
        Particle->SetActive(false);
    }
    gameObject()->SetActive(false);
}

// Keeps the hand moving to and fro: the end of each run starts the opposite one. On entry
// m_bTweenForwarding tells which run has just ended, and it is flipped for the next. The particle
// comes on at the first forward end and stays on until Show or Hide turns it off.
void HandPointing::FinishTween() {
    engine::TweenPosition* tween = m_currentHandTween.Get();
    if (tween == nullptr) {
        return;
    }
    if (m_bTweenForwarding) {
        if (Particle) {
            Particle->SetActive(true);
        }
        tween->PlayReverse();
    } else {
        tween->PlayForward();
    }
    m_bTweenForwarding = !m_bTweenForwarding;
}

}  // namespace ui
