/*
 * Runs the guide mission banner: the current mission's text, progress and reward, and its folding.
 * prepare() decides whether the banner stays, makes it the shared instance and at last sets
 * m_bInitialized, which lets LateUpdate call DoUpdate at intervals. DoUpdate and DoFold act on
 * that instance and do nothing without one. A fold begins in FoldStep and ends in TweenFinished;
 * m_bIsFoldAnimating is set between the two and turns further folds away.
 */
#include "screens/menu/guide_mission_view.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/routines/waits.h"
#include "engine/text/format.h"
#include "framework/session/sub_server.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/core/sound_manager.h"
#include "game/ports/main_menu_port.h"
#include "game/progression/guide_mission_model.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "ui/popup/toast_popup.h"

namespace screens {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

bool SessionAuthorized() {
    return framework::SubServer::HasInstance() && framework::SubServer::Instance()->IsAuthorized();
}

// Plays an alpha fade from its start.
void PlayFade(engine::TweenAlpha* tween, float from, float to) {
    tween->from = from;
    tween->to = to;
    // The start alpha is applied at once, so the object does not keep its old alpha until the
    // tween's first step.
    tween->SetValue(from);
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
}

}  // namespace

// Covers rewards written as words: type 8 with amount 3 gives the text of "RuneGotchaNormal"
// followed by " x3". The types DoUpdate has pictures for (0, 1, 2, 4 and 5) give an empty text
// here.
std::string GuideMissionVIew::NonIconRewardText(int32_t rewardType, int32_t amount) {
    using framework::TextManager;
    const auto ticket = [amount](const char* key) {
        return engine::Format("{0} x{1}", TextManager::Get(key), amount);
    };
    switch (rewardType) {
        case 3:
            return TextManager::Get("BuffAutoTouch") + " " + TextManager::Get("Seconds", amount);
        case 6:
            return ticket("EquipmentGotchaNormal");
        case 7:
            return ticket("EquipmentGotchaPremium");
        case 8:
            return ticket("RuneGotchaNormal");
        case 9:
            return ticket("RuneGotchaPremium");
        case 10:
            return ticket("PieceGotcha");
        default:
            return {};
    }
}

void GuideMissionVIew::Awake() {
    StartupObject::Awake();
    m_txtTitle.emplace("GuideMissionTitle");
    m_txtProgress.emplace("GuideMissionProgress");
}

void GuideMissionVIew::Start() {
    const engine::RectI safe = engine::Screen::SafeArea();
    const int width = engine::Screen::Width();
    // Turns the safe area's left inset from screen pixels into panel units: 125 pixels of a 2000
    // pixel screen on a panel 1280 wide give 80. The width test keeps the division from zero.
    if (MainPanel && width > 0) {
        SafeAreaAdjustWidth = static_cast<int32_t>(static_cast<float>(safe.x) / static_cast<float>(width) *
                                                   static_cast<float>(MainPanel->Width()));
    }
}

void GuideMissionVIew::OnDestroy() {
    // prepare() can end before it registers a translator, so only an id of 0 or more is removed.
    if (m_translatorId >= 0) {
        framework::TextManager::Instance().RemoveTranslator(m_translatorId);
    }
    // Cleared only if it is still this view, so that another view that has taken the place stays
    // reachable.
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
    StartupObject::OnDestroy();
}

void GuideMissionVIew::Remove() {
    // The flag and the instance are dropped here, so that updates and folds stop at once, whenever
    // OnDestroy runs.
    m_bInitialized = false;
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
    engine::Destroy(gameObject());
}

engine::Routine GuideMissionVIew::prepare() {
    // Reported before the wait for the session below: the loading's Entrance waits for all
    // start-up views and would otherwise be held back by it.
    SetPrepared();
    if (game::GuideMissionModel::IsFinished()) {
        engine::Destroy(gameObject());
        co_return;
    }
    m_instance = this;
    m_bIsShowing = true;
    // Real time, because a sign-in notice may have set the time scale to 0; the wait must still
    // run out.
    const double started = engine::Time::RealtimeSinceStartup();
    while (!SessionAuthorized()) {
        if (engine::Time::RealtimeSinceStartup() - started >= kAuthorizeWait) {
            Remove();
            co_return;
        }
        co_await engine::NextFrame{};
    }
    if (!framework::SubServer::GuideMissionEnabled) {
        Remove();
        co_return;
    }
    // Hidden only until the first DoUpdate, which shows it again with its texts filled in, as
    // m_bIsShowing is still true.
    if (game::TutorialModel::Finished()) {
        SetActive(Stuffs, false);
    }
    m_bIsFoldAnimating = false;
    m_translatorId = framework::TextManager::Instance().AddTranslator(this);
    for (int32_t type = 0; type < static_cast<int32_t>(m_txtDescTitles.size()); ++type) {
        // The index is the mission's type, so ApplyTranslate can look a description up by the
        // row's type.
        m_txtDescTitles[static_cast<size_t>(type)].emplace(engine::Format("GuideMissionDesc{0}", type));
    }
    m_updateTiming = 0.0f;
    m_bInitialized = true;
}

void GuideMissionVIew::LateUpdate() {
    if (!m_bInitialized) {
        return;
    }
    m_updateTiming += engine::Time::UnscaledDeltaTime();
    if (m_updateTiming >= kUpdateInterval) {
        // Subtracting keeps the time left over, so the refreshes do not drift; after a long frame
        // the overdue ones follow one per frame.
        m_updateTiming -= kUpdateInterval;
        DoUpdate();
    }
}

void GuideMissionVIew::FixedUpdate() {
    if (SafeAreaAdjustWidth <= 0 || !SelfWidget) {
        return;
    }
    const int32_t orientation = static_cast<int32_t>(engine::Screen::Orientation());
    if (orientation == m_curOrientation) {
        return;
    }
    // Remembered even for an orientation that is not landscape, which leaves the anchors as they
    // were.
    m_curOrientation = orientation;
    int32_t left = 0;
    if (orientation == static_cast<int32_t>(engine::ScreenOrientation::LandscapeLeft)) {
        left = SafeAreaAdjustWidth;
    } else if (orientation != static_cast<int32_t>(engine::ScreenOrientation::LandscapeRight)) {
        return;
    }
    SelfWidget->leftAnchor.absolute = static_cast<float>(left);
    // With a relative part of 0 the right edge is measured from the left side too, which keeps the
    // width at kBannerWidth: an inset of 80 puts the edges at 80 and 80 + kBannerWidth.
    SelfWidget->rightAnchor.relative = 0.0f;
    SelfWidget->rightAnchor.absolute = static_cast<float>(left + kBannerWidth);
    SelfWidget->UpdateAnchors();
}

void GuideMissionVIew::DoUpdate() {
    GuideMissionVIew* view = Instance();
    if (view == nullptr) {
        return;
    }
    if (game::GuideMissionModel::IsFinished()) {
        ui::ToastPopup::Show("GuideMissionCompleted");
        view->Remove();
        return;
    }
    view->ApplyTranslate();
    const game::GuideMissionDataRow* row = game::GuideMissionModel::CurrentData();
    if (row == nullptr) {
        return;
    }
    const bool met = game::GuideMissionModel::Progress(row->Type()) >= row->Condition();
    SetActive(view->ReceiveButton, met);
    SetActive(view->CanNotReceiveButton, !met);
    // Both reward displays are hidden first, since the mission before may have used the other one.
    if (view->Amount) {
        view->Amount->gameObject()->SetActive(false);
    }
    SetActive(view->IconExistParts, false);
    if (view->NonIconRewardAmount) {
        view->NonIconRewardAmount->gameObject()->SetActive(false);
    }
    if (row->HasRewardIcon()) {
        SetActive(view->IconExistParts, true);
        const int32_t type = row->RewardType();
        SetActive(view->Gem, type == 0);
        SetActive(view->SoulStone, type == 1);
        SetActive(view->Gold, type == 2);
        SetActive(view->RaidTicket, type == 4);
        SetActive(view->TowerKey, type == 5);
        if (view->Amount) {
            view->Amount->gameObject()->SetActive(true);
            view->Amount->SetText(framework::Util::ToAmountString(row->RewardAmount()));
        }
    } else if (view->NonIconRewardAmount) {
        view->NonIconRewardAmount->SetText(NonIconRewardText(row->RewardType(), row->RewardAmount()));
        view->NonIconRewardAmount->gameObject()->SetActive(true);
    }
    // A folded banner has m_bIsShowing false, so a refresh does not bring it back.
    if (view->m_bIsShowing && view->Stuffs && !view->Stuffs->ActiveSelf()) {
        view->Stuffs->SetActive(true);
    }
}

void GuideMissionVIew::ApplyTranslate() {
    const game::GuideMissionDataRow* row = game::GuideMissionModel::CurrentData();
    if (row == nullptr || !m_txtTitle || !m_txtProgress) {
        return;
    }
    if (Title) {
        // Missions count from 0 in the model and from 1 on screen: mission 0 of 20 passes 1 and
        // 20.
        Title->SetText(m_txtTitle->Get(
            {game::GuideMissionModel::CurrentMission() + 1, game::GuideMissionModel::NumberOfMissions()}));
    }
    // A negative type becomes a huge unsigned number and fails the size test below, so no
    // description is written.
    const auto type = static_cast<size_t>(row->Type());
    if (Desc && type < m_txtDescTitles.size() && m_txtDescTitles[type]) {
        Desc->SetText(
            engine::Format("{0}\n{1}", m_txtDescTitles[type]->Get(),
                           m_txtProgress->Get({game::GuideMissionModel::Progress(), row->Condition()})));
    }
}

void GuideMissionVIew::TakeReward() {
    if (!game::GuideMissionModel::CompleteCurrentMission()) {
        return;
    }
    game::SoundManager::Instance().PlaySound(game::SoundType::RewardTaken);
    // Shows the next mission, or removes the banner after the last, without waiting for the timer.
    DoUpdate();
    game::MainMenuPort::Current().UpdateInfo();
}

// With forceShow it can only unfold; without it, each call switches between folded and shown.
void GuideMissionVIew::DoFold(bool forceShow) {
    GuideMissionVIew* view = Instance();
    if (view == nullptr || (forceShow && view->m_bIsShowing)) {
        return;
    }
    view->FoldStep();
}

void GuideMissionVIew::FoldStep() {
    if (m_bIsFoldAnimating) {
        return;
    }
    if (Tween) {
        if (m_bIsShowing) {
            PlayFade(Tween.Get(), 1.0f, 0.0f);
        } else {
            PlayFade(Tween.Get(), 0.0f, 1.0f);
        }
    }
    // The folded button goes as unfolding begins but returns only in TweenFinished, so it does not
    // show during a fade.
    if (!m_bIsShowing) {
        SetActive(FoldedButton, false);
    }
    m_bIsFoldAnimating = true;
    // Flipped as the fade starts, so TweenFinished reads the state being entered.
    m_bIsShowing = !m_bIsShowing;
    // Without a tween there is no fade to wait for; left unfinished, m_bIsFoldAnimating would
    // block every later fold.
    if (!Tween) {
        TweenFinished();
    }
}

void GuideMissionVIew::TweenFinished() {
    engine::Log::Info("GuideMission TweenFinished");
    m_bIsFoldAnimating = false;
    if (ViewCollider) {
        // Taps are taken only while the banner is shown; the collider changes once the fade is
        // over.
        ViewCollider->SetEnabled(m_bIsShowing);
    }
    if (!m_bIsShowing) {
        SetActive(FoldedButton, true);
        if (FoldedTween) {
            PlayFade(FoldedTween.Get(), 0.0f, 1.0f);
        }
    }
}

void GuideMissionVIew::ShowView() {
    if (game::TutorialModel::Finished()) {
        DoFold(true);
    }
}

}  // namespace screens
