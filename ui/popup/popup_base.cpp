/*
 * Carries a popup from its appearance to its destruction. Awake finds the panel and tweens,
 * PopupAnimationTypeSetting gives the tweens their values for the chosen type, and LateFrameStep
 * plays them forward once m_bSettingComplete is set. ClosePopup turns the colliders off and plays
 * the same tweens backwards, and the end of the timing tween runs afterClose, which calls the
 * close callback and destroys the object. The manager is told as the closing animation starts, not
 * when it ends. Setup and play both switch on ePopupAniType, so the type must be final before the
 * setup runs.
 */
#include "ui/popup/popup_base.h"

#include "engine/core/time.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/box_collider.h"
#include "ui/popup/popup_manager.h"

namespace ui {

namespace {

constexpr const char* kTweenFinished = "TweenFinished";
constexpr const char* kAfterClose = "afterClose";

bool Slides(PopupAnimationType type) {
    return type == PopupAnimationType::UpDown || type == PopupAnimationType::Left ||
           type == PopupAnimationType::DownUp;
}

bool Scales(PopupAnimationType type) {
    return type == PopupAnimationType::Scale1 || type == PopupAnimationType::Scale2;
}

// Prepares a tween for the manager to start: stopped, showing its start value.
void Prepare(engine::Tweener* tween, float duration) {
    tween->SetEnabled(false);
    tween->duration = duration;
    tween->style = engine::Tweener::Style::Once;
    tween->ResetToBeginning();
}

}  // namespace

void PopupBase::Awake() {
    ePopupAniType = PopupAnimationType::UpDown;
    InitializePopup();
}

// A tween the template lacks leaves its reference empty, so later code tests each one before use.
// The type is Scale2 when this returns, so a popup wanting another animation has to set it
// afterwards.
void PopupBase::InitializePopup() {
    m_MeObject = gameObject();
    m_positionTween = GetComponentInChildren<engine::TweenPosition>(true);
    m_rotationTween = GetComponentInChildren<engine::TweenRotation>(true);
    m_scaleTween = GetComponentInChildren<engine::TweenScale>(true);
    m_alphaTween = GetComponentInChildren<engine::TweenAlpha>(true);
    m_Panel = GetComponent<engine::Panel>();
    if (engine::Panel* panel = m_Panel.Get()) {
        panel->clipping = engine::Clipping::SoftClip;
        panel->clipSoftness = {0, 0, 0};
        if (engine::GameObject* area = engine::GameObject::Find("PopupPanel")) {
            panel->SetAnchor(area->transform(), 0, 0, 0, 0);
        }
    }
    ePopupAniType = PopupAnimationType::Scale2;
}

// Picks the tween whose duration stands for the whole animation. With None there is none, so
// AnimationPlayTime gives 0 and the routines that count it finish without waiting.
engine::Tweener* PopupBase::TimingTween() const {
    if (Slides(ePopupAniType)) {
        return m_positionTween.Get();
    }
    if (Scales(ePopupAniType)) {
        return m_scaleTween.Get();
    }
    return nullptr;
}

float PopupBase::AnimationPlayTime() const {
    engine::Tweener* tween = TimingTween();
    return tween != nullptr ? tween->duration : 0.0f;
}

int PopupBase::startingRenderQueue() const {
    engine::Panel* panel = m_Panel.Get();
    return panel != nullptr ? panel->startingRenderQueue : engine::Panel::kAutomaticRenderQueue;
}

void PopupBase::PopupAnimationTypeSetting() {
    engine::Transform* root = transform();
    auto hook = [this](engine::Tweener* tween) {
        tween->onFinished.Set([this] { TweenFinished(); }, kTweenFinished);
    };
    // The root's offset and the tween's end value are opposites, so with the tween on a child they
    // cancel out: the child starts off centre by the root's offset and ends at the centre. An
    // empty duration keeps the one the template gave the tween.
    auto slide = [&](engine::Vector3 rootAt, engine::Vector3 to, std::optional<float> duration) {
        root->SetLocalPosition(rootAt);
        if (engine::TweenPosition* move = m_positionTween.Get()) {
            move->from = {0, 0, 0};
            move->to = to;
            Prepare(move, duration.value_or(move->duration));
            hook(move);
        }
    };
    switch (ePopupAniType) {
        case PopupAnimationType::UpDown:
            slide({0, kSlideHeight, 0}, {0, -kSlideHeight, 0}, kAnimationTime);
            break;
        case PopupAnimationType::Left:
            slide({kSlideWidth, 0, 0}, {-kSlideWidth, 0, 0}, kAnimationTime);
            break;
        case PopupAnimationType::DownUp:
            slide({0, -kSlideHeight, 0}, {0, kSlideHeight, 0}, std::nullopt);
            break;
        case PopupAnimationType::Scale1:
        case PopupAnimationType::Scale2: {
            root->SetLocalPosition({0, 0, 0});
            const bool two = ePopupAniType == PopupAnimationType::Scale2;
            const float from = two ? kScale2From : 0.0f;
            if (engine::TweenScale* scale = m_scaleTween.Get()) {
                scale->from = {from, from, from};
                scale->to = {1, 1, 1};
                Prepare(scale, kAnimationTime);
                // Under Scale2 the alpha tween below carries this hook instead, so TweenFinished
                // does not run once for each of the two tweens.
                if (!two) {
                    hook(scale);
                }
            }
            if (engine::TweenAlpha* alpha = m_alphaTween.Get(); two && alpha != nullptr) {
                alpha->from = 0.0f;
                alpha->to = 1.0f;
                Prepare(alpha, kAnimationTime);
                hook(alpha);
            }
            break;
        }
        case PopupAnimationType::None:
            root->SetLocalPosition({0, 0, 0});
            break;
        default:
            break;  // Right and beyond: left as the template has it
    }
}

void PopupBase::AnimationPlay(bool forward) {
    // Adds afterClose on the backward play only; after the forward one it would destroy a popup
    // that has just opened. Scale2 plays two tweens but adds it to the scale tween alone, so the
    // popup is closed once.
    auto closeAtEnd = [this, forward](engine::Tweener* tween) {
        if (!forward && tween != nullptr) {
            tween->onFinished.Add([this] { afterClose(); }, kAfterClose);
        }
    };
    auto play = [forward](engine::Tweener* tween) {
        if (tween != nullptr) {
            tween->Play(forward);
        }
    };
    switch (ePopupAniType) {
        case PopupAnimationType::UpDown:
        case PopupAnimationType::Left:
        case PopupAnimationType::DownUp:
            closeAtEnd(m_positionTween.Get());
            play(m_positionTween.Get());
            break;
        case PopupAnimationType::Scale1:
            closeAtEnd(m_scaleTween.Get());
            play(m_scaleTween.Get());
            break;
        case PopupAnimationType::Scale2:
            closeAtEnd(m_scaleTween.Get());
            play(m_scaleTween.Get());
            play(m_alphaTween.Get());
            break;
        // No tween will end here to run afterClose, so it is called directly.
        case PopupAnimationType::None:
            if (!forward) {
                afterClose();
                LeaveManager();
            }
            return;
        default:
            if (!forward) {
                LeaveManager();
            }
            return;
    }
    if (!forward) {
        LeaveManager();
    }
}

void PopupBase::LeaveManager() {
    if (PopupManager* manager = PopupManager::Instance()) {
        manager->DeletePopup(m_MeObject.Get());
    }
}

// Comes before the closing animation, so that taps made while it plays cannot press the popup's
// buttons.
void PopupBase::StopInput() {
    for (engine::BoxCollider* collider : GetComponentsInChildren<engine::BoxCollider>(true)) {
        collider->SetEnabled(false);
    }
}

// m_bClosing makes a second call do nothing; otherwise afterClose would be added to the tween
// again and the manager told twice. CloseBlock refuses the close without marking the popup as
// closing, so a later call can still succeed.
void PopupBase::ClosePopup() {
    if (CloseBlock || m_bClosing) {
        return;
    }
    m_bClosing = true;
    StopInput();
    AnimationPlay(false);
}

void PopupBase::ClosePopupWithCallBack(CloseCallback callback) {
    if (CloseBlock) {
        return;
    }
    ClosePopup();
    m_closeCallback = std::move(callback);
}

void PopupBase::afterClose() {
    m_bDeletePossibleFlag = true;
    if (m_closeCallback) {
        // Moved to a local and cleared before the call, so the callback can store a new one
        // without overwriting itself while it runs. The object is destroyed only afterwards, so
        // the popup still exists during the callback.
        CloseCallback callback = std::move(m_closeCallback);
        m_closeCallback = nullptr;
        callback();
    }
    if (engine::GameObject* me = m_MeObject.Get()) {
        engine::Destroy(me);
    }
}

void PopupBase::LateFrameStep() {
    // m_bShowInit lets the opening play once, however many frames follow; LateUpdatePopup runs on
    // every call, before the opening too.
    if (!m_bShowInit && m_bSettingComplete) {
        AnimationPlay(true);
        m_bShowInit = true;
        StartRoutine(OpenCeremony());
    }
    LateUpdatePopup();
}

// Adds one fixed step per frame, whatever the frame really took, so the wait is a number of
// frames: a time of 0.5 with a step of 0.125 waits 4 frames. A time of 0 waits for none.
engine::Routine PopupBase::CountFixedSteps(float time) {
    float t = 0.0f;
    while (t < time) {
        t += engine::Time::FixedDeltaTime();
        co_await engine::NextFrame{};
    }
}

// Clears the manager's touch block only after the opening animation's time has been counted.
engine::Routine PopupBase::OpenCeremony() {
    co_await CountFixedSteps(AnimationPlayTime());
    if (PopupManager* manager = PopupManager::Instance()) {
        manager->PopupUseTouchImpossible = false;
    }
}

// Both routines count the same time and differ only in the flag they raise at the end:
// m_bDeletePossibleFlag or m_bKeepCompleteFlag.
void PopupBase::KeepAndDeletePopup(bool isDelete) {
    AnimationPlay(false);
    StartRoutine(isDelete ? DeleteAfterPopup() : KeepAfterPopup());
}

engine::Routine PopupBase::DeleteAfterPopup() {
    co_await CountFixedSteps(AnimationPlayTime());
    m_bDeletePossibleFlag = true;
}

engine::Routine PopupBase::KeepAfterPopup() {
    co_await CountFixedSteps(AnimationPlayTime());
    m_bKeepCompleteFlag = true;
}

// Plays no tween of its own: it has the manager remove the background animation, counts the
// popup's animation time, and only then raises the flag, leaves the manager and runs the callback.
engine::Routine PopupBase::DeletePossible() {
    if (PopupManager* manager = PopupManager::Instance()) {
        manager->DeleteBackgroundAnimation();
    }
    co_await CountFixedSteps(AnimationPlayTime());
    m_bDeletePossibleFlag = true;
    LeaveManager();
    if (m_closeCallback) {
        m_closeCallback();
    }
}

}  // namespace ui
