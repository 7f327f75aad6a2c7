#pragma once
// The base of every popup window: a component on the root of a popup template. It binds the
// popup's panel and the first position, rotation, scale and alpha tween found on the root or
// below, prepares and plays the appear and disappear animation of its type, offers the hooks each
// popup overrides, and when the disappear animation ends runs the close callback and destroys
// the popup.
//
// Life of a popup: made by the popup manager (InitializePopup runs as it is created; Scale2 by
// default); placed (the manager gives it its depth, sets up the animation, CreateInit); started
// on its first frame (StartPopup: popups build their view here); on its first late step the
// appear animation plays and OpenCeremony counts its length in fixed steps; open; closing
// (ClosePopup: it leaves the manager's stack at once, the animation plays in reverse, and it
// takes no more input); destroyed when the reverse animation ends.

#include <cstdint>
#include <functional>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/panel.h"
#include "engine/ui/tween.h"
#include "ui/popup/popup_enums.h"

namespace ui {

class PopupManager;

class PopupBase : public engine::Behaviour {
public:
    using CloseCallback = std::function<void()>;

    // The position the root is moved to (and the tweens' end) for the sliding animations.
    static constexpr float kSlideHeight = 800.0f;
    static constexpr float kSlideWidth = 720.0f;
    static constexpr float kAnimationTime = 0.3f;
    static constexpr float kScale2From = 0.8f;

    PopupAnimationType ePopupAniType = PopupAnimationType::UpDown;
    // The popup's own background (a dim layer that also catches taps meant for the popups
    // below); switched on once the manager has placed the popup.
    engine::Ref<engine::GameObject> BackgroundObject;
    int32_t PopupCreateNumber = 0;
    // Set in a template: close requests play nothing.
    bool CloseBlock = false;

    virtual void UpdatePopup() {}
    virtual void LateUpdatePopup() {}
    virtual void InitializePopup();
    virtual void EnablePopup() {}
    virtual void DisablePopup() {}
    virtual void StartPopup() {}
    virtual void CreateInit() {}
    // Plays the appear animation once the popup is placed, then LateUpdatePopup.
    virtual void LateFrameStep();
    virtual void ClosePopup();
    virtual engine::Routine OpenCeremony();
    virtual void afterClose();
    virtual void TweenFinished() {}

    void SetAppearAnimationType(PopupAnimationType type) { ePopupAniType = type; }
    void PopupAnimationTypeSetting();
    void AnimationPlay(bool forward);
    float AnimationPlayTime() const;
    void ClosePopupWithCallBack(CloseCallback callback);
    void KeepAndDeletePopup(bool isDelete);
    engine::Routine DeleteAfterPopup();
    engine::Routine KeepAfterPopup();
    engine::Routine DeletePossible();
    void CreateInitialize() { CreateInit(); }

    engine::Panel* GetPanel() const { return m_Panel.Get(); }
    int startingRenderQueue() const;

    bool IsShowInit() const { return m_bShowInit; }
    bool IsSettingComplete() const { return m_bSettingComplete; }
    bool IsDeletePossible() const { return m_bDeletePossibleFlag; }
    bool IsKeepComplete() const { return m_bKeepCompleteFlag; }
    // From the start of its closing on: the popup takes no more taps, and a second close request
    // does nothing.
    bool IsClosing() const { return m_bClosing; }

protected:
    void Awake() override;
    void Start() override { StartPopup(); }
    void Update() override { UpdatePopup(); }
    void LateUpdate() override { LateFrameStep(); }
    void OnEnable() override { EnablePopup(); }
    void OnDisable() override { DisablePopup(); }

    engine::TweenPosition* PositionTween() const { return m_positionTween.Get(); }

private:
    friend class PopupManager;

    // The tween whose end closes the animation of the type (none for the untweened types).
    engine::Tweener* TimingTween() const;
    // Counts fixed steps up to the time, one a frame (the length of an animation, whatever the
    // frame rate).
    static engine::Routine CountFixedSteps(float time);
    // Switches every collider of the popup off.
    void StopInput();
    void LeaveManager();

    engine::Ref<engine::TweenPosition> m_positionTween;
    engine::Ref<engine::TweenRotation> m_rotationTween;
    engine::Ref<engine::TweenScale> m_scaleTween;
    engine::Ref<engine::TweenAlpha> m_alphaTween;
    engine::Ref<engine::Panel> m_Panel;
    engine::Ref<engine::GameObject> m_MeObject;
    bool m_bShowInit = false;
    bool m_bSettingComplete = false;
    bool m_bDeletePossibleFlag = false;
    bool m_bKeepCompleteFlag = false;
    bool m_bClosing = false;
    CloseCallback m_closeCallback;
};

}  // namespace ui
