/*
 * Turns saved decoration levels and table values into effects on the dungeon fight. Update first
 * runs down the collection time, then passes each timed decoration through CheckAndDo, whose
 * action hits the installed battle and returns the next waiting time. Timers, need times and the
 * tap count are shared static state that Reset clears. Level lookups go through DecorationStatus,
 * and values come from a table that is loaded on first use.
 */
#include "game/town/dungeon_deco_model.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/resources.h"
#include "engine/text/format.h"
#include "game/balance/common_header.h"
#include "game/battle/battle_stage.h"
#include "game/battle/hero.h"
#include "game/ports/dungeon_view_port.h"
#include "game/town/decoration_model.h"
#include "game/town/decoration_status.h"

namespace game {
namespace {

// Progress reports a timer just for these types, so the list has to match the ones Update passes
// to CheckAndDo.
bool IsTimed(DungeonDecoTypes type) {
    switch (type) {
        case DungeonDecoTypes::Turret1:
        case DungeonDecoTypes::Turret2:
        case DungeonDecoTypes::Turret3:
        case DungeonDecoTypes::StunHammer:
        case DungeonDecoTypes::HealOne:
        case DungeonDecoTypes::AngelicBless:
        case DungeonDecoTypes::RescueAll:
            return true;
        default:
            return false;
    }
}

size_t Slot(DungeonDecoTypes type) {
    return static_cast<size_t>(ToInt(type));
}

int64_t CurrentCaptainDamage() {
    const std::shared_ptr<Hero> captain = Hero::MakeCaptainWithCurrentCostume();
    if (!captain) {
        return 0;
    }
    // The hero is freshly built, so its stats have to be made for the dungeon stage before the
    // damage can be read.
    captain->MakeStat(BattleStage::Dungeon);
    return captain->Stat() != nullptr ? captain->Stat()->Damage() : 0;
}

}  // namespace

std::function<int64_t()> DungeonDecoModel::CaptainDamage = CurrentCaptainDamage;

void DungeonDecoModel::PrepareData() {
    PrepareData([](const std::string& path) { return engine::Resources::Load(path); });
}

void DungeonDecoModel::PrepareData(framework::DataFile::Loader loader) {
    // Replacing the table destroys the old one, and row pointers taken from it end with it.
    s_data = std::make_unique<DungeonDecoDataFile>(std::move(loader));
    s_data->ReadAll();
}

DungeonDecoDataFile& DungeonDecoModel::DungeonDecoData() {
    if (!s_data) {
        PrepareData();
    }
    return *s_data;
}

std::unique_ptr<game::Upgradable> DungeonDecoModel::Upgradable(DungeonDecoTypes type) {
    framework::SecValueInt32* level = DecorationStatus::DungeonDecoLevel(ToInt(type));
    if (level == nullptr) {
        return nullptr;
    }
    const int32_t index = ToInt(type);
    auto pair = [index](int32_t at) -> std::optional<game::Upgradable::SinglePair> {
        const DungeonDecoDataRow* row = DungeonDecoData().GetData(at, index);
        // A value of -1 marks a level this type does not have, so it is reported as missing just
        // like a row beyond the table.
        if (row == nullptr || row->Value.Value() == -1) {
            return std::nullopt;
        }
        return game::Upgradable::SinglePair(row->Value.Value(), row->Price.Clone());
    };
    auto upgradable = std::make_unique<game::Upgradable>(*level, pair, DungeonDecoData().Length());
    upgradable->SetRatio(EffectRatioBase);
    return upgradable;
}

// Answers -1 both for a type without a saved level and for a level without a table entry, so
// callers have one value to test.
int32_t DungeonDecoModel::Value(DungeonDecoTypes type) {
    const framework::SecValueInt32* level = DecorationStatus::DungeonDecoLevel(ToInt(type));
    if (level == nullptr) {
        return -1;
    }
    const DungeonDecoDataRow* row = DungeonDecoData().GetData(level->Value(), ToInt(type));
    return row != nullptr ? row->Value.Value() : -1;
}

bool DungeonDecoModel::IsOpened(DungeonDecoTypes type) {
    if (type == DungeonDecoTypes::SoulShrine) {
        return DecorationStatus::HasAutoCollect();
    }
    const framework::SecValueInt32* level = DecorationStatus::DungeonDecoLevel(ToInt(type));
    // Level 0 counts as closed whatever the table holds for it.
    return level != nullptr && level->Value() > 0 && Value(type) != -1;
}

framework::SecValueRatio DungeonDecoModel::EffectRatio(DungeonDecoTypes type) {
    // The floor of 0 turns the -1 of a missing value into no effect. A table value of 25000
    // becomes 25000/100000, a quarter.
    return framework::SecValueRatio(std::max(Value(type), 0), EffectRatioBase);
}

float DungeonDecoModel::Progress(DungeonDecoTypes type) {
    if (!IsTimed(type) || !IsOpened(type)) {
        return 0.0f;
    }
    // With 3 seconds left of 12 this is 0.25. Before the first action both numbers are 0 and the
    // division gives NaN, which needs its own test because clamp would pass it through.
    const float progress = DungeonDecoTimers[Slot(type)].Value() / DungeonDecoNeedTimes[Slot(type)];
    return std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
}

// The three turrets share picture 1, so later types move down by two: type 4 uses deco_dungeon_2
// and type 13 uses deco_dungeon_11.
std::string DungeonDecoModel::SpriteName(DungeonDecoTypes type) {
    const int32_t index = ToInt(type);
    if (index == 0) {
        return "deco_dungeon_0";
    }
    if (index <= 3) {
        return "deco_dungeon_1";
    }
    return engine::Format("deco_dungeon_{0}", index - 2);
}

void DungeonDecoModel::TouchGold() {
    if (!IsOpened(DungeonDecoTypes::GoldFountain)) {
        return;
    }
    // The new count is compared before it is stored, so with a limit of 10 the tenth tap pays and
    // puts the count back to 0. Taps while the fountain is closed leave the count alone.
    int32_t count = TouchGoldCount.Value() + 1;
    if (count >= CommonHeader::Decoration().DungeonDecoTouchGold.Value()) {
        const double gold = EffectRatio(DungeonDecoTypes::GoldFountain)
                                .Get(DecorationModel::Instance().Links().CurrentTouchGold());
        // The cast drops any fraction of gold: a share of 0.25 of 1010 pays 252.
        ZrResource(ZrResourceTypes::Gold, static_cast<int64_t>(gold)).Earn();
        count = 0;
    }
    TouchGoldCount.SetValue(count);
}

// Counts one decoration down and fires its action at 0. A closed decoration keeps its timer where
// it stands.
void DungeonDecoModel::CheckAndDo(DungeonDecoTypes type, float delta, const std::function<float()>& action) {
    if (!IsOpened(type)) {
        return;
    }
    float timer = DungeonDecoTimers[Slot(type)].Value() - delta;
    if (timer <= 0.0f) {
        // The action's result becomes the whole new timer and overshoot is not carried over: 0.1
        // left, a delta of 0.5 and a result of 12 fire once and restart at 12. The same number is
        // kept as need time so that Progress has its full length.
        timer = action();
        DungeonDecoNeedTimes[Slot(type)] = timer;
    }
    DungeonDecoTimers[Slot(type)].SetValue(timer);
}

void DungeonDecoModel::Update(float delta) {
    if (!IsActive) {
        return;
    }
    DecorationStatus::Tick(delta);
    const CommonHeader_Decoration& constants = CommonHeader::Decoration();
    // Cleared on each update so that a changed costume or stat shows in the next shot, while
    // turrets firing in the same update share one costly hero build.
    s_captainDamageCache = 0;
    for (DungeonDecoTypes turret :
         {DungeonDecoTypes::Turret1, DungeonDecoTypes::Turret2, DungeonDecoTypes::Turret3}) {
        CheckAndDo(turret, delta, [turret, &constants] {
            // CaptainDamage can be replaced, also by an empty function, which would throw when
            // called; the damage then stays 0.
            if (s_captainDamageCache == 0 && CaptainDamage) {
                s_captainDamageCache = CaptainDamage();
            }
            const int64_t damage = EffectRatio(turret).Get(s_captainDamageCache);
            if (s_battle != nullptr) {
                s_battle->AttackMonster(damage);
            }
            return static_cast<float>(constants.TurretTimer.Value());
        });
    }
    CheckAndDo(DungeonDecoTypes::StunHammer, delta, [&constants] {
        // The table value is in milliseconds: 1500 stuns for 1.5 seconds. The effect is shown even
        // with no battle installed.
        const double seconds = Value(DungeonDecoTypes::StunHammer) / 1000.0;
        DungeonViewPort::Current().ShowStunEffect(seconds);
        if (s_battle != nullptr) {
            s_battle->SetMonsterStun(seconds);
        }
        return static_cast<float>(constants.StunHamerTimer.Value());
    });
    CheckAndDo(DungeonDecoTypes::HealOne, delta, [] {
        if (s_battle != nullptr) {
            s_battle->HealOneHero();
        }
        // Here the table value sets the pause between heals, not their strength: 8000 means one
        // every 8 seconds. A new level therefore counts from the next heal on, as the running
        // timer is not shortened.
        return static_cast<float>(Value(DungeonDecoTypes::HealOne)) / 1000.0f;
    });
    CheckAndDo(DungeonDecoTypes::AngelicBless, delta, [&constants] {
        if (s_battle != nullptr) {
            s_battle->MonsterHPRateAttack(EffectRatio(DungeonDecoTypes::AngelicBless));
        }
        return static_cast<float>(constants.AngelicPowerTimer.Value());
    });
    CheckAndDo(DungeonDecoTypes::RescueAll, delta, [&constants] {
        if (s_battle != nullptr) {
            s_battle->RescueAllHeros(EffectRatio(DungeonDecoTypes::RescueAll));
        }
        return static_cast<float>(constants.RescuAllTimer.Value());
    });
}

// The installed battle and the loaded table stay as they are.
void DungeonDecoModel::Reset() {
    for (framework::SecValueFloat& timer : DungeonDecoTimers) {
        timer.SetValue(0.0f);
    }
    DungeonDecoNeedTimes.fill(0.0f);
    TouchGoldCount.SetValue(0);
    IsActive = true;
}

}  // namespace game
