/*
 * Polls the dungeon battle model in each fixed step once the save data has loaded, and turns
 * floor, cool-down and booking into one label and a glow. Two latches steer it: the floor one
 * stays set once the floor is reached, and the ready one keeps the ready label from being
 * rewritten in each step until a boss stage has ended. A tap writes the booking to the model, and
 * the button keeps a copy for its label.
 */
#include "screens/dungeon/dungeon_boss_book_button.h"

#include <string>

#include "engine/text/format.h"
#include "framework/savepage/data_manager_core.h"
#include "framework/text/text_manager.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_dungeon_boss.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/ports/dialog_port.h"

namespace screens {

namespace {

game::DungeonBattleModel& Battle() {
    return game::BattleModel::Dungeon();
}

}  // namespace

// Minutes are not folded into hours: 125 gives "02 : 05" and 3725 gives "62 : 05".
std::string DungeonBossBookButton::CountdownText(int64_t seconds) {
    return engine::Format("{0:D2} : {1:D2}", seconds / 60, seconds % 60);
}

void DungeonBossBookButton::Start() {
    m_bFloorExceed = false;
    m_bCanBook = false;
    m_isBooked = false;
    if (BossEnabledEffect) {
        BossEnabledEffect->SetActive(false);
    }
    m_translatorId = framework::TextManager::Instance().AddTranslator(this);
}

void DungeonBossBookButton::OnDestroy() {
    if (m_translatorId >= 0) {
        framework::TextManager::Instance().RemoveTranslator(m_translatorId);
        m_translatorId = -1;
    }
}

void DungeonBossBookButton::SetLabel(const std::string& text) {
    if (RemainTime) {
        RemainTime->SetText(text);
    }
}

void DungeonBossBookButton::UpdateState() {
    if (m_bFloorExceed) {
        return;
    }
    if (Battle().CanEnterBoss()) {
        m_bFloorExceed = true;
        if (BossEnabledEffect) {
            BossEnabledEffect->SetActive(true);
        }
    } else {
        SetLabel(framework::TextManager::Get("NotOpened"));
    }
}

void DungeonBossBookButton::FixedUpdate() {
    const framework::DataManagerCore* data = framework::DataManagerCore::Current();
    if (data != nullptr && data->IsLoadCompleted()) {
        Refresh();
    }
}

void DungeonBossBookButton::Refresh() {
    UpdateState();
    if (!m_bFloorExceed) {
        return;
    }
    const int64_t secs = Battle().BossRemainTIme();
    if (secs != 0) {
        SetLabel(CountdownText(secs));
        // UpdateState lights the glow in the pass that finds the floor reached, so a running
        // cool-down has to put it out again.
        if (BossEnabledEffect && BossEnabledEffect->ActiveSelf()) {
            BossEnabledEffect->SetActive(false);
        }
        return;
    }
    if (!m_bCanBook) {
        SetLabel(framework::TextManager::Get(m_isBooked ? "Booked" : "CanBook"));
        m_bCanBook = true;
        if (BossEnabledEffect) {
            BossEnabledEffect->SetActive(true);
        }
    }
}

void DungeonBossBookButton::BookChanged() {
    if (!Battle().CanEnterBoss()) {
        game::DialogPort::Current().Toast(framework::TextManager::Get(
            "LimitedByDungeonFloor", game::CommonHeader::DungeonBoss().MinFloor.Value()));
        return;
    }
    // A tap during the cool-down is dropped without a message.
    if (Battle().BossRemainTIme() > 0) {
        return;
    }
    // The booking is the dungeon's: a boss stage clears it there.
    m_isBooked = !Battle().BossBooked;
    Battle().BossBooked = m_isBooked;
    SetLabel(framework::TextManager::Get(m_isBooked ? "Booked" : "CanBook"));
}

void DungeonBossBookButton::EnterBossBattle() {
    if (Collider) {
        Collider->SetEnabled(false);
    }
}

void DungeonBossBookButton::ExitBossBattle() {
    if (Collider) {
        Collider->SetEnabled(true);
    }
    // Clearing the latch lets the next Refresh without a cool-down write the ready label again,
    // and the copy read back from the model picks "Booked" or "CanBook" for it.
    m_bCanBook = false;
    m_isBooked = Battle().BossBooked;
}

void DungeonBossBookButton::ApplyTranslate() {
    // Only the ready label is written once; Refresh rewrites "NotOpened" and the countdown in each
    // step.
    if (m_bFloorExceed && Battle().BossRemainTIme() == 0) {
        SetLabel(framework::TextManager::Get(m_isBooked ? "Booked" : "CanBook"));
    }
}

}  // namespace screens
