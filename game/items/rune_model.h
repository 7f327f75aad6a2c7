#pragma once
// The rune rules: making runes, the id pool, combining three runes into one, the sell,
// disassemble and combine amounts of a level, the inventory order, sprite names and attribute
// texts, and the per-hero caps of the rune effects. The rune table and the cap table are read
// when the rules are first used.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/containers/zr_tuple.h"
#include "framework/data/data_file.h"
#include "framework/values/sec_value_dice.h"
#include "framework/values/sec_value_ratio.h"
#include "game/core/zr_resource.h"
#include "game/items/rune.h"
#include "game/items/rune_attributes.h"

namespace game {

class RuneModel {
public:
    static constexpr int32_t NumberOfRuneTypes = static_cast<int32_t>(RuneType::End);
    // Range values of the rune table are over this.
    static constexpr int32_t AttributeDenominator = 100000;

    // The number of levels of the rune table; levels run 0 .. MaxLevel() - 1.
    static int32_t MaxLevel();
    static bool HasMoreLevel(const Rune& rune);

    static ZrResource DisassemReward(int32_t level);
    static ZrResource SellReward(int32_t level);
    static ZrResource CombinePrice(int32_t level);
    static framework::SecValueDice CombineProbability(int32_t level);
    // What one sale of these runes earns: each rune above level 0 its level's sell reward; the
    // level-0 runes one soul stone per full group of the balance's sell amount, the rest nothing.
    static ZrResource SellRewardOf(const std::vector<std::shared_ptr<Rune>>& runes);

    // (type / 8, type mod 8).
    static framework::ZrTuple<RuneBaseAttribute, RuneExtraAttribute> ToAttributes(int32_t type);
    static std::string SpriteName(RuneBaseAttribute base, RuneExtraAttribute extra);
    static std::string SpriteName(int32_t type);
    // The attribute's label, then " +12.34%" for 0.1234.
    static std::string AttributeString(RuneBaseAttribute attr, const framework::SecValueRatio& ratio);
    static std::string AttributeString(RuneExtraAttribute attr, const framework::SecValueRatio& ratio);

    // Each makes a rune (a random type for the first two), adds it to the inventory, counts it
    // as obtained and gives it. A type outside 0..15 or a level the table does not hold makes
    // nothing, logs an error and gives none.
    static std::shared_ptr<Rune> Make();
    static std::shared_ptr<Rune> Make(int32_t level);
    static std::shared_ptr<Rune> Make(int32_t type, int32_t level);

    // Combines each group of three consecutive runes into one new rune: one level up when the
    // level's chance wins, else of the same level (a new random type either way), paying the
    // level's price per group and earning the failed-combine reward on a failure. Refuses (none,
    // nothing changed) an empty list, a length that is not a multiple of 3, mixed levels, or a
    // level without a next one. The price is not tested here: the caller tests it beforehand.
    static std::optional<std::vector<std::shared_ptr<Rune>>> CombineRunes(
        const std::vector<std::shared_ptr<Rune>>& runes);

    static int32_t MakeUUID();

    // All runes held, highest level first; equal levels keep their inventory order.
    static std::vector<std::shared_ptr<Rune>> GetSortedRunesForInventory();

    // The cap of an effect for a hero index (the captain's for 1000).
    static framework::SecValueRatio MaxRatio(int32_t heroIndex, RuneExtraAttribute attr);

    // Reads both tables through the loader from now on (the packaged tables when none).
    static void UseTables(framework::DataFile::Loader loader = nullptr);
};

}  // namespace game
