/*
 * Turns the player record and the gathered facts into one labelled text. Build fixes the order of
 * the lines and hands the formatting to small helpers, some local and some public so that they can
 * be called on their own. Nothing is cached: each call reads the record's current values. Two of
 * the lines appear only when their counter is above zero.
 */
#include "game/session/status_summary.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "engine/text/format.h"

namespace game {

namespace {

using framework::SummaryLines;

// Indexed by tier, so the order must match the per-tier arrays in the facts and the record.
constexpr std::array<const char*, StatusSummaryFacts::kTiers> kTierNames = {"C", "B", "A", "S", "SS"};

std::string Bool(bool value) {
    return value ? "True" : "False";
}

std::string GetCombine(int64_t got, int64_t combined) {
    return fmt::format("`Get`:{} `Combine`:{}", got, combined);
}

// Unwraps the record's counters into plain integers of the same length and order, which CountList
// then formats.
template <size_t N>
std::string Counts(const std::array<CommonStatusData::Int32, N>& counts) {
    std::array<int32_t, N> values{};
    for (size_t i = 0; i < N; ++i) {
        values[i] = counts[i].Value();
    }
    return SummaryLines::CountList(values);
}

// A missing ledger throws, so Build yields no summary at all rather than one with a resource left
// out.
std::string Resource(CommonStatus& record, ZrResourceTypes type, int64_t ads) {
    const auto* ledger = record.GetTargetResource(type);
    if (ledger == nullptr) {
        throw std::logic_error("the player record has no ledger for a summary resource");
    }
    return SummaryLines::Resource(*ledger, ads);
}

// Formats losses as well as wins. Counts of 3, 0, 1, 0, 0 give "C:3,B:0,A:1,S:0,SS:0".
std::string WinsPerTier(const std::array<CommonStatusData::Int32, StatusSummaryFacts::kTiers>& counts) {
    std::string text;
    for (size_t i = 0; i < counts.size(); ++i) {
        text += fmt::format("{}{}:{}", i == 0 ? "" : ",", kTierNames[i], counts[i].Value());
    }
    return text;
}

}  // namespace

// Levels are stored from zero and shown from one. A hero without an item adds nothing to the sum
// but still counts in the divisor: levels 4, -1 and 0 give (5 + 0 + 1) / 3 = 2.00.
std::string StatusSummary::EquipLevel(const std::vector<int32_t>& equippedItemLevels) {
    float sum = 0.0f;
    for (int32_t level : equippedItemLevels) {
        sum += level >= 0 ? static_cast<float>(level + 1) : 0.0f;
    }
    return SummaryLines::Decimal2(sum / static_cast<float>(equippedItemLevels.size()));
}

// The average runs over all opened slots, empty ones included, and N tells how many are filled.
// Levels 2, -1, 0 and -1 sum to 3 + 1 = 4 over four slots, so the average is 1.00 and N is 2. With
// no slots the average is set to NaN explicitly instead of dividing by zero.
std::string StatusSummary::RuneLevel(const std::vector<int32_t>& runeSlotLevels) {
    float sum = 0.0f;
    int32_t filled = 0;
    for (int32_t level : runeSlotLevels) {
        if (level >= 0) {
            sum += static_cast<float>(level + 1);
            ++filled;
        }
    }
    const float average = runeSlotLevels.empty() ? std::numeric_limits<float>::quiet_NaN()
                                                 : sum / static_cast<float>(runeSlotLevels.size());
    return engine::Format("`AVG`:{0:#,##0.00} `N`:{1}", average, filled);
}

// Each entry ends in a space, the last one too.
std::string StatusSummary::OpenHeros(const std::array<int32_t, StatusSummaryFacts::kTiers>& perTier) {
    std::string text;
    for (size_t i = 0; i < perTier.size(); ++i) {
        text += fmt::format("`{}`:{} ", kTierNames[i], perTier[i]);
    }
    return text;
}

// An empty list gives an empty string.
std::string StatusSummary::HeroBattle(const std::vector<int32_t>& levels) {
    return fmt::format("{}", fmt::join(levels, ","));
}

std::string StatusSummary::WarTower(const CommonStatus& record) {
    return "`[WarTower Win]` : " + WinsPerTier(record.WarTowerWin) +
           "\n`[WarTower Lose]` : " + WinsPerTier(record.WarTowerLose) + "\n";
}

std::string StatusSummary::Macro(int32_t blocks, float blockedSeconds) {
    const int64_t seconds = static_cast<int64_t>(blockedSeconds);
    return fmt::format("{}, {:02}:{:02}", blocks, seconds / 60, seconds % 60);
}

std::string StatusSummary::Build(CommonStatus& record, const StatusSummaryFacts& facts,
                                 const std::vector<Line>& extra) {
    SummaryLines lines;
    lines.Add("Nick", facts.nickname);
    lines.Add("Purchased", Bool(CommonStatus::IsPurchasedUser()));
    lines.Add("PlayTime", SummaryLines::PlayTime(record.TotalPlayTime.Value()));
    for (const auto& [key, value] : extra) {
        lines.Add(key, value);
    }
    lines.Add("Gem", Resource(record, ZrResourceTypes::Gem, record.AdsGem.Value()));
    lines.Add("Soul", Resource(record, ZrResourceTypes::SoulStone, record.AdsSoul.Value()));
    lines.Add("Gold", Resource(record, ZrResourceTypes::Gold, record.AdsGold.Value()));
    lines.Add("Rune", GetCombine(record.RuneGet.Value(), facts.runeCombine));
    lines.Add("Equip", GetCombine(record.EquipmnetGet.Value(), facts.equipmentCombine));
    lines.Add("Pet", GetCombine(record.PetGet.Value(), facts.petCombine));
    // The stored floor counts from zero, so a record of 0 is shown as floor 1; the tower line
    // below does the same.
    lines.Add("Dungeon", fmt::format("`Floor`:{} `Win`:{} `Fail`:{}  `Repeat`:{}",
                                     record.DungeonFloor.Value() + 1, record.DungeonWin.Value(),
                                     record.DungeonFailed.Value(), record.DungeonRepeat.Value()));
    lines.Add("Tower", fmt::format("`Floor`:{} `Win`:{} `Lose`:{}", record.TowerFloor.Value() + 1,
                                   record.TowerWin.Value(), record.TowerLose.Value()));
    lines.Add("Raid",
              fmt::format("`Try`:{} `Phase`:{}", record.RaidCount.Value(), record.RaidMaxPhase.Value()));
    lines.Add("BossKill", std::to_string(facts.bossMonsterKill));
    lines.Add("EquipLevel", EquipLevel(facts.equippedItemLevels));
    lines.Add("RuneLevel", RuneLevel(facts.runeSlotLevels));
    lines.Add("RuneGotcha", Counts(record.RuneGotchaCounts));
    lines.Add("EquipGotcha", Counts(record.EquipGotchaCounts));
    lines.Add("PieceGotcha", Counts(record.PieceGotchaCounts));
    lines.Add("PetGotcha", Counts(record.PetGotchaCounts));
    lines.Add("Deco Score", std::to_string(facts.decorationPoint));
    lines.Add("OpenHeros", OpenHeros(facts.openHeroesPerTier));
    lines.Add("HeroBattle", HeroBattle(facts.heroBattleLevels));
    // Added raw because the text already holds two labelled lines with their own line breaks.
    lines.AddRaw(WarTower(record));
    lines.Add("Ads See Count", std::to_string(record.AdsShowCount.Value()));
    lines.Add("AppVersion", facts.appVersion);
    if (record.ActionCountMissMatchCount.Value() > 0) {
        lines.Add("AC MissMatch", std::to_string(record.ActionCountMissMatchCount.Value()));
    }
    lines.Add("os", "and");
    lines.Add("UUID", facts.deviceId);
    // These three identifiers pass through Mask before they enter the text; a new sensitive field
    // should do the same.
    lines.Add("CloudId", SummaryLines::Mask(facts.cloudAccessId));
    lines.Add("Code", SummaryLines::Mask(facts.code));
    lines.Add("Token", SummaryLines::Mask(facts.token));
    lines.Add("ActionCount", std::to_string(facts.actionCount));
    lines.Add("Country", facts.country);
    if (record.MacroBlockOverlaped.Value() > 0) {
        lines.Add("Macro", Macro(record.MacroBlockOverlaped.Value(), record.MacroBlockedDuration.Value()));
    }
    lines.Add("Package", facts.package);
    lines.Add("Hack", fmt::format("`SP`:{}", record.SpeedHackCounter.Value()));
    lines.Add("Device", facts.deviceModel);
    lines.Add("OS", facts.operatingSystem);
    return lines.Text();
}

}  // namespace game
