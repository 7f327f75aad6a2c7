// The parts of the unit model that read the hero stores' record.
#include <vector>

#include "game/balance/common_header.h"
#include "game/units/hero_generator.h"
#include "game/units/hero_holder.h"
#include "game/units/hero_store_status.h"
#include "game/units/unit_model.h"

namespace game {

// Ordered by type, then by rising tier within each type.
std::vector<ZrResourceTypes> UnitModel::OpenedHeroPieces() {
    std::vector<ZrResourceTypes> pieces;
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        for (int32_t tier = 0; tier < NumberOfHeroTiers; ++tier) {
            if (HeroStoreStatus::IsPurchased(type, tier)) {
                pieces.push_back(ZrResource::PieceType(type, tier));
            }
        }
    }
    return pieces;
}

// Brings the model into use in a fixed order: rows, hero objects, views, runes, then equipment and
// pet marks. The tables are loaded first if that has not happened yet, and the cache is emptied
// after reading so that the heroes set up below take the new rows.
void UnitModel::ParseTables() {
    if (!m_heroDataFile) {
        LoadTables();
    }
    m_heroDataFile->ReadAll();
    // Cached heroes point at the rows they were made from, which were just read anew.
    HeroHolder::Reset();
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        for (int32_t tier = 0; tier < NumberOfHeroTiers; ++tier) {
            if (HeroStoreStatus::IsPurchased(type, tier)) {
                HeroGenerator::Setup(type, tier);
            }
        }
    }
    m_links.PrepareViews();
    // A second pass, so that every opened hero is set up and the views are prepared before the
    // first rune check. The row is fetched because the check takes the hero index, not type and
    // tier.
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        for (int32_t tier = 0; tier < NumberOfHeroTiers; ++tier) {
            const HeroDataRow* row = GetData(type, tier);
            if (row != nullptr && HeroStoreStatus::IsPurchased(type, tier)) {
                m_links.CheckRunes(row->Index);
            }
        }
    }
    // The captain stands outside the type and tier loops and needs his own call.
    m_links.CheckRunes(CaptainDataIndex);
    // Every mark anew, the captain's among them.
    for (int32_t tier : {0, 1, 2, 3, 4, CaptainTypeValue}) {
        m_links.AnalyzeEquipment(tier);
        m_links.AnalyzePet(tier);
    }
}

// Goes straight to the store's record instead of through OpenHero, so no build price is consumed
// here. Without that store nothing is opened.
void UnitModel::MakeAsFirstPlay() {
    if (HeroStoreStatusData* store = HeroStoreStatus::Instance().Get(ToInt(HeroType::Type1))) {
        store->Open(ToInt(HeroTier::TierC));
    }
}

// A hero without a status counts as level 0, so it fails any open condition above 0.
int32_t UnitModel::ReinforceLevelOf(int32_t type, int32_t tier) {
    HeroStatus* status = HeroStoreStatus::Instance().Get(type, tier);
    return status != nullptr ? status->ReinforceLevel().Value() : 0;
}

// Without a hero table the need is 0 points, which a player with no decorations meets.
int32_t UnitModel::CurrentNeedDecoPoint() {
    return m_heroDataFile ? m_heroDataFile->NeedDecoPoint(HeroStoreStatus::GetOpenedHerosNumber()) : 0;
}

// Adds up in a local and stores the total once at the end. With no opened hero the result is 0,
// replacing the initial 100. The captain is not part of the sum.
void UnitModel::CalcGoldEarnPerSecond() {
    float sum = 0.0f;
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        for (int32_t tier = 0; tier < NumberOfHeroTiers; ++tier) {
            if (!HeroStoreStatus::IsPurchased(type, tier)) {
                continue;
            }
            HeroBase* hero = HeroHolder::Get(type, tier);
            if (hero == nullptr) {
                continue;
            }
            // GenTime is in milliseconds: a profit of 300 every 1500 ms adds 200 per second. A
            // time of 0 is left out, which avoids a division by zero.
            const float seconds = static_cast<float>(hero->GenTime().Max()) / 1000.0f;
            if (seconds > 0.0f) {
                sum += static_cast<float>(hero->Profit().Amount()) / seconds;
            }
        }
    }
    goldEarnPerSecond = sum;
}

// True as soon as one hero type has this tier purchased; the remaining types are not looked at.
bool HeroHolder::HasTier(int32_t tier) {
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        if (HeroStoreStatus::IsPurchased(type, tier)) {
            return true;
        }
    }
    return false;
}

}  // namespace game
