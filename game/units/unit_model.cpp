/*
 * Loads the hero and missile tables, answers row look-ups for heroes and the captain, and decides
 * and carries out the opening and evolution of a hero. Captain look-ups are split off first,
 * because those rows come from the common header and depend on the costume worn. The opening rules
 * combine the table row with reinforce levels and decoration points that change during play, so
 * they are worked out anew on each call.
 */
#include "game/units/unit_model.h"

#include "engine/core/random.h"
#include "engine/platform/resources.h"
#include "engine/text/format.h"
#include "framework/text/text_manager.h"
#include "game/balance/common_header.h"
#include "game/units/hero_holder.h"

namespace game {

// The co_return makes this a coroutine, which the Routine return type needs; the work itself runs
// without suspending.
engine::Routine UnitModel::loadDataFile() {
    LoadTables();
    co_return;
}

engine::Routine UnitModel::parseData() {
    ParseTables();
    co_return;
}

void UnitModel::LoadTables() {
    LoadTables([](const std::string& path) { return engine::Resources::Load(path); });
}

void UnitModel::LoadTables(framework::DataFile::Loader loader) {
    // Cached heroes point at rows of the tables being replaced.
    HeroHolder::Reset();
    m_heroDataFile = std::make_unique<HeroDataFile>(loader);
    m_missileDataFile = std::make_unique<UnitMissileDataFile>(loader);
    // The monster table is not read here. Its loader is kept and the old table dropped, so the
    // next monster look-up reads it through the new loader.
    m_monsterLoader = loader;
    m_monsterDataFile.reset();
}

const HeroDataRow* UnitModel::CaptainRow() {
    return GetCaptainData(CaptainCostumeTypes::NumberOfCostumes);
}

// The captain's rows are built once, on the first call, in the same order as the common header's
// rows. Each sits in its own unique_ptr, so the returned pointer does not depend on the vector's
// storage.
const HeroDataRow* UnitModel::GetCaptainData(CaptainCostumeTypes costumeType) {
    const CommonHeader_Captain& captain = CommonHeader::Captain();
    if (m_captainRows.empty()) {
        for (const CaptainDataRow& row : captain.DataRow) {
            m_captainRows.push_back(std::make_unique<HeroDataRow>(row));
        }
    }
    const CaptainDataRow* worn = captain.GetData(costumeType);
    if (worn == nullptr) {
        return nullptr;
    }
    const int32_t costume = Index(worn->CostumeType);
    // Finds the position of the costume in the header's rows and returns the built row at that
    // position; the second bound keeps the index inside the built rows.
    for (size_t i = 0; i < captain.DataRow.size() && i < m_captainRows.size(); ++i) {
        if (Index(captain.DataRow[i].CostumeType) == costume) {
            return m_captainRows[i].get();
        }
    }
    return nullptr;
}

// The captain is answered before the hero table is touched, so his row is available even when that
// table is not loaded.
const HeroDataRow* UnitModel::GetData(int32_t idx) {
    if (idx == CaptainDataIndex) {
        return CaptainRow();
    }
    return m_heroDataFile ? m_heroDataFile->Get(idx) : nullptr;
}

const HeroDataRow* UnitModel::GetData(int32_t type, int32_t tier) {
    if (type == CaptainTypeValue) {
        return CaptainRow();
    }
    return m_heroDataFile ? m_heroDataFile->Get(type, tier) : nullptr;
}

const std::vector<UnitMissileDataRow>& UnitModel::GetMissileData(const HeroBase& hero) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<UnitMissileDataRow> none;
    if (!m_missileDataFile) {
        return none;
    }
    if (hero.IsCaptain()) {
        const CaptainDataRow* worn = CommonHeader::Captain().GetData(CaptainCostumeTypes::NumberOfCostumes);
        return worn != nullptr ? m_missileDataFile->GetData(Index(worn->CostumeType)) : none;
    }
    return m_missileDataFile->GetData(hero.Type(), hero.Tier());
}

// A row without a build price opens the hero without payment.
void UnitModel::OpenHero(HeroBase& hero) {
    if (std::optional<ZrResource> price = hero.Data().BuildPrice()) {
        price->Consume();
    }
    hero.Status().Open();
}

// The row is not used: the points needed depend on how many heroes are open, so the threshold is
// the same for each candidate.
bool UnitModel::EnoughDecoPointForAdopt(const HeroDataRow&) {
    return m_links.DecorationPoint() >= CurrentNeedDecoPoint();
}

bool UnitModel::CheckOpenCondition(const HeroDataRow& row) {
    if (!EnoughDecoPointForAdopt(row)) {
        return false;
    }
    // Condition i belongs to the tier i + 1 below. A tier 3 hero needs tier 2 to reach
    // OpenConditions[0] and tier 1 to reach OpenConditions[1]; tier 1 has one condition and tier 0
    // none.
    for (int32_t i = 0; i < 2 && i < row.Tier; ++i) {
        if (ReinforceLevelOf(row.Type, row.Tier - 1 - i) <
            row.OpenConditions[static_cast<size_t>(i)].Value()) {
            return false;
        }
    }
    return true;
}

// Uses the same pairing of condition and lower tier as CheckOpenCondition; change both together,
// or the text will disagree with the test.
std::optional<std::string> UnitModel::GetOpenConditionString(const HeroDataRow& row, int32_t i) {
    if (i < 0 || i >= row.Tier || i >= 2) {
        return std::nullopt;
    }
    const int32_t lowerTier = row.Tier - 1 - i;
    const HeroDataRow* lower = GetData(row.Type, lowerTier);
    if (lower == nullptr) {
        return std::nullopt;
    }
    const int32_t r = row.OpenConditions[static_cast<size_t>(i)].Value();
    const int32_t c = ReinforceLevelOf(row.Type, lowerTier);
    std::string text =
        "[2A2424]" + framework::TextManager::Get("HeroOpenCondition2", {lower->Name(), r}) + "[-] ";
    // A met condition shows both levels in one colour. An unmet one, such as 2 of 5, gives the
    // current level a colour of its own.
    if (c >= r) {
        text += engine::Format("[2A2424]({0} / {1})[-]", c, r);
    } else {
        text += engine::Format("[2A2424]([-][FF3636]{0}[-][2A2424] / {1})[-]", c, r);
    }
    return text;
}

std::string UnitModel::TierSprite(int32_t tier) {
    return engine::Format("ui_hero_tier_{0}", tier);
}

// May skip steps, from 1 straight to 3, but does not go back. The holder is told after the new
// step is stored, and not at all when nothing changed.
bool UnitModel::EvolutionHero(HeroBase& hero, int32_t to) {
    if (hero.Status().Evolution() >= to) {
        return false;
    }
    hero.Status().SetEvolution(to);
    HeroHolder::Dirty(hero.Type(), hero.Tier());
    return true;
}

}  // namespace game
