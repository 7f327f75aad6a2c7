/*
 * Builds hero rows from two sources, a table reader and a captain record, and answers the
 * questions that need a calculation on a row. Read takes the columns into locals and then fills a
 * row, while the captain constructor copies field by field. Both go through the private
 * constructor, which sets the texts, the defence and the generation range. After that the const
 * methods write just the store label and the last generation range, both kept for reuse.
 */
#include "game/units/hero_data_row.h"

#include <algorithm>

#include "engine/text/format.h"

namespace game {

namespace {
using framework::SecValueInt32;

// An absent string becomes an empty one, so the row's text fields need no null case.
std::string Text(framework::RowReader& reader) {
    return reader.getString().value_or("");
}

// A kind outside 0 to 2 gives no price at all and the amount is dropped, so BuildPrice returns
// none for such a row.
std::optional<ZrResource> PriceOf(int16_t kind, int64_t amount) {
    switch (kind) {
        case 0:
            return ZrResource(ZrResourceTypes::Gold, amount);
        case 1:
            return ZrResource(ZrResourceTypes::Gem, amount);
        case 2:
            return ZrResource(ZrResourceTypes::SoulStone, amount);
        default:
            return std::nullopt;
    }
}

// Unwraps a line of SecValueInt32 into bare integers, the form in which the captain constructor
// passes them to the stat series. N is deduced from the argument, so the result has the length of
// the source line.
template <size_t N>
std::array<int32_t, N> Plain(const std::array<SecValueInt32, N>& line) {
    std::array<int32_t, N> values{};
    for (size_t i = 0; i < N; ++i) {
        values[i] = line[i].Value();
    }
    return values;
}
}  // namespace

HeroDataRow::HeroDataRow(std::string nameKey, std::string descKey, int32_t defencePercent, int32_t genTimeMin,
                         int32_t genTimeMax)
    : m_name(std::move(nameKey)),
      m_desc(std::move(descKey)),
      m_defence(defencePercent, 100, false, true),
      m_genTime(genTimeMin, genTimeMax) {}

std::unique_ptr<HeroDataRow> HeroDataRow::Read(framework::RowReader& reader) {
    // The reader hands out columns in sequence, so these calls follow the table's column order and
    // must not be rearranged. Named locals fix that order; the same calls written as arguments of
    // one function call could run in a different order.
    const int32_t index = reader.getInt();
    const int32_t type = reader.getInt();
    const int16_t priceKind = reader.getShort();
    const int64_t priceAmount = reader.getLong();
    std::string nameKey = Text(reader);
    std::string descKey = Text(reader);
    std::string prefab = Text(reader);
    std::string skin0 = Text(reader);
    std::string skin1 = Text(reader);
    std::string weapon = Text(reader);
    std::string pet = Text(reader);
    const std::vector<int32_t> att = reader.getIntArray(StatSeries::Size);
    const std::vector<int32_t> attSoul = reader.getIntArray(SoulUpgradeStatSeriese::Size);
    const std::vector<int32_t> hp = reader.getIntArray(StatSeries::Size);
    const std::vector<int32_t> hpSoul = reader.getIntArray(SoulUpgradeStatSeriese::Size);
    const std::vector<int32_t> reinforce = reader.getIntArray(ReinforceStatSeriese::Size);
    const int32_t attackInterval = reader.getInt();
    const int32_t criticalRate = reader.getInt();
    const int32_t criticalDamage = reader.getInt();
    const int32_t evade = reader.getInt();
    const int32_t range = reader.getInt();
    const int32_t moveSpeed = reader.getInt();
    const int32_t genTimeMin = reader.getInt();
    const int32_t genTimeMax = reader.getInt();
    const int32_t defence = reader.getInt();
    const int32_t genTimeIncrease = reader.getInt();
    const int32_t buildTime = reader.getInt();
    const int32_t openDecoScore = reader.getInt();
    const int32_t openCondition1 = reader.getInt();
    const int32_t openCondition2 = reader.getInt();
    const int32_t openGrade = reader.getInt();
    const int32_t attackType = reader.getInt();
    const int32_t damageType = reader.getInt();
    const int32_t pieceGotcha = reader.getInt();
    const int32_t pieceDrop = reader.getInt();
    std::string missileEffect = Text(reader);
    uint32_t skills = 0;
    // Packs the flag columns into one mask, column j landing in bit j. Flags 1, 0, 1 followed by
    // zeros give 1 + 4 = 5, which IsAvailable later reads as skill types 0 and 2.
    for (int32_t j = 0; j < NumberOfSkillFlags; ++j) {
        skills |= static_cast<uint32_t>(reader.getInt()) << j;
    }

    // The constructor is private and std::make_unique cannot reach it, so the row is made with new
    // and owned at once.
    std::unique_ptr<HeroDataRow> row(
        new HeroDataRow(std::move(nameKey), std::move(descKey), defence, genTimeMin, genTimeMax));
    row->Index = index;
    row->Type = type;
    row->AttackType = attackType;
    row->DamageType = damageType;
    row->m_buildPrice = PriceOf(priceKind, priceAmount);
    row->AttackRange = SecValueInt32(range);
    row->OpenGrade = SecValueInt32(openGrade);
    // Both skins share the prefab, so it is copied; moving it into the first would leave the
    // second without a reliable value.
    row->m_skins = {HeroSkin{prefab, std::move(skin0), 0}, HeroSkin{prefab, std::move(skin1), 1}};
    row->MoveSpeed = SecValueInt32(moveSpeed);
    row->BuildTime = SecValueInt32(buildTime);
    // The table's milliseconds become seconds: 1500 gives 1.5.
    row->AttackSpeed = static_cast<float>(attackInterval) / 1000.0f;
    row->WeaponName = std::move(weapon);
    row->PetName = std::move(pet);
    row->AttStat = StatSeries(att);
    row->ATTSoulStat = SoulUpgradeStatSeriese(attSoul);
    row->HPStat = StatSeries(hp);
    row->HPSoulStat = SoulUpgradeStatSeriese(hpSoul);
    row->ReinforceStat = ReinforceStatSeriese(reinforce);
    row->CriticalRate = SecValueInt32(criticalRate);
    row->CriticalDamageRatio = SecValueInt32(criticalDamage);
    row->EvadeRate = SecValueInt32(evade);
    row->GenTimeIncreaseByReinforce = SecValueInt32(genTimeIncrease);
    row->OpenDecoScore = SecValueInt32(openDecoScore);
    row->OpenConditions = {SecValueInt32(openCondition1), SecValueInt32(openCondition2)};
    row->PieceGotchaProbability = pieceGotcha;
    row->PieceDropProbability = pieceDrop;
    row->MissileEffect = std::move(missileEffect);
    row->AvailableSkills = SecValueInt32(static_cast<int32_t>(skills));
    return row;
}

// Delegates with zeros for defence and generation time, then overwrites the defence. The
// generation range stays 0 to 0 and the build price stays empty. Unlike Read, it also takes the
// tier from its source.
HeroDataRow::HeroDataRow(const CaptainDataRow& captain)
    : HeroDataRow(captain.NameKey, captain.DescKey, 0, 0, 0) {
    Index = captain.Index;
    Type = captain.Type;
    Tier = captain.Tier;
    AttackType = captain.AttackType;
    DamageType = captain.DamageType;
    m_defence = framework::SecValueRatio(captain.Defence, false, true);
    AttackRange = captain.AttackRange.Clone();
    OpenGrade = captain.OpenGrade.Clone();
    m_skins = captain.Skins;
    MoveSpeed = captain.MoveSpeed.Clone();
    BuildTime = captain.BuildTime.Clone();
    AttackSpeed = captain.AttackSpeed;
    WeaponName = captain.WeaponName;
    PetName = captain.PetName;
    AttStat = StatSeries(Plain(captain.AttStat));
    ATTSoulStat = SoulUpgradeStatSeriese(Plain(captain.ATTSoulStat));
    HPStat = StatSeries(Plain(captain.HPStat));
    HPSoulStat = SoulUpgradeStatSeriese(Plain(captain.HPSoulStat));
    ReinforceStat = ReinforceStatSeriese(Plain(captain.ReinforceStat));
    CriticalRate = captain.CriticalRate.Clone();
    CriticalDamageRatio = captain.CriticalDamageRatio.Clone();
    EvadeRate = captain.EvadeRate.Clone();
    GenTimeIncreaseByReinforce = captain.GenTimeIncreaseByReinforce.Clone();
    OpenDecoScore = captain.OpenDecoScore.Clone();
    OpenConditions = {captain.OpenConditions[0].Clone(), captain.OpenConditions[1].Clone()};
    PieceGotchaProbability = captain.PieceGotchaProbability;
    PieceDropProbability = captain.PieceDropProbability;
    MissileEffect = captain.MissileEffect;
    AvailableSkills = captain.AvailableSkills.Clone();
}

std::string HeroDataRow::StoreName() const {
    // The label is made on the first call because Type is assigned after the private constructor
    // has run. Type 3 gives "CatTowerName3". Later calls reuse the key, so changing Type after the
    // first call would have no effect here.
    if (!m_towerName) {
        m_towerName.emplace(engine::Format("CatTowerName{0}", Type));
    }
    return m_towerName->Get();
}

// Hands out a clone, so a caller working on the price does not touch the row's own.
std::optional<ZrResource> HeroDataRow::BuildPrice() const {
    if (!m_buildPrice) {
        return std::nullopt;
    }
    return m_buildPrice->Clone();
}

const HeroSkin& HeroDataRow::GetSkin(int32_t evol) const {
    return evol == 1 ? m_skins[1] : m_skins[0];
}

bool HeroDataRow::IsAvailable(int32_t skillType) const {
    // Masking with 31 keeps the shift inside the 32-bit width, since a larger or negative shift
    // would be undefined. It also wraps: 33 tests bit 1 and -1 tests bit 31.
    const auto bit = static_cast<uint32_t>(skillType) & 31u;
    return (static_cast<uint32_t>(AvailableSkills.Value()) >> bit & 1u) != 0;
}

// Keeps the range of the last level asked for, so repeated calls at one level skip the arithmetic
// and a different level replaces it. The cache is keyed by level alone, so the row's range and
// increase must not change after the first call.
framework::SecValueInt32Range HeroDataRow::GenTime(int32_t reinforceLevel) const {
    if (reinforceLevel <= 0) {
        return m_genTime;
    }
    // Levels that get this far are above 0, so the initial -1 never matches and the first such
    // call computes.
    if (reinforceLevel != m_lastCalculatedGenTimeLevel) {
        // The product is taken in 64 bits so that a high level cannot overflow before the cap.
        // With an increase of 50, level 3 gives 150 and then 250 percent, turning 2000 into 5000.
        // Level 30 gives 1500, capped to 1100, so 1200 percent. The division drops the fraction.
        const int64_t increase = static_cast<int64_t>(reinforceLevel) * GenTimeIncreaseByReinforce.Value();
        const int64_t percent = std::min<int64_t>(increase, MaxGenTimeIncreasePercent) + 100;
        m_lastCalculatedGenTime =
            framework::SecValueInt32Range(static_cast<int32_t>(m_genTime.Min() * percent / 100),
                                          static_cast<int32_t>(m_genTime.Max() * percent / 100));
        m_lastCalculatedGenTimeLevel = reinforceLevel;
    }
    return m_lastCalculatedGenTime;
}

}  // namespace game
