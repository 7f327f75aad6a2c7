/*
 * Works out what the dungeon earns over a stretch of time between Start and Finished. Soul stones
 * drop along the way in AddTime, while gold and the drops of estimated kills are paid in one go by
 * Finished. The totals stay readable after Finished, until Reset or the next Start clears them.
 */
#include "game/battle/dungeon/dungeon_hide_reward_model.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "framework/values/sec_value_dice.h"
#include "game/balance/common_header.h"
#include "game/battle/dungeon/dungeon_battle_policy_repeat.h"
#include "game/core/zr_resource.h"
#include "game/ports/battle_effect_port.h"
#include "game/skills/hero_fragment_drop_model.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/unit_model.h"

namespace game {
namespace {

bool SoulsBelowMaximum() {
    return !BattleEffectPort::Current().SoulDropMaxExceeded();
}

// The holy shrine's extra soul stone: its effect is the chance, as a fraction.
bool HolyShrineExtraSoul() {
    if (!DungeonDecoModel::IsOpened(DungeonDecoTypes::HolyShrine)) {
        return false;
    }
    const framework::SecValueRatio effect = DungeonDecoModel::EffectRatio(DungeonDecoTypes::HolyShrine);
    // Guards the division below; an effect of 15/100 becomes a chance of 15 percent.
    if (effect.Denominator() <= 0) {
        return false;
    }
    return framework::SecValueDice::Test(100.0f * static_cast<float>(effect.Numerator()) /
                                         static_cast<float>(effect.Denominator()));
}

}  // namespace

void DungeonHideRewardModel::Reset() {
    IsActivated = false;
    TotalSpendTime = 0.0;
    StopWatchForSoul = 0.0;
    NeedSoulCheck = false;
    HasReward = false;
    Gold.SetValue(0);
    Soul.SetValue(0);
    Pieces.SetValue(0);
    TowerKey.SetValue(0);
    RaidTicket.SetValue(0);
}

void DungeonHideRewardModel::Start() {
    Reset();
    IsActivated = true;
    // Refreshes the gold rate that Finished later multiplies by the time.
    UnitModel::Instance().CalcGoldEarnPerSecond();
    StopWatchForSoul = SoulDropInitialTime;
    NeedSoulCheck = SoulsBelowMaximum();
}

void DungeonHideRewardModel::AddTime(double deltaTime) {
    if (!IsActivated) {
        return;
    }
    TotalSpendTime += deltaTime;
    // The total time keeps growing when soul checks are off, since gold and kills depend on it.
    if (!NeedSoulCheck) {
        return;
    }
    StopWatchForSoul -= deltaTime;
    if (StopWatchForSoul <= 0.0) {
        TrySoulDrop();
    }
}

void DungeonHideRewardModel::TrySoulDrop() {
    // A failed roll waits SoulDropRetryTime, a drop the full SoulDropInitialTime. Either way the
    // stopwatch is set anew, so one AddTime call makes at most one attempt, however long its step.
    if (!CommonHeader::Dungeon().SoulDropRate.Play()) {
        StopWatchForSoul = SoulDropRetryTime;
        return;
    }
    BattleEffectPort& effects = BattleEffectPort::Current();
    if (HolyShrineExtraSoul()) {
        effects.DropSoul(nullptr);
        Soul.Add(1);
    }
    effects.DropSoul(nullptr);
    Soul.Add(1);
    StopWatchForSoul = SoulDropInitialTime;
    // Asked again after the drop; once the maximum is exceeded, no further soul is tried until the
    // next Start.
    NeedSoulCheck = SoulsBelowMaximum();
    engine::Log::Info("SoulStone Drop!");
}

void DungeonHideRewardModel::Finished() {
    if (!IsActivated) {
        // Finished clears the flag, so a second call pays nothing and leaves the totals alone.
        return;
    }
    IsActivated = false;
    const double time = PaidTime(TotalSpendTime);
    if (time > 0.0) {
        // The fraction is cut: 90.5 s at 3 gold per second pays 271.
        const auto gold = static_cast<int64_t>(time * static_cast<double>(UnitModel::GoldEarnPerSecond()));
        Gold.SetValue(gold);
        if (gold != 0) {
            ZrResource::Earn(ZrResourceTypes::Gold, gold);
        }
        PayKills(KillsOf(time));
    }
    // Set outside the time check, because souls dropped during a stretch too short to be paid
    // still count.
    HasReward = Gold.Value() > 0 || Soul.Value() > 0 || Pieces.Value() > 0 || TowerKey.Value() > 0 ||
                RaidTicket.Value() > 0;
}

double DungeonHideRewardModel::PaidTime(double hiddenTime) {
    // Written as a negation so that a NaN time also pays nothing.
    if (!(hiddenTime >= MinimumPaidTime)) {
        return 0.0;
    }
    return std::min(hiddenTime, static_cast<double>(MaxSpendTimeInMinutes) * 60.0);
}

int64_t DungeonHideRewardModel::KillsOf(double paidTime) {
    // Only whole kills count: if a kill took 4 s, 11 s would give 2.
    return static_cast<int64_t>(std::floor(paidTime / ExpectdMonsterKillTime));
}

void DungeonHideRewardModel::PayKills(int64_t kills) {
    // Each kill makes its own rolls. The piece is independent of the rest, but a ticket is tried
    // only when no key dropped, so one kill never gives both.
    for (int64_t kill = 0; kill < kills; ++kill) {
        if (std::optional<ZrResource> piece = HeroPieceDropModel::GetDropHeroPiece(true, true)) {
            ZrResource earned = piece->Clone();
            earned.Earn();
            Pieces.Add(static_cast<int32_t>(earned.Amount()));
        }
        if (DungeonBattlePolicyRepeat::TestTowerKeyDrop()) {
            ZrResource key = CommonHeader::Tower().KeyDropAmount();
            key.Earn();
            TowerKey.Add(static_cast<int32_t>(key.Amount()));
        } else if (DungeonBattlePolicyRepeat::TestRaidTicketDrop()) {
            ZrResource ticket = CommonHeader::Raid().TicketDropAmount();
            ticket.Earn();
            RaidTicket.Add(static_cast<int32_t>(ticket.Amount()));
        }
    }
}

}  // namespace game
