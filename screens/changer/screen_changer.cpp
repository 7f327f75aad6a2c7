/*
 * Runs a screen change as a chain driven by the end of the overlay tween. StartInAndOut stores the
 * two steps and starts the fade-in; BlackTweenFinished then runs the entrance routine, whose end
 * starts the fade-out, and the same handler, called again, runs the follow-up. m_bIsEntrance tells
 * the handler which of the two fades has ended, and together with m_bIsWorking it marks the
 * changer as busy. Beside this, static members hold the current screen, the dungeon switch, the
 * reserved actions and each stage's battle objects.
 */
#include "screens/changer/screen_changer.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/dungeon/dungeon_hide_reward_model.h"
#include "game/progression/buff_model.h"
#include "game/town/decoration_status.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/hero_generator.h"
#include "ui/popup/toast_popup.h"

namespace screens {

namespace {

constexpr const char* kFinishHandler = "BlackTweenFinished";

}  // namespace

ScreenChanger::DungeonViews& ScreenChanger::Views() {
    static DungeonViews views;
    return views;
}

void ScreenChanger::Awake() {
    // The port answers from static state, so it can be filled here, before Start makes Instance()
    // available.
    m_installed += game::ScreenPort::Install(*this);
}

void ScreenChanger::Start() {
    s_instance = engine::Ref<ScreenChanger>(this);
}

void ScreenChanger::OnDestroy() {
    m_installed.RemoveAll();
}

void ScreenChanger::LateUpdate() {
    // Hidden time grows by each frame's delta, from SetDungeonActive(false) until
    // SetDungeonActive(true).
    if (s_isDungeonHiding) {
        game::DungeonHideRewardModel::AddTime(engine::Time::DeltaTime());
    }
}

void ScreenChanger::startBlackTween(bool show) {
    if (m_bIsWorking) {
        return;
    }
    const float start = show ? 0.0f : 1.0f;
    if (m_Black) {
        m_Black->SetActive(true);
    }
    if (m_blackTween) {
        m_blackTween->SetValue(start);
        m_blackTween->from = start;
        m_blackTween->to = show ? 1.0f : 0.0f;
        m_blackTween->duration = kFadeSeconds;
        // Bound anew each time: blocking the game removes it for good (no fade starts after).
        m_blackTween->onFinished.Set([this] { BlackTweenFinished(); }, kFinishHandler);
        m_blackTween->ResetToBeginning();
        m_blackTween->PlayForward();
    }
    m_bIsWorking = true;
}

bool ScreenChanger::StartInAndOut(Entrance entrance, FollowUp exit) {
    // Also refused while the entrance step runs behind the black: a second change then would
    // overwrite the first one's steps halfway through.
    if (IsChanging()) {
        return false;
    }
    m_bIsEntrance = true;
    m_entranceCallback = std::move(entrance);
    m_exitCallback = std::move(exit);
    startBlackTween(true);
    return true;
}

void ScreenChanger::BlockGame() {
    // If an entrance step is running, it still completes, but its fade-out is then turned away
    // because m_bIsWorking is set, and the screen stays black.
    startBlackTween(true);
    if (m_blackTween) {
        m_blackTween->onFinished.Clear();
    }
    // Without an overlay nothing would ever end the fade: the changer stays busy all the same.
    m_bIsWorking = true;
}

void ScreenChanger::BlackTweenFinished() {
    // Cleared first, since startBlackTween returns at once while it is set and the fade-out below
    // would not start.
    m_bIsWorking = false;
    if (m_bIsEntrance) {
        ui::ToastPopup::ForceClose();
        if (m_entranceCallback) {
            StartRoutine(EntranceRunner());
            return;
        }
        m_bIsEntrance = false;
        startBlackTween(false);
        return;
    }
    if (m_exitCallback) {
        m_exitCallback();
    }
    if (m_Black) {
        m_Black->SetActive(false);
    }
}

engine::Routine ScreenChanger::EntranceRunner() {
    co_await StartRoutine(m_entranceCallback());
    // Must be cleared before the fade-out starts: still set at its end, it would send the handler
    // into the entrance branch again instead of to the follow-up.
    m_bIsEntrance = false;
    startBlackTween(false);
}

bool ScreenChanger::StartScreen(std::optional<bool> dungeonActive, std::optional<ScreenStage> stage,
                                const std::function<bool()>& startTransition) {
    ScreenChanger* changer = Instance();
    // Checked before the dungeon and the current screen are touched, so a request made during a
    // cycle leaves both as they were.
    if (changer != nullptr && changer->IsChanging()) {
        return false;
    }
    if (dungeonActive) {
        SetDungeonActive(*dungeonActive);
    }
    if (stage) {
        m_currentScreen = *stage;
    }
    return startTransition && startTransition();
}

void ScreenChanger::SetDungeonActive(bool active) {
    ScreenChanger* changer = Instance();
    if (changer != nullptr && !changer->NeedActiveFunction) {
        return;
    }
    DungeonViews& views = Views();
    if (active) {
        game::DungeonHideRewardModel::Finished();
        // The hidden time ends now, but the banner and the soul drops wait for
        // RunDungeonReservation. Auto-collect is therefore looked up when the action runs, not
        // when it is reserved.
        Reserve([] {
            Views().showHiddenReward();
            if (game::DecorationStatus::HasAutoCollect()) {
                Views().takeAllSoulDrops();
            }
        });
    } else {
        game::DungeonHideRewardModel::Start();
    }
    game::HeroGenerator::Active = active;
    views.villageHerosActive(active);
    views.missilesActive(active);
    game::BattleModel::Dungeon().SetActive(active);
    game::BuffModel::SetActive(active);
    game::DungeonDecoModel::IsActive = active;
    s_isDungeonHiding = !active;
}

void ScreenChanger::AddInstantObject(ScreenStage stage, engine::GameObject* object) {
    const int index = static_cast<int>(stage);
    // NumberOfStage itself equals kStageCount and is turned away, as it has no list.
    if (index < 0 || index >= kStageCount || object == nullptr) {
        return;
    }
    s_instantObjects[static_cast<size_t>(index)].emplace_back(object);
}

void ScreenChanger::CleanUpInstantObjects(ScreenStage stage) {
    const int index = static_cast<int>(stage);
    if (index < 0 || index >= kStageCount) {
        return;
    }
    auto& list = s_instantObjects[static_cast<size_t>(index)];
    for (const engine::Ref<engine::GameObject>& object : list) {
        // A battle object may already have been destroyed elsewhere; its reference then tests
        // false and is skipped.
        if (object) {
            engine::Destroy(object.Get());
        }
    }
    list.clear();
}

size_t ScreenChanger::InstantObjectCount(ScreenStage stage) {
    const int index = static_cast<int>(stage);
    // Counts list entries, including those whose object is already gone, until the stage is
    // cleaned up.
    return index >= 0 && index < kStageCount ? s_instantObjects[static_cast<size_t>(index)].size() : 0;
}

void ScreenChanger::SetMainPartVisible(bool visible) {
    ScreenChanger* changer = Instance();
    if (changer == nullptr) {
        return;
    }
    if (changer->VillageView) {
        changer->VillageView->SetActive(visible);
    }
    if (changer->MainUIPanel) {
        changer->MainUIPanel->SetActive(visible);
    }
}

void ScreenChanger::Reserve(std::function<void()> action) {
    if (action) {
        s_dungeonReservation.push_back(std::move(action));
    }
}

void ScreenChanger::RunDungeonReservation() {
    // Actions reserved while these run wait for the next return.
    std::vector<std::function<void()>> actions = std::move(s_dungeonReservation);
    // The loop walks a local list, so an action that calls Reserve cannot reallocate the vector
    // being iterated.
    s_dungeonReservation.clear();
    for (const auto& action : actions) {
        action();
    }
}

// Forgets the listed objects without destroying them, and leaves a living changer's fade flags and
// the installed hooks alone.
void ScreenChanger::ResetClassState() {
    s_instance = {};
    for (auto& list : s_instantObjects) {
        list.clear();
    }
    m_currentScreen = ScreenStage::Dungeon;
    s_dungeonReservation.clear();
    s_isDungeonHiding = false;
}

}  // namespace screens
