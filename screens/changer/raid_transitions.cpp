/*
 * Carries the raid's changes between village, lobby and battle, each handed to StartChange as an
 * entrance step and, for the battle, a follow-up. The two ways in send a request answered through
 * a callback while their routine polls a shared record once a frame. Callback and routine both
 * hold that record, so it stays valid whichever of them ends first. The two ways out wait for no
 * answer.
 */
#include "screens/changer/raid_transitions.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/routines/waits.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/raid/world_raid_battle_model.h"
#include "screens/changer/transition_steps.h"

namespace screens {

using namespace transition_steps;
using game::RaidServerResponse;
using game::WorldRaidContext;

namespace {

// One wait for one server answer: whether it came, and whether the wait gave up first.
struct AnswerWait {
    bool finished = false;
    bool gaveUp = false;
};

}  // namespace

struct WorldRaidEnter::Wait : AnswerWait {};

RaidExchange::RaidExchange() : realClock([] { return engine::Time::RealtimeSinceStartup(); }) {}

bool VillageToWorldRaidLoby::Change() {
    return StartChange([this] { return entrance(); }, nullptr);
}

engine::Routine VillageToWorldRaidLoby::entrance() {
    auto wait = std::make_shared<AnswerWait>();
    auto shown = std::make_shared<bool>(false);
    const double began = exchange.realClock();
    // The callback captures only shared records and not this component, so it can still run after
    // the routine has ended. An answer given during the call itself skips the wait loop.
    exchange.requestInfo(
        [wait, shown](RaidServerResponse response, std::shared_ptr<WorldRaidContext> context) {
            if (wait->gaveUp) {
                return;
            }
            wait->finished = true;
            if (response == RaidServerResponse::Success) {
                Screens().showRaidLobby(std::move(context));
                ScreenChanger::SetDungeonActive(false);
                *shown = true;
            }
        });
    while (!wait->finished && exchange.realClock() - began <= kInfoWaitSeconds) {
        co_await engine::NextFrame{};
    }
    // Set after a received answer too, so a repeated answer cannot show the lobby again once the
    // routine has moved on.
    wait->gaveUp = true;
    // Reached on a timeout and on a refusal alike. The dungeon was not switched off in either
    // case, so only the current screen needs setting back.
    if (!*shown) {
        ScreenChanger::SetCurrentScreen(ScreenStage::Dungeon);
    }
}

bool WorldRaidLobyToVillage::Change() {
    return StartChange(Once([] {
                           ScreenChanger::SetDungeonActive(true);
                           ReturnToMainScreen(ModeView::WorldRaid);
                       }),
                       nullptr);
}

bool WorldRaidEnter::Change(int32_t multiplier) {
    // Tested before the flag is cleared: a refused call must not reset the result that the running
    // cycle's follow-up still has to read.
    if (ScreenChanger* changer = ScreenChanger::Instance(); changer == nullptr || changer->IsChanging()) {
        return false;
    }
    m_bSucceedToEnter = false;
    return StartChange([this, multiplier] { return entrance(multiplier); },
                       [this] {
                           if (m_bSucceedToEnter) {
                               Screens().startRaidBattle();
                           }
                       });
}

engine::Routine WorldRaidEnter::entrance(int32_t multiplier) {
    auto wait = std::make_shared<Wait>();
    const double began = exchange.realClock();
    // Both waits share one start time: 3 s spent on the confirmation leave 2 s for the challenge.
    auto overBudget = [this, began] { return exchange.realClock() - began > kEnterWaitSeconds; };
    while (exchange.confirmRequesting()) {
        if (overBudget()) {
            co_return;
        }
        co_await engine::NextFrame{};
    }
    // The answer may come after this component is gone, so the callback holds a reference it can
    // test instead of a bare this.
    engine::Ref<WorldRaidEnter> self(this);
    exchange.tryChallenge(
        [self, wait, multiplier](RaidServerResponse response, std::shared_ptr<WorldRaidContext>) {
            wait->finished = true;
            if (response == RaidServerResponse::Success && !wait->gaveUp && self) {
                self->build(multiplier);
            }
        });
    while (!wait->finished) {
        if (overBudget()) {
            wait->gaveUp = true;
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void WorldRaidEnter::build(int32_t multiplier) {
    game::BattleModel::Raid().CleanUp();
    Screens().cleanUpBattleView(ModeView::WorldRaid);
    CleanBattleStage(ScreenStage::WorldRaid);
    Screens().enterBattleView(ModeView::WorldRaid);
    Screens().setBattleBackground(ModeView::WorldRaid, true);
    if (!Screens().prepareRaidBattle(multiplier)) {
        // Nothing to fight: the lobby shows again as it was.
        Screens().leaveBattleView(ModeView::WorldRaid);
        Screens().setBattleBackground(ModeView::WorldRaid, false);
        return;
    }
    // The music and the success flag change only once a battle is prepared; after a failed
    // preparation the flag stays false and the follow-up starts nothing.
    Sound().StopMainBGM();
    Sound().PlayRaidBGM();
    m_bSucceedToEnter = true;
}

bool WorldRaidExit::Change() {
    return StartChange(Once([] {
                           Screens().showRaidLobby(game::WorldRaidModel::Context());
                           game::BattleModel::Raid().CleanUp();
                           Screens().cleanUpBattleView(ModeView::WorldRaid);
                           CleanBattleStage(ScreenStage::WorldRaid);
                           Screens().leaveBattleView(ModeView::WorldRaid);
                           Sound().StopRaidBGM();
                           Sound().PlayMainBGM();
                       }),
                       nullptr);
}

}  // namespace screens
