/*
 * Turns the local heroes into a compact JSON text and reads such a text back. Gather collects the
 * raw numbers, Serialize sums them per tier and writes them out, and a HeroSerializer built from a
 * text answers questions about it. Writer and reader share the key tables and the hexadecimal
 * form, so a change on one side must be made on the other. Reading is lenient: bad numbers become
 * 0 or are dropped, and a missing text gives empty or default answers. The lists of opened heroes,
 * hero objects, petted heroes and levels are read on first use and then kept.
 */
#include "game/battle/common/hero_serializer.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "framework/request/json_writer.h"
#include "game/balance/balance_types.h"
#include "game/battle/store_upgrade_status.h"
#include "game/items/rune_deck.h"
#include "game/items/rune_status.h"
#include "game/units/captain_status.h"

namespace game {

namespace {

// The position is the tier slot, and kStatKeys below follows the order of AverageStats, so
// reordering either table would mislabel the values.
constexpr std::array<const char*, HeroSerializer::kTierCount> kTierKeys = {"c", "b", "a", "s", "ss"};
constexpr std::array<const char*, 6> kStatKeys = {"att", "hp", "dps", "lvr", "eqa", "eqh"};

// A 64-bit value as upper-case hexadecimal, a negative one as its 16-digit two's complement.
std::string Hex(int64_t value) {
    // The unsigned cast keeps a minus sign out of the text: 255 gives FF and -1 gives
    // FFFFFFFFFFFFFFFF, which FromHex turns back into -1.
    return fmt::format("{:X}", static_cast<uint64_t>(value));
}

// 0 for a text that is not such a number.
int64_t FromHex(const std::string& text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // is compared too: "1G" gives 0, not 1.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return 0;
    }
    return static_cast<int64_t>(value);
}

int64_t Dps(int64_t damage, double attackSpeed) {
    // Speed 0 gives infinity or, for 0 damage, NaN. The test below is a negation because NaN fails
    // both comparisons, and casting either value to an integer would be undefined.
    const double dps = static_cast<double>(damage) / attackSpeed;
    // A hero without an attack speed, or one beyond any number, adds nothing.
    if (!(dps > -9.2e18 && dps < 9.2e18)) {
        return 0;
    }
    return static_cast<int64_t>(dps);
}

void WriteArray(framework::JsonWriter& json, const char* key, const std::vector<int32_t>& values) {
    json.WritePropertyName(key);
    json.WriteStartArray();
    for (int32_t value : values) {
        json.WriteValue(value);
    }
    json.WriteEndArray();
}

bool IsHero(int64_t index) {
    return index >= 0 && index < HeroSerializer::kHeroCount;
}

HeroSummaryStat StatOf(Hero& hero) {
    hero.MakeStat(BattleStage::ChallengeTower);
    HeroSummaryStat stat;
    stat.tierSlot = hero.Tier();
    stat.damage = hero.Damage();
    stat.maxHp = hero.MaxHP();
    stat.attackSpeed = hero.AttackSpeed();
    if (const RuneDeck* deck = RuneStatus::Instance().GetDeck(hero.HeroIndex())) {
        stat.runeLevels = deck->SumOfRuneLevels();
    }
    if (const HeroEquipmentItem* equipment = hero.Status().Equipment()) {
        stat.equipment = std::pair<int64_t, int64_t>{equipment->ATTIncrease().Value(1000),
                                                     equipment->HPIncrease().Value(1000)};
    }
    return stat;
}

}  // namespace

HeroSummaryInput HeroSerializer::Gather() {
    HeroSummaryInput input;
    // The captain adds a stat but no entry in openedHeroes; its pet is kept as a flag that
    // Serialize turns into index 1000.
    if (const auto captain = Hero::MakeCaptainWithCurrentCostume()) {
        input.stats.push_back(StatOf(*captain));
        input.captainHasPet = captain->Status().Pet() != nullptr;
    }
    Hero::IterateOpenedHeros(std::function<bool(Hero&)>{}, [&input](const std::shared_ptr<Hero>& hero) {
        input.stats.push_back(StatOf(*hero));
        input.openedHeroes.push_back(hero->HeroIndex());
        if (hero->Evolution() == 1) {
            input.evolvedHeroes.push_back(hero->HeroIndex());
        }
        if (hero->Status().Pet() != nullptr) {
            input.pettedHeroes.push_back(hero->HeroIndex());
        }
    });
    input.captainCostume = CaptainStatus::Instance().CurrentCostume.Value();
    for (int32_t type = 0; type < HeroSummaryInput::kHeroTypes; ++type) {
        // A type without progress keeps its 0, so a level's position in the array still equals its
        // type.
        if (const StoreUpgradeProgress* progress = StoreUpgradeStatus::Instance().Get(type)) {
            input.heroBattleLevels[static_cast<size_t>(type)] = progress->Level.Value();
        }
    }
    return input;
}

std::string HeroSerializer::Serialize() {
    return Serialize(Gather());
}

std::string HeroSerializer::Serialize(const HeroSummaryInput& input) {
    std::array<AverageStats, kTierCount> sums{};
    std::array<int64_t, kTierCount> counts{};
    for (const HeroSummaryStat& hero : input.stats) {
        // The captain's own tier (100) counts with tier C.
        const size_t slot =
            static_cast<size_t>(hero.tierSlot >= 0 && hero.tierSlot < kTierCount ? hero.tierSlot : 0);
        AverageStats& sum = sums[slot];
        sum[0] += hero.damage;
        sum[1] += hero.maxHp;
        // Each hero's own quotient is summed. Two heroes with 100 damage at speeds 1 and 2 give
        // (100 + 50) / 2 = 75, not 100 / 1.5 = 66.
        sum[2] += Dps(hero.damage, hero.attackSpeed);
        sum[3] += hero.runeLevels;
        // A hero without equipment adds nothing here but still counts in the divisor, so increases
        // of 500 and none average 250.
        if (hero.equipment) {
            sum[4] += hero.equipment->first;
            sum[5] += hero.equipment->second;
        }
        ++counts[slot];
    }

    framework::JsonWriter json;
    json.WriteStartObject();
    for (size_t tier = 0; tier < sums.size(); ++tier) {
        // Leaves the tier out and keeps the averages below from dividing by zero; AverageStat
        // reads an absent tier as zeros.
        if (counts[tier] == 0) {
            continue;
        }
        json.WritePropertyName(kTierKeys[tier]);
        json.WriteStartObject();
        for (size_t stat = 0; stat < kStatKeys.size(); ++stat) {
            // The rune levels are the tier's total, every other stat its average.
            const int64_t value = stat == 3 ? sums[tier][stat] : sums[tier][stat] / counts[tier];
            json.WritePropertyName(kStatKeys[stat]);
            json.WriteValue(Hex(value));
        }
        json.WriteEndObject();
    }
    WriteArray(json, "heros", input.openedHeroes);
    WriteArray(json, "ev1", input.evolvedHeroes);
    json.WritePropertyName("cap");
    json.WriteValue(input.captainCostume);
    WriteArray(json, "hblevel",
               std::vector<int32_t>(input.heroBattleLevels.begin(), input.heroBattleLevels.end()));
    std::vector<int32_t> pets;
    // The captain goes first under 1000, which lies outside the ordinary hero indices 0 to 64.
    if (input.captainHasPet) {
        pets.push_back(kCaptainIndex);
    }
    pets.insert(pets.end(), input.pettedHeroes.begin(), input.pettedHeroes.end());
    WriteArray(json, "pet", pets);
    json.WriteEndObject();

    engine::Log::Info("Hero Serialize : {}", json.Text());
    return json.Text();
}

HeroSerializer::HeroSerializer(std::string_view text) {
    // An empty text leaves m_json null, so each reader has to test it before use.
    if (!text.empty()) {
        m_json = framework::ZrJson::ParseJson(text);
    }
}

bool HeroSerializer::HasData() const {
    return m_json != nullptr && m_json->size() > 0;
}

std::optional<HeroSerializer::AverageStats> HeroSerializer::AverageStat(int32_t tier) const {
    if (tier < 0 || tier >= kTierCount) {
        return std::nullopt;
    }
    AverageStats stats{};
    if (m_json == nullptr || !m_json->HasKey(kTierKeys[static_cast<size_t>(tier)])) {
        return stats;
    }
    const auto object = m_json->GetJson(kTierKeys[static_cast<size_t>(tier)]);
    if (object == nullptr) {
        return stats;
    }
    for (size_t stat = 0; stat < kStatKeys.size(); ++stat) {
        if (object->HasKey(kStatKeys[stat])) {
            stats[stat] = FromHex(object->GetString(kStatKeys[stat]));
        }
    }
    return stats;
}

// Keeps the order and the duplicates of the list; only entries that do not convert or lie outside
// the known indices are dropped.
std::vector<int32_t> HeroSerializer::ReadIndices(std::string_view key, bool withCaptain) const {
    std::vector<int32_t> indices;
    const auto list = m_json ? m_json->GetList(key) : nullptr;
    if (list == nullptr) {
        return indices;
    }
    for (const auto& value : *list) {
        // Read as 64 bits and narrowed only after the check: 4294967297 cut to 32 bits would pass
        // as hero 1.
        int64_t index = -1;
        try {
            index = framework::ZrJson::ToInt64(value);
        } catch (const framework::JsonConversionError&) {
            continue;
        }
        if (IsHero(index) || (withCaptain && index == kCaptainIndex)) {
            indices.push_back(static_cast<int32_t>(index));
        }
    }
    return indices;
}

int32_t HeroSerializer::HeroBattleLevel(int32_t type) {
    if (!m_heroBattleLevels) {
        // Filled even when there is no list, so that the lookup is not repeated on later calls.
        m_heroBattleLevels.emplace();
        const auto list = m_json ? m_json->GetList("hblevel") : nullptr;
        if (list != nullptr) {
            for (const auto& value : *list) {
                // Unlike in ReadIndices, an entry that does not convert stays as 0, because
                // dropping it would shift the levels after it to the wrong types. If the first
                // entry is bad and the second is 4, type 1 still gets 4.
                int32_t level = 0;
                try {
                    level = framework::ZrJson::ToInt32(value);
                } catch (const framework::JsonConversionError&) {
                }
                m_heroBattleLevels->push_back(level);
            }
        }
    }
    if (type < 0 || static_cast<size_t>(type) >= m_heroBattleLevels->size()) {
        return 0;
    }
    return (*m_heroBattleLevels)[static_cast<size_t>(type)];
}

int32_t HeroSerializer::GetEvolutionStep(int32_t heroIndex) const {
    // Read anew on each call, as this const method fills no cache.
    const std::vector<int32_t> evolved = ReadIndices("ev1", false);
    return std::find(evolved.begin(), evolved.end(), heroIndex) != evolved.end() ? 1 : 0;
}

const std::vector<int32_t>& HeroSerializer::GetHeroIndices() {
    if (!m_heroIndices) {
        m_heroIndices = ReadIndices("heros", false);
    }
    return *m_heroIndices;
}

const std::vector<std::shared_ptr<Hero>>& HeroSerializer::GetHeroList() {
    if (!m_heros) {
        m_heros.emplace();
        for (int32_t index : GetHeroIndices()) {
            // An index for which no hero is made is skipped, so positions here may differ from
            // those in GetHeroIndices.
            if (auto hero = Hero::MakeByIndex(index)) {
                m_heros->push_back(std::move(hero));
            }
        }
    }
    return *m_heros;
}

const std::vector<int32_t>& HeroSerializer::GetPettedHerosIndice() {
    if (!m_pettedHeroIndice) {
        m_pettedHeroIndice = ReadIndices("pet", true);
    }
    return *m_pettedHeroIndice;
}

bool HeroSerializer::IsPetted(int32_t heroIndex) {
    const auto& petted = GetPettedHerosIndice();
    return std::find(petted.begin(), petted.end(), heroIndex) != petted.end();
}

int32_t HeroSerializer::GetCaptainCostume() const {
    if (m_json == nullptr) {
        return -1;
    }
    int32_t costume = -1;
    try {
        costume = m_json->GetInt32("cap");
    } catch (const framework::JsonConversionError&) {
        return -1;
    }
    constexpr int32_t kCostumes = static_cast<int32_t>(CaptainCostumeTypes::NumberOfCostumes);
    return costume >= 0 && costume < kCostumes ? costume : -1;
}

}  // namespace game
