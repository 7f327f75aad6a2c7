/*
 * Runs the panel that ends a world battle: it shows the outcome, leads back to the map and, in the
 * second world, can go on to a later village by itself. Show sets up the countdown, FixedUpdate
 * runs it and then asks for the next battle, and OnTouchOk cancels both. Whether repeating is on
 * is kept in the second world's model, so the battle screen's switch and this panel's switch
 * change the same flag.
 */
#include "battleview/worlds/world_battle_result.h"

#include "battleview/towers/tower_battle_result.h"
#include "battleview/worlds/world_battle_view.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "framework/text/text_manager.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "ui/root/screen_changes.h"

namespace battleview {

namespace {

constexpr const char* kSucceedKey = "WorldBattleSucceed";
constexpr const char* kFailedKey = "WorldBattleFailed";
constexpr const char* kRepeatKey = "AutoMode";

game::SecondWorldBattleModel& SecondWorld() {
    return game::BattleModel::SecondWorld();
}

}  // namespace

void WorldBattleResult::Show(bool win) {
    if (WinTitle) {
        WinTitle->SetActive(win);
    }
    if (LoseTitle) {
        LoseTitle->SetActive(!win);
    }
    if (ResultLabel) {
        ResultLabel->SetText(framework::TextManager::Get(win ? kSucceedKey : kFailedKey));
    }
    gameObject()->SetActive(true);
}

void WorldBattleResult::OnTouchOk() {
    gameObject()->SetActive(false);
    ui::ScreenChanges& changes = ui::ScreenChanges::Instance();
    if (m_map == game::WorldMap::Second) {
        changes.secondWorldBattleExit();
    } else {
        changes.exitWorldBattle();
    }
}

void SecondWorldBattleResult::Show(bool win) {
    // The battle screen's own switch is hidden while the result is up;
    // WorldBattleViewController::Show brings it back.
    if (WorldBattleViewController* view = WorldBattleViewController::Of(game::WorldMap::Second);
        view != nullptr && view->RepeatMode) {
        view->RepeatMode->gameObject()->SetActive(false);
    }
    WorldBattleResult::Show(win);
    m_canDoRepeat = false;
    m_starting = false;
    if (win) {
        // A next village of 4 makes the offer; with none left findNextStage gives -1, the offer
        // stays off and repeat mode is switched off below, as it is after a loss.
        m_nextStage = findNextStage();
        m_canDoRepeat = m_nextStage > 0;
    }
    if (RepeatModePanel) {
        RepeatModePanel->SetActive(m_canDoRepeat);
    }
    if (!m_canDoRepeat) {
        SecondWorld().RepeatMode = false;
        return;
    }
    RepeatCounter = 0.0f;
    if (RepeatMode) {
        RepeatMode->SetValue(SecondWorld().RepeatMode);
        RepeatMode->SetCallBack([this](bool on) {
            // Each change of the switch restarts the count, so turning it on gives the full 5
            // seconds.
            SecondWorld().RepeatMode = on;
            RepeatCounter = 0.0f;
            UpdateRepeatText();
        });
    }
    UpdateRepeatText();
}

void SecondWorldBattleResult::OnTouchOk() {
    SecondWorld().CloseResult();
    m_canDoRepeat = false;
    m_starting = false;
    WorldBattleResult::OnTouchOk();
}

int32_t SecondWorldBattleResult::findNextStage() {
    return SecondWorld().NextEnterableStage().value_or(-1);
}

void SecondWorldBattleResult::UpdateRepeatText() {
    if (RepeatMode) {
        RepeatMode->SetLabel(CountdownCaption(framework::TextManager::Get(kRepeatKey),
                                              SecondWorld().RepeatMode, RepeatCounter, kRepeatSeconds));
    }
}

void SecondWorldBattleResult::FixedUpdate() {
    if (!SecondWorld().RepeatMode || (!m_canDoRepeat && !m_starting)) {
        return;
    }
    if (m_canDoRepeat) {
        RepeatCounter += engine::Time::FixedDeltaTime();
        UpdateRepeatText();
        if (RepeatCounter < kRepeatSeconds) {
            return;
        }
        // The won village's throw is not played; it shows cleared at once.
        game::WorldBattleViewPort& port = game::WorldBattleViewPort::Current();
        port.SetScheduledJob(game::WorldMap::Second, nullptr);
        port.UpdateStage(game::WorldMap::Second, SecondWorld().CurrentStage());
        // Moves from counting to asking: later steps skip this block, so the throw is dropped and
        // the village updated once, however often the request below is refused.
        m_canDoRepeat = false;
        m_starting = true;
    }
    // Refused while a change runs; asked again until one takes it.
    if (ui::ScreenChanges::Instance().secondWorldBattleRetry(m_nextStage)) {
        m_starting = false;
    }
}

}  // namespace battleview
