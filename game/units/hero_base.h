#pragma once

#include <cstdint>
#include <memory>

#include "game/balance/balance_types.h"
#include "game/balance/hero_skin.h"
#include "game/core/upgradable.h"
#include "game/core/zr_resource.h"
#include "game/units/hero_data_row.h"
#include "game/units/hero_status_holder.h"
#include "game/units/reinforce_upgradable.h"

namespace game {

// One hero or the captain as the hero stores, the stats and production see it: its table row,
// a holder over its saved status, its identity and its level lines. The hero unit of the battles
// builds on it. The row belongs to the unit model and outlives every hero object.
class HeroBase {
public:
    HeroBase(const HeroDataRow& data, HeroStatusHolder status);
    virtual ~HeroBase() = default;

    // The hero of a type and tier over its saved status (type Captain: the captain in its current
    // costume); none for a pair the tables or the stores do not have.
    static std::shared_ptr<HeroBase> Make(int32_t type, int32_t tier);

    const HeroDataRow& Data() const { return *m_data; }
    HeroStatusHolder& Status() { return m_status; }
    const HeroStatusHolder& Status() const { return m_status; }

    int32_t Type() const { return m_data->Type; }
    int32_t Tier() const { return m_data->Tier; }
    int32_t HeroIndex() const { return m_data->Index; }
    bool IsCaptain() const;
    int32_t AttackType() const { return m_data->AttackType; }
    int32_t DamageType() const { return m_data->DamageType; }
    ZrResourceTypes PieceType() const { return ZrResource::PieceType(Type(), Tier()); }
    int32_t Evolution() const { return m_status.Evolution(); }
    const HeroSkin& Skin() const { return m_data->GetSkin(Evolution()); }
    bool IsSameHero(const HeroBase& other) const { return Type() == other.Type() && Tier() == other.Tier(); }
    // The row's generation time at the status's reinforce level, in milliseconds.
    framework::SecValueInt32Range GenTime() const {
        return m_data->GenTime(m_status.ReinforceLevel().Value());
    }

    // Damage and HP before any bonus: the row's line at the status's level, doubled at
    // evolution step 1.
    int64_t PureDamage() const;
    int64_t PureHP() const;

    // Level lines over the status's levels; each read makes a new line.
    std::unique_ptr<Upgradable> ATTUpgradable();
    std::unique_ptr<Upgradable> ATTSoulUpgradable();
    std::unique_ptr<Upgradable> HPUpgradable();
    std::unique_ptr<Upgradable> HPSoulUpgradable();
    std::unique_ptr<game::ReinforceUpgradable> ReinforceUpgradable();

    // The gold the hero earns each time it sets out from the village to the dungeon.
    ZrResource Profit() const;

    // The active skill running now; ActiveEnd when none.
    HeroSkillType ActivatedSkill = HeroSkillType::ActiveEnd;

private:
    const HeroDataRow* m_data;
    HeroStatusHolder m_status;
};

}  // namespace game
