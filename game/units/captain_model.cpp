/*
 * Turns the captain's saved costume levels into bonuses, and runs the revive clock. Each bonus
 * getter goes through CostumeRatio, which builds a level line from the costume's table row and its
 * saved level and takes the effect at that level. Nothing is cached, so a changed level shows in
 * the next read. The state lives in CaptainStatus and in one costume table that is read on first
 * use.
 */
#include "game/units/captain_model.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "game/balance/common_header.h"
#include "game/units/captain_status.h"
#include "game/units/unit_model.h"

namespace game {
namespace {

// Read whole on the first use of the model.
CaptainCostumeDataFile& CostumeTable() {
    static CaptainCostumeDataFile table;
    // The static initializer runs once, and it returns true even after a failed read. A failure is
    // therefore logged a single time and not retried; later calls get the table as the read left
    // it.
    static const bool read = [] {
        try {
            table.ReadAll();
        } catch (const std::exception& e) {
            engine::Log::Error("The captain costume table cannot be read: {}", e.what());
        }
        return true;
    }();
    (void)read;
    return table;
}

// Used to check a number from the save before it is treated as a costume.
bool IsCostume(CaptainCostumeTypes cosType) {
    return Index(cosType) >= 0 && Index(cosType) < Index(CaptainCostumeTypes::NumberOfCostumes);
}

}  // namespace

HeroStatus& CaptainModel::Status() {
    return CaptainStatus::Instance().m_status;
}

framework::SecValueInt32& CaptainModel::CostumeLevel(CaptainCostumeTypes cosType) {
    // The reference is into the saved record, so writing through it changes the save's data. An
    // index outside the array makes at() throw; a negative one becomes a huge size_t and throws
    // too.
    return CaptainStatus::Instance().m_costumeLevels.at(static_cast<size_t>(Index(cosType)));
}

bool CaptainModel::IsOpened(CaptainCostumeTypes cosType) {
    return CostumeLevel(cosType).Value() > 0;
}

CaptainCostumeTypes CaptainModel::CurrentCostume() {
    const int32_t costume = CaptainStatus::Instance().CurrentCostume.Value();
    // A saved number outside the list, such as -1, reads as Costume1. The record itself is left
    // unchanged.
    return IsCostume(static_cast<CaptainCostumeTypes>(costume)) ? static_cast<CaptainCostumeTypes>(costume)
                                                                : CaptainCostumeTypes::Costume1;
}

const CaptainCostumeDataRow* CaptainModel::GetCostumeData(CaptainCostumeTypes cosType) {
    return CostumeTable().GetData(cosType);
}

const HeroSkin* CaptainModel::GetSkin(CaptainCostumeTypes cosType) {
    const CaptainCostumeDataRow* row = GetCostumeData(cosType);
    // The pointer leads into the row itself, so it is good for as long as the table keeps that
    // row.
    return row ? &row->Skin[0] : nullptr;
}

ZrResource CaptainModel::CostumeOpenPrice(CaptainCostumeTypes cosType) {
    const CaptainCostumeDataRow* row = GetCostumeData(cosType);
    // A costume without a row also costs 0 gems, so a price of 0 does not prove that the costume
    // exists.
    return row ? row->OpenPrice : ZrResource(ZrResourceTypes::Gem, 0);
}

std::unique_ptr<Upgradable> CaptainModel::GetUpgradable(CaptainCostumeTypes cosType) {
    const CaptainCostumeDataRow* row = GetCostumeData(cosType);
    auto line = std::make_unique<Upgradable>(
        CostumeLevel(cosType),
        Upgradable::SinglePairFunction([row](int32_t level) -> std::optional<Upgradable::SinglePair> {
            // A bonus equal to StatMax still belongs to the line: with a StatMax of 5000, a level
            // giving 5000 is kept and one giving 5001 ends it. Without a row the line has no
            // levels at all. The row pointer is captured by value and leads into the static table,
            // so the line can outlive this call.
            if (!row || row->GetStat(level) > row->StatMax.Value()) {
                return std::nullopt;
            }
            return Upgradable::SinglePair(row->GetStat(level), row->UpgradePrice(level));
        }),
        std::numeric_limits<int32_t>::max());
    // The table's bonuses are whole numbers; over this denominator a stat of 5000 means 5%.
    line->SetRatio(EffectRatio);
    return line;
}

framework::SecValueRatio CaptainModel::CostumeRatio(CaptainCostumeTypes cosType) {
    return GetUpgradable(cosType)->EffectRatio();
}

framework::SecValueRatio CaptainModel::GetHeroATTIncrease() {
    framework::SecValueRatio sum = CostumeRatio(CaptainCostumeTypes::Costume1);
    sum.Add(CostumeRatio(CaptainCostumeTypes::Costume3));
    return sum;
}

framework::SecValueRatio CaptainModel::GetCaptainATTIncrease() {
    return CostumeRatio(CaptainCostumeTypes::Costume2);
}

framework::SecValueRatio CaptainModel::GetCaptainReviveTimeDecrease() {
    return CostumeRatio(CaptainCostumeTypes::Costume4);
}

framework::SecValueRatio CaptainModel::GetCaptainMoveSpeedIncrease() {
    return CostumeRatio(CaptainCostumeTypes::Costume5);
}

framework::SecValueRatio CaptainModel::GetCaptainHPIncrease() {
    return CostumeRatio(CaptainCostumeTypes::Costume6);
}

framework::SecValueRatio CaptainModel::GetDefenceIncrease(int32_t heroType) {
    return CostumeRatio(heroType == HeroIdentity::Captain ? CaptainCostumeTypes::Costume7
                                                          : CaptainCostumeTypes::Costume11);
}

framework::SecValueRatio CaptainModel::GetHeroEvadeIncrease(int32_t heroType) {
    return heroType == HeroIdentity::Captain ? framework::SecValueRatio::Identity()
                                             : CostumeRatio(CaptainCostumeTypes::Costume8);
}

framework::SecValueRatio CaptainModel::GetHeroCriticalRateIncrease(int32_t heroType) {
    return heroType == HeroIdentity::Captain ? framework::SecValueRatio::Identity()
                                             : CostumeRatio(CaptainCostumeTypes::Costume9);
}

framework::SecValueRatio CaptainModel::GetHeroMoveSpeedIncrease() {
    return CostumeRatio(CaptainCostumeTypes::Costume10);
}

float CaptainModel::GetReviveTime() {
    const CommonHeader_Captain& constants = CommonHeader::Captain();
    const float perLevel = constants.ReviveSecondPerGoldUpgrades.Value();
    float t = constants.ReviveSecondInit.Value();
    t += perLevel * static_cast<float>(Status().ATTLevel.Value());
    t += perLevel * static_cast<float>(Status().HPLevel.Value());
    // The decrease is worked out in whole milliseconds. With 10 attack and 15 HP levels, 5 s + 25
    // x 0.2 s makes 10 s, or about 10000 ms.
    const int64_t ms = static_cast<int64_t>(t * 1000.0f);
    framework::SecValueRatio decrease = GetCaptainReviveTimeDecrease();
    if (const std::optional<framework::SecValueRatio> visit =
            UnitModel::Instance().Links().RuneVisitRatio(DataIndex)) {
        // The two decreases are summed before they are applied, not applied one after the other:
        // 10% and 5% take 15% off, so 10 s becomes 8.5 s.
        decrease.Add(*visit);
    }
    const int64_t d = decrease.Get(ms);
    // Decreases that add up to more than 100% would give a negative wait, hence the floor.
    return std::max(t - static_cast<float>(d) / 1000.0f, 0.0f);
}

void CaptainModel::Update(float delta) {
    framework::SecValueFloat& revive = CaptainStatus::Instance().ReviveTime;
    if (revive.Value() > 0.0f) {
        // A frame longer than the time left ends at exactly 0, and the test above then leaves the
        // record untouched.
        revive.SetValue(std::max(revive.Value() - delta, 0.0f));
    }
}

}  // namespace game
