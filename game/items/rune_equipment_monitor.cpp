/*
 * Keeps the marks in one static object shared by all callers and answers the notices from it.
 * CheckRunes updates the rune marks one deck at a time, while the equipment and pet marks are
 * plain flags. Whether an unworn rune is held is not a mark: the rune queries ask RuneStatus on
 * each call, so taking off or gaining a rune can change their answer without any deck being
 * checked again.
 */
#include "game/items/rune_equipment_monitor.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/items/item_owners.h"
#include "game/items/rune_deck.h"
#include "game/items/rune_status.h"

namespace game {

namespace {
// Guards the array indexes below. The captain's tier, 100, fails it as well.
bool IsTier(int32_t tier) {
    return tier >= 0 && tier < RuneEquipmentMonitor::NumberOfTiers;
}
}  // namespace

RuneEquipmentMonitor::Marks& RuneEquipmentMonitor::State() {
    static Marks marks;
    return marks;
}

// Assigns in place, so a reference handed out earlier by CanEquipEquipmentHeroExist or
// CanEquipPetHeroExist stays valid and then reads false.
void RuneEquipmentMonitor::Clear() {
    State() = Marks{};
}

void RuneEquipmentMonitor::CheckRunes(int32_t heroIndex, int32_t tier, const RuneDeck& deck) {
    Marks& marks = State();
    // This must come before the IsTier test, which would reject the captain. With a single
    // captain, one bool that is overwritten on each check is enough.
    if (tier == ItemOwners::CaptainTier) {
        marks.captainHasNoRune = deck.HasEmptyRuneSlot();
        return;
    }
    if (!IsTier(tier)) {
        engine::Log::Error("Rune marks: hero {} has no tier {}", heroIndex, tier);
        return;
    }
    auto listed = marks.runeHeros.find(heroIndex);
    const bool empty = deck.HasEmptyRuneSlot();
    // Only a change counts: a listed hero who still has an empty slot, or an unlisted one without
    // any, alters nothing, so repeated checks don't inflate the count. With two listed heroes in
    // tier 2 the count is 2; when one fills its deck it drops to 1 and the tier stays marked.
    if (listed != marks.runeHeros.end() && !empty) {
        // Lowers the counter of the tier stored at listing time, as that is the one that was
        // raised, whatever tier is passed now. It has to be read before the erase invalidates the
        // iterator.
        --marks.noRuneHeroExist[static_cast<size_t>(listed->second)];
        marks.runeHeros.erase(listed);
    } else if (listed == marks.runeHeros.end() && empty) {
        marks.runeHeros.emplace(heroIndex, tier);
        ++marks.noRuneHeroExist[static_cast<size_t>(tier)];
    }
}

bool RuneEquipmentMonitor::HoldsUnwornRune() {
    const auto& runes = RuneStatus::Instance().m_runes;
    return std::any_of(runes.begin(), runes.end(), [](const auto& rune) { return !rune->Equipped(); });
}

bool RuneEquipmentMonitor::HasNoRuneHeros() {
    if (!HoldsUnwornRune()) {
        return false;
    }
    const Marks& marks = State();
    return marks.captainHasNoRune || std::any_of(marks.noRuneHeroExist.begin(), marks.noRuneHeroExist.end(),
                                                 [](int32_t count) { return count > 0; });
}

RuneEquipmentMonitor::TierFlags RuneEquipmentMonitor::GetNoRuneHeroTiers() {
    TierFlags tiers{};
    if (!HoldsUnwornRune()) {
        return tiers;
    }
    for (size_t tier = 0; tier < tiers.size(); ++tier) {
        tiers[tier] = State().noRuneHeroExist[tier] > 0;
    }
    return tiers;
}

bool RuneEquipmentMonitor::HasCanEquipEquipmentHeros() {
    const Marks& marks = State();
    return marks.captainCanEquipEquipment ||
           std::any_of(marks.canEquipEquipmentHeroExist.begin(), marks.canEquipEquipmentHeroExist.end(),
                       [](bool on) { return on; });
}

bool RuneEquipmentMonitor::HasCanEquipPetHeros() {
    const Marks& marks = State();
    return marks.captainCanEquipPet ||
           std::any_of(marks.canEquipPetHeroExist.begin(), marks.canEquipPetHeroExist.end(),
                       [](bool on) { return on; });
}

bool RuneEquipmentMonitor::HasAnyNoti() {
    return HasCanEquipEquipmentHeros() || HasNoRuneHeros() || HasCanEquipPetHeros();
}

bool RuneEquipmentMonitor::CaptainCanEquipEquipment() {
    return State().captainCanEquipEquipment;
}

void RuneEquipmentMonitor::SetCaptainCanEquipEquipment(bool on) {
    State().captainCanEquipEquipment = on;
}

const RuneEquipmentMonitor::TierFlags& RuneEquipmentMonitor::CanEquipEquipmentHeroExist() {
    return State().canEquipEquipmentHeroExist;
}

void RuneEquipmentMonitor::SetCanEquipEquipmentHeroExist(int32_t tier, bool on) {
    // A tier outside 0..4 is ignored without a log, the captain's included; that mark has its own
    // setter.
    if (IsTier(tier)) {
        State().canEquipEquipmentHeroExist[static_cast<size_t>(tier)] = on;
    }
}

bool RuneEquipmentMonitor::CaptainCanEquipPet() {
    return State().captainCanEquipPet;
}

void RuneEquipmentMonitor::SetCaptainCanEquipPet(bool on) {
    State().captainCanEquipPet = on;
}

const RuneEquipmentMonitor::TierFlags& RuneEquipmentMonitor::CanEquipPetHeroExist() {
    return State().canEquipPetHeroExist;
}

void RuneEquipmentMonitor::SetCanEquipPetHeroExist(int32_t tier, bool on) {
    if (IsTier(tier)) {
        State().canEquipPetHeroExist[static_cast<size_t>(tier)] = on;
    }
}

}  // namespace game
