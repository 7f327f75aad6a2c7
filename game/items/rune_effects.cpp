/*
 * Adds up what the runes of one deck give, one ratio per RuneExtraAttribute, and cuts each sum to
 * the cap of the deck's hero. The sums are a snapshot taken by the constructor: after the deck
 * changes, the getters give the old values until Refresh runs again.
 */
#include "game/items/rune_effects.h"

#include "engine/core/log.h"
#include "game/items/rune.h"
#include "game/items/rune_deck.h"
#include "game/items/rune_model.h"

namespace game {

namespace {
using framework::SecValueRatio;

std::array<SecValueRatio, NumberOfRuneEffects> Zeros() {
    return {SecValueRatio::Identity(), SecValueRatio::Identity(), SecValueRatio::Identity(),
            SecValueRatio::Identity(), SecValueRatio::Identity(), SecValueRatio::Identity(),
            SecValueRatio::Identity(), SecValueRatio::Identity()};
}
}  // namespace

RuneEffects::RuneEffects(const RuneDeck* deck) : m_effects(Zeros()), m_deck(deck) {
    Refresh();
}

RuneEffects RuneEffects::MakeEmpty() {
    return RuneEffects(nullptr);
}

// An attribute outside the eight is logged and falls back to item 0, so Ratio and IsMax then
// answer for the first effect.
size_t RuneEffects::Item(RuneExtraAttribute attr) {
    const auto item = static_cast<size_t>(attr);
    if (item >= static_cast<size_t>(NumberOfRuneEffects)) {
        engine::Log::Error("No rune effect {}", static_cast<int32_t>(attr));
        return 0;
    }
    return item;
}

const framework::SecValueRatio& RuneEffects::Ratio(RuneExtraAttribute attr) const {
    return m_effects[Item(attr)];
}

bool RuneEffects::IsMax(RuneExtraAttribute attr) const {
    return m_maxAchieved[Item(attr)];
}

void RuneEffects::Refresh() {
    if (m_deck == nullptr) {
        return;
    }
    // Add accumulates, so without this reset a second Refresh would count each rune twice.
    m_effects = Zeros();
    m_maxAchieved.fill(false);
    for (int32_t slot = 0; slot < RuneDeck::NumberOfAllSlots; ++slot) {
        const std::shared_ptr<Rune> rune = m_deck->GetRune(slot);
        if (!rune) {
            continue;
        }
        m_effects[Item(EffectOf(rune->BaseAttributeType()))].Add(rune->BaseAttribute());
        m_effects[Item(rune->ExtraAttributeType())].Add(rune->ExtraAttribute());
    }
    // Caps wait until the whole deck is summed: with a cap of 0.5, runes of 0.3 and 0.4 give 0.7,
    // which is cut to 0.5 and flagged, though neither rune exceeds the cap alone.
    for (int32_t item = 0; item < NumberOfRuneEffects; ++item) {
        const auto attr = static_cast<RuneExtraAttribute>(item);
        const SecValueRatio cap = RuneModel::MaxRatio(m_deck->HeroIndex(), attr);
        SecValueRatio& effect = m_effects[static_cast<size_t>(item)];
        if (effect.IsGraterThan(cap)) {
            effect = cap.Clone();
            m_maxAchieved[static_cast<size_t>(item)] = true;
        }
    }
}

}  // namespace game
