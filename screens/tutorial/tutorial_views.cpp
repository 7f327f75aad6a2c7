/*
 * Runs the tutorial's message view and action view, both assembled in code. The messenger is a
 * small state machine: Show stores a message and starts the Background phase, LateUpdate moves it
 * by elapsed time to Reading and then Waiting, and Next passes a tap to m_next only while Waiting.
 * Taps on the dark cover, the message panel and the guide line's mask all go through Next. The
 * action view keeps its processing flag apart from its visibility, so it can be hidden without
 * being over. Both Build functions leave their object inactive until a Show call.
 */
#include "screens/tutorial/tutorial_views.h"

#include "battleview/units/skeleton_view.h"
#include "battleview/units/unit_skeleton_templates.h"
#include "engine/core/time.h"
#include "engine/text/format.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "game/units/captain_status.h"
#include "ui/text/label_text.h"

namespace screens {

namespace {

constexpr const char* kAtlas = "Art/UI";
constexpr const char* kCaptainSkeleton = "Prefab/Heros/heros_captain";
constexpr int kCover = 4000;

// The captain in the costume worn now, standing and without its pets; none without its art.
engine::GameObject* MakeCaptain(engine::GameObject* parent) {
    // The template has to load before it can be instantiated. With either step failing the caller
    // gets null, and ShowCaptain tries again at the next entrance.
    if (!battleview::LoadUnitSkeletonTemplate(kCaptainSkeleton)) {
        return nullptr;
    }
    battleview::SkeletonView* view = battleview::InstantiateUnitSkeleton(kCaptainSkeleton);
    if (view == nullptr) {
        return nullptr;
    }
    view->SetParent(parent);
    view->transform()->SetLocalPosition({0, 0, 0});
    view->SetScale({1.4f, 1.4f, 1});
    const int32_t costume = game::CaptainStatus::Instance().CurrentCostume.Value();
    // Costumes count from 0 but skin names from 01: costume 0 wears "costume_01", costume 9
    // "costume_10".
    view->SetSkin(engine::Format("costume_{0:D2}", costume + 1));
    view->SetAnimation("idle", true);
    return view->gameObject();
}

}  // namespace

void TutorialMessanger::Show(const std::string& text, engine::Widget* target, int64_t gems) {
    // Kept because the entrance writes them later, when LateUpdate ends the Background phase. A
    // second Show during that phase replaces them too, so the newest text is written.
    m_text = text;
    m_gems = gems;
    // Phase and timer stay untouched on this path. A message shown while Waiting is therefore
    // still in Waiting, and the next tap goes on without another reading delay.
    if (m_bIsShowing) {
        // The next message of the step: no entrance, the hint stays.
        SetBackground(target);
        Write(text, gems);
        return;
    }
    m_bIsShowing = true;
    // Close turns off only the root object, so the panel and captain of an earlier run may still
    // be active below it. They are put away before the root comes back on.
    MessagePanel->SetActive(false);
    if (Captain) {
        Captain->SetActive(false);
    }
    GuideLine->gameObject()->SetActive(false);
    SetBackground(target);
    gameObject()->SetActive(true);
    NextStuffs->SetActive(false);
    m_phase = Phase::Background;
    m_time = 0.0f;
}

void TutorialMessanger::SetBackground(engine::Widget* target) {
    if (target == nullptr) {
        BGTween->gameObject()->SetActive(true);
        // Rewinding first makes the fade run from clear again, even when an earlier message
        // already played it to the end.
        BGTween->ResetToBeginning();
        BGTween->PlayForward();
        GuideLine->gameObject()->SetActive(false);
        return;
    }
    BGTween->gameObject()->SetActive(false);
    // With the cover off, its button gets no taps, so the mask needs its own way to Next. The
    // reward is passed as 0 here because the message panel shows it.
    GuideLine->Show(target, 0, std::nullopt, [this] { Next(); });
}

void TutorialMessanger::Write(const std::string& text, int64_t gems) {
    Message->SetText(text);
    RewardAmount->SetText("x" + std::to_string(gems));
}

void TutorialMessanger::ShowCaptain() {
    if (!Captain) {
        // The parent is the messenger's own object, which makes the captain a sibling of the
        // panel. Hiding the panel does not hide the captain, so Show turns off each one.
        Captain = MakeCaptain(MessagePanel->transform()->Parent()->gameObject());
        if (Captain) {
            Captain->transform()->SetLocalPosition({-420, -180, 0});
        }
    }
    if (Captain) {
        Captain->SetActive(true);
        if (auto* view = Captain->GetComponent<battleview::SkeletonView>()) {
            view->SetSlotVisible("pet", false);
            view->SetSlotVisible("pet2", false);
        }
    }
}

void TutorialMessanger::LateUpdate() {
    if (m_phase == Phase::Hidden || m_phase == Phase::Waiting) {
        return;
    }
    m_time += engine::Time::DeltaTime();
    // At most one phase change happens per frame, and the time beyond a limit is dropped. With
    // frames of 0.06 s the panel appears on the fourth frame (0.24 s), then the hint seventeen
    // frames later (1.02 s).
    if (m_phase == Phase::Background && m_time >= kBackgroundTime) {
        ShowCaptain();
        Write(m_text, m_gems);
        MessagePanel->SetActive(true);
        m_phase = Phase::Reading;
        m_time = 0.0f;
    } else if (m_phase == Phase::Reading && m_time >= kReadTime) {
        NextStuffs->SetActive(true);
        m_phase = Phase::Waiting;
    }
}

void TutorialMessanger::Next() {
    // An early tap is dropped, not remembered, so a message cannot be skipped before its hint is
    // up.
    if (m_phase == Phase::Waiting && m_next) {
        // The call runs on a copy because the callback may assign m_next for the following step,
        // which would destroy the function while it is still running.
        std::function<void()> next = m_next;
        next();
    }
}

void TutorialMessanger::Close() {
    // Clearing the flag makes the next Show play the full entrance again. The captain object is
    // kept for it.
    m_bIsShowing = false;
    m_phase = Phase::Hidden;
    gameObject()->SetActive(false);
}

TutorialMessanger* TutorialMessanger::Build(engine::GameObject* parent) {
    auto* object = engine::GameObject::Create("Messanger", parent);
    auto* messenger = object->AddComponent<TutorialMessanger>();
    auto* bgObject = engine::GameObject::Create("BG", object);
    auto* bg = bgObject->AddComponent<engine::Sprite>();
    bg->SetColor(engine::Color(0, 0, 0, 0.65f));
    bg->SetDimensions(kCover, kCover);
    // Depths set the drawing order: cover 1, panel 5, message 6, reward and hint 7.
    bg->SetDepth(1);
    bgObject->AddComponent<engine::BoxCollider>();
    bg->autoResizeBoxCollider = true;
    bg->ResizeCollider();
    bgObject->AddComponent<engine::Button>()->onClick.Add([messenger] { messenger->Next(); }, "Next");
    auto* fade = bgObject->AddComponent<engine::TweenAlpha>();
    fade->from = 0;
    fade->to = 0.65f;
    fade->duration = 0.25f;
    // Off until SetBackground plays it. Its end value equals the alpha given to the cover above,
    // so a finished fade leaves the same darkness.
    fade->SetEnabled(false);
    messenger->BGTween = fade;
    messenger->GuideLine = ui::TutorialActionBG::Build(object, "GuideLine");

    auto* panel = engine::GameObject::Create("MessagePanel", object);
    panel->transform()->SetLocalPosition({60, -230, 0});
    auto* frame = panel->AddComponent<engine::Sprite>();
    frame->SetSprite(kAtlas, "panel");
    frame->type = engine::SpriteType::Sliced;
    frame->SetDimensions(900, 200);
    frame->SetDepth(5);
    panel->AddComponent<engine::BoxCollider>();
    frame->autoResizeBoxCollider = true;
    frame->ResizeCollider();
    // The panel has a collider of its own over the cover, so it needs its own button for a tap on
    // the text to go on.
    panel->AddComponent<engine::Button>()->onClick.Add([messenger] { messenger->Next(); }, "Next");
    ui::LabelSpec text;
    text.name = "Message";
    text.y = 15;
    text.width = 820;
    text.height = 130;
    text.fontSize = 28;
    text.depth = 6;
    text.color = engine::Color(0.16f, 0.14f, 0.14f, 1);
    messenger->Message = ui::MakeLabel(panel, text);
    ui::LabelSpec reward;
    reward.name = "RewardAmount";
    reward.x = 360;
    reward.y = 75;
    reward.width = 140;
    reward.height = 36;
    reward.fontSize = 24;
    reward.depth = 7;
    reward.color = engine::Color(0.2f, 0.6f, 0.9f, 1);
    messenger->RewardAmount = ui::MakeLabel(panel, reward);
    ui::LabelSpec next;
    next.name = "NextStuffs";
    next.x = 300;
    next.y = -75;
    next.width = 260;
    next.height = 32;
    next.fontSize = 22;
    next.depth = 7;
    next.color = engine::Color(0.4f, 0.35f, 0.35f, 1);
    next.textKey = "TouchToContinue";
    messenger->NextStuffs = ui::MakeLabel(panel, next)->gameObject();
    messenger->MessagePanel = panel;
    panel->SetActive(false);
    object->SetActive(false);
    return messenger;
}

void TutorialAction::ShowView() {
    m_bIsProcessing = true;
    gameObject()->SetActive(true);
    // No target is known yet; Highlight brings the mask back with one.
    BG->gameObject()->SetActive(false);
}

void TutorialAction::Highlight(engine::Widget* target, int64_t gems, const std::string& subMessage) {
    // An empty sub-message becomes no value, so the mask can tell "none" from a text to show.
    BG->Show(target, gems, subMessage.empty() ? std::nullopt : std::optional<std::string>(subMessage),
             nullptr);
}

void TutorialAction::HideView() {
    // The processing flag stays set, unlike in Close, so IsProcessing still reports a step whose
    // view is only hidden.
    gameObject()->SetActive(false);
}

void TutorialAction::Close() {
    m_bIsProcessing = false;
    gameObject()->SetActive(false);
}

TutorialAction* TutorialAction::Build(engine::GameObject* parent) {
    auto* object = engine::GameObject::Create("UserAction", parent);
    auto* action = object->AddComponent<TutorialAction>();
    action->BG = ui::TutorialActionBG::Build(object, "BG");
    object->SetActive(false);
    return action;
}

}  // namespace screens
