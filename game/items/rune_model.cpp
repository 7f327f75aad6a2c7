/*
 * Makes, combines, prices and describes runes with the help of two tables that are loaded on first
 * use and kept in one static object. Single and combined runes alike end up in Make(type, level),
 * which draws both ratios, adds the rune to RuneStatus and counts it. CombineRunes uses up its
 * runes before it makes new ones, so it checks the whole input first.
 */
#include "game/items/rune_model.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/text/language_free_text.h"
#include "game/balance/common_header.h"
#include "game/core/common_status.h"
#include "game/items/item_level_rewards.h"
#include "game/items/item_owners.h"
#include "game/items/item_texts.h"
#include "game/items/rune_data_file.h"
#include "game/items/rune_max_data_file.h"
#include "game/items/rune_status.h"

namespace game {

namespace {

// An empty loader stands for the packaged tables. Each pointer stays null until its table is first
// asked for.
struct Tables {
    framework::DataFile::Loader loader;
    std::unique_ptr<RuneDataFile> data;
    std::unique_ptr<RuneMaxDataFile> max;
};

Tables& Loaded() {
    static Tables tables;
    return tables;
}

// Builds the table with whatever loader is set at the first call. The reference holds only until
// the next UseTables, so don't store it.
RuneDataFile& DataFile() {
    Tables& tables = Loaded();
    if (!tables.data) {
        tables.data =
            tables.loader ? std::make_unique<RuneDataFile>(tables.loader) : std::make_unique<RuneDataFile>();
    }
    return *tables.data;
}

RuneMaxDataFile& MaxDataFile() {
    Tables& tables = Loaded();
    if (!tables.max) {
        tables.max = tables.loader ? std::make_unique<RuneMaxDataFile>(tables.loader)
                                   : std::make_unique<RuneMaxDataFile>();
    }
    return *tables.max;
}

// The effect labels, by RuneExtraAttribute.
std::array<framework::LanguageFreeText, NumberOfRuneEffects>& txtRuneEffects() {
    static std::array<framework::LanguageFreeText, NumberOfRuneEffects> labels{
        framework::LanguageFreeText("RuneEffectDM"), framework::LanguageFreeText("RuneEffectHP"),
        framework::LanguageFreeText("RuneEffectCR"), framework::LanguageFreeText("RuneEffectCP"),
        framework::LanguageFreeText("RuneEffectEV"), framework::LanguageFreeText("RuneEffectAS"),
        framework::LanguageFreeText("RuneEffectMS"), framework::LanguageFreeText("RuneEffectFR")};
    return labels;
}

// A missing row gives no ratio, which Make turns into no rune. A drawn 12340 becomes 12340 /
// 100000 = 0.1234.
std::optional<framework::SecValueRatio> Draw(const RuneDataRow* row) {
    if (row == nullptr) {
        return std::nullopt;
    }
    return framework::SecValueRatio(row->Range.RandomChoice(), RuneModel::AttributeDenominator);
}

}  // namespace

// Both tables are dropped so that the next use loads them again; a table already loaded would
// otherwise go on serving the old loader's data.
void RuneModel::UseTables(framework::DataFile::Loader loader) {
    Tables& tables = Loaded();
    tables.loader = std::move(loader);
    tables.data.reset();
    tables.max.reset();
}

int32_t RuneModel::MaxLevel() {
    return DataFile().Count();
}

bool RuneModel::HasMoreLevel(const Rune& rune) {
    // With 10 levels, 0..9, a rune of level 8 passes (9 < 10) and one of level 9 does not.
    return rune.Level() + 1 < MaxLevel();
}

ZrResource RuneModel::DisassemReward(int32_t level) {
    return DataFile().GetDisassemReward(level);
}

ZrResource RuneModel::SellReward(int32_t level) {
    return DataFile().GetSellReward(level);
}

ZrResource RuneModel::CombinePrice(int32_t level) {
    return DataFile().GetCombinePrice(level);
}

framework::SecValueDice RuneModel::CombineProbability(int32_t level) {
    return DataFile().GetLevelupProb(level);
}

ZrResource RuneModel::SellRewardOf(const std::vector<std::shared_ptr<Rune>>& runes) {
    // The game:: prefix is needed: inside the class the plain name finds only the one-argument
    // member, which hides the shared function.
    return game::SellRewardOf(runes, SellReward, CommonHeader::Rune().Lv1SellAmount.Value());
}

// Type 11 gives base 1 and extra 3, and types 0..7 share base 0. The range is not tested here;
// Make does that before it calls.
framework::ZrTuple<RuneBaseAttribute, RuneExtraAttribute> RuneModel::ToAttributes(int32_t type) {
    return {static_cast<RuneBaseAttribute>(type / 8), static_cast<RuneExtraAttribute>(type % 8)};
}

std::string RuneModel::SpriteName(RuneBaseAttribute base, RuneExtraAttribute extra) {
    // Indexed by RuneExtraAttribute, so the order matters. HP with the fifth entry gives
    // "ui_rune_hp_evade"; an extra outside the list adds nothing to the name.
    static constexpr std::array<const char*, NumberOfRuneEffects> extras{
        "att", "hp", "crirate", "cripower", "evade", "attspeed", "move", "visit"};
    std::string name = "ui_rune";
    if (base == RuneBaseAttribute::ATT) {
        name += "_att_";
    } else if (base == RuneBaseAttribute::HP) {
        name += "_hp_";
    }
    const auto item = static_cast<size_t>(extra);
    if (item < extras.size()) {
        name += extras[item];
    }
    return name;
}

std::string RuneModel::SpriteName(int32_t type) {
    const auto attributes = ToAttributes(type);
    return SpriteName(attributes.first, attributes.second);
}

std::string RuneModel::AttributeString(RuneBaseAttribute attr, const framework::SecValueRatio& ratio) {
    // Base attributes have no labels of their own and use that of the effect they feed.
    return AttributeString(EffectOf(attr), ratio);
}

std::string RuneModel::AttributeString(RuneExtraAttribute attr, const framework::SecValueRatio& ratio) {
    const auto item = static_cast<size_t>(attr);
    return item_texts::Increase(item < txtRuneEffects().size() ? txtRuneEffects()[item].Get() : std::string(),
                                ratio);
}

std::shared_ptr<Rune> RuneModel::Make() {
    return Make(0);
}

std::shared_ptr<Rune> RuneModel::Make(int32_t level) {
    return Make(engine::Random::Range(0, NumberOfRuneTypes), level);
}

std::shared_ptr<Rune> RuneModel::Make(int32_t type, int32_t level) {
    if (type < 0 || type >= NumberOfRuneTypes) {
        engine::Log::Error("No rune type {}", type);
        return nullptr;
    }
    const auto attributes = ToAttributes(type);
    // Both draws come before the id is taken and the inventory is touched, so a level missing from
    // the table changes nothing.
    std::optional<framework::SecValueRatio> base = Draw(DataFile().GetData(attributes.first, level));
    if (!base) {
        return nullptr;
    }
    std::optional<framework::SecValueRatio> extra = Draw(DataFile().GetData(attributes.second, level));
    if (!extra) {
        return nullptr;
    }
    auto rune = std::make_shared<Rune>(MakeUUID(), type, level, std::move(*base), std::move(*extra));
    // Only a rune the inventory took is counted as obtained and returned.
    if (!RuneStatus::Instance().AddRune(rune)) {
        return nullptr;
    }
    CommonStatus::Instance().RuneGet.Add(1);
    return rune;
}

std::optional<std::vector<std::shared_ptr<Rune>>> RuneModel::CombineRunes(
    const std::vector<std::shared_ptr<Rune>>& runes) {
    // The empty test must come first, as front() below needs an element. Seven runes are refused
    // as a whole (7 % 3 = 1) rather than combined in part.
    if (runes.empty() || runes.size() % 3 != 0) {
        return std::nullopt;
    }
    const int32_t level = runes.front()->Level();
    // One common level is what lets a single price and a single chance serve all groups. All
    // refusals happen before the first RemoveRune, so a refused call costs nothing.
    if (std::any_of(runes.begin(), runes.end(),
                    [level](const auto& rune) { return rune->Level() != level; }) ||
        !HasMoreLevel(*runes.front())) {
        return std::nullopt;
    }
    ZrResource price = CombinePrice(level);
    const framework::SecValueDice chance = CombineProbability(level);
    RuneStatus& status = RuneStatus::Instance();
    std::vector<std::shared_ptr<Rune>> made;
    // Six runes form the groups 0..2 and 3..5. Each rolls on its own, so from level 2 one group
    // may give a level 3 rune and the other a level 2 one.
    for (size_t group = 0; group < runes.size(); group += 3) {
        for (size_t i = group; i < group + 3; ++i) {
            // The three runes go before the new one is added, so the inventory need not hold all
            // four at once.
            status.RemoveRune(runes[i]);
        }
        const bool success = chance.Play();
        // A rune that could not be made is left out, so the result can hold fewer runes than there
        // were groups, and positions need not match group numbers.
        if (std::shared_ptr<Rune> rune = Make(success ? level + 1 : level)) {
            made.push_back(std::move(rune));
        }
        price.Consume();
        ItemOwners::Current().NotifyCombined(ItemKind::Rune);
        if (!success) {
            DataFile().GetFailedRewards(level).Earn();
        }
    }
    return made;
}

int32_t RuneModel::MakeUUID() {
    return RuneStatus::Instance().MakeUUID();
}

std::vector<std::shared_ptr<Rune>> RuneModel::GetSortedRunesForInventory() {
    // Works on a copy of the list, so the inventory keeps its own order; the runes themselves are
    // shared with it.
    std::vector<std::shared_ptr<Rune>> runes = RuneStatus::Instance().m_runes;
    // The comparison must stay strict: with >= two equal levels would each come before the other,
    // which std::stable_sort does not allow.
    std::stable_sort(runes.begin(), runes.end(),
                     [](const auto& left, const auto& right) { return left->Level() > right->Level(); });
    return runes;
}

// RuneEffects::Refresh asks this for each of its eight effects; the first call loads the cap
// table.
framework::SecValueRatio RuneModel::MaxRatio(int32_t heroIndex, RuneExtraAttribute attr) {
    return MaxDataFile().Get(heroIndex, attr);
}

}  // namespace game
