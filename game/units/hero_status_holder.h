#pragma once

#include <functional>
#include <memory>

#include "framework/values/sec_value_int32.h"
#include "game/units/equippable_item.h"

namespace game {

class HeroStatus;

// What a hero object reads and changes of its saved status. The level fields are the saved
// status's own guarded numbers, so a level-up through the holder changes the record. Over an
// enemy copy (a tower row) the holder carries the row's ATT and HP levels and zeros of its own.
class HeroStatusHolder {
public:
    // Over a player's saved hero status (its reinforce level resolved first).
    static HeroStatusHolder Over(HeroStatus& status);
    // Over a tower row's levels: nothing opens, no equipment, no pet.
    static HeroStatusHolder OverTowerRow(framework::SecValueInt32& attLevel,
                                         framework::SecValueInt32& hpLevel);

    framework::SecValueInt32& ATTLevel() const { return *m_attLevel; }
    framework::SecValueInt32& ATTGemLevel() const { return *m_attGemLevel; }
    framework::SecValueInt32& HPLevel() const { return *m_hpLevel; }
    framework::SecValueInt32& HPGemLevel() const { return *m_hpGemLevel; }
    framework::SecValueInt32& ReinforceLevel() const { return *m_reinforceLevel; }

    bool IsOpened() const { return m_isOpened && m_isOpened(); }
    int32_t Evolution() const { return m_evolution->Value(); }
    void SetEvolution(int32_t step) { m_evolution->SetValue(step); }
    HeroEquipmentItem* Equipment() const { return m_getEquipment ? m_getEquipment() : nullptr; }
    void SetEquipment(HeroEquipmentItem* item) const;
    EquippableItem* Pet() const { return m_getPet ? m_getPet() : nullptr; }
    void SetPet(EquippableItem* pet) const;
    void Open() const;

private:
    struct OwnZeros {
        framework::SecValueInt32 ATTGemLevel;
        framework::SecValueInt32 HPGemLevel;
        framework::SecValueInt32 ReinforceLevel;
        framework::SecValueInt32 Evolution;
    };

    HeroStatusHolder() = default;

    framework::SecValueInt32* m_attLevel = nullptr;
    framework::SecValueInt32* m_attGemLevel = nullptr;
    framework::SecValueInt32* m_hpLevel = nullptr;
    framework::SecValueInt32* m_hpGemLevel = nullptr;
    framework::SecValueInt32* m_reinforceLevel = nullptr;
    framework::SecValueInt32* m_evolution = nullptr;
    std::shared_ptr<OwnZeros> m_zeros;
    std::function<void()> m_open;
    std::function<bool()> m_isOpened;
    std::function<HeroEquipmentItem*()> m_getEquipment;
    std::function<void(HeroEquipmentItem*)> m_setEquipment;
    std::function<EquippableItem*()> m_getPet;
    std::function<void(EquippableItem*)> m_setPet;
};

}  // namespace game
