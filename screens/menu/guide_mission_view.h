#pragma once
// GuideMissionVIew: the banner of the current guide mission on the main screen: its number out
// of all, its description with progress, its reward and, once the condition is met, the receive
// button. It folds to a small button. A start-up view that never holds up the loader: it reports
// itself prepared at once and then waits for the session on its own; it removes itself when every
// mission is done, when the session does not authorize within 10 s of real time, or when the
// session has guide missions switched off. It redraws every 0.5 s of real time.

#include <array>
#include <optional>
#include <string>

#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "framework/text/language_free_text.h"
#include "framework/text/translatable.h"
#include "ui/widgets/startup_object.h"

namespace screens {

class GuideMissionVIew : public ui::StartupObject, public framework::ITranslatable {
public:
    static constexpr double kAuthorizeWait = 10.0;
    static constexpr float kUpdateInterval = 0.5f;
    static constexpr int32_t kBannerWidth = 276;

    static GuideMissionVIew* Instance() { return m_instance.Get(); }

    engine::Ref<engine::Widget> MainPanel;
    engine::Ref<engine::Widget> SelfWidget;
    engine::Ref<engine::GameObject> Stuffs;
    engine::Ref<engine::GameObject> Gem;
    engine::Ref<engine::GameObject> Gold;
    engine::Ref<engine::GameObject> SoulStone;
    engine::Ref<engine::GameObject> TowerKey;
    engine::Ref<engine::GameObject> RaidTicket;
    engine::Ref<engine::Label> Amount;
    engine::Ref<engine::Label> NonIconRewardAmount;
    engine::Ref<engine::GameObject> IconExistParts;
    engine::Ref<engine::GameObject> ReceiveButton;
    engine::Ref<engine::GameObject> CanNotReceiveButton;
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> Desc;
    engine::Ref<engine::TweenAlpha> Tween;
    engine::Ref<engine::GameObject> FoldedButton;
    engine::Ref<engine::TweenAlpha> FoldedTween;
    engine::Ref<engine::BoxCollider> ViewCollider;

    bool IsShowing() const { return m_bIsShowing; }
    bool IsFoldAnimating() const { return m_bIsFoldAnimating; }

    // Folds or unfolds: DoFold(true) only unfolds, DoFold(false) toggles; nothing while a fade
    // runs or without a banner.
    static void DoFold(bool forceShow);
    static void DoUpdate();
    void ShowView();
    void TakeReward();
    void TweenFinished();
    void ApplyTranslate() override;

    // The reward as the banner writes it when it has no icon; empty for an unknown type.
    static std::string NonIconRewardText(int32_t rewardType, int32_t amount);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    engine::Routine prepare() override;

private:
    void Remove();
    void FoldStep();

    static inline engine::Ref<GuideMissionVIew> m_instance;

    bool m_bIsShowing = false;
    bool m_bIsFoldAnimating = false;
    bool m_bInitialized = false;
    float m_updateTiming = 0.0f;
    int32_t SafeAreaAdjustWidth = 0;
    int32_t m_curOrientation = 0;
    std::optional<framework::LanguageFreeText> m_txtTitle;
    std::optional<framework::LanguageFreeText> m_txtProgress;
    std::array<std::optional<framework::LanguageFreeText>, 12> m_txtDescTitles;
    int32_t m_translatorId = -1;
};

}  // namespace screens
