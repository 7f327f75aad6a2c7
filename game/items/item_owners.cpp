/*
 * Answers what the items ask about their owners by leading a hero index either to the captain's
 * status or, through the type and tier in its table row, to a status in the hero store.
 * InstallHeroModel puts these lookups into the hooks of the one shared ItemOwners. TierOf and
 * IsOpenedHero settle the captain's fixed answers before any hook is asked. Hooks called before
 * the installation give their defaults, so it has to come before item code that depends on hero
 * data.
 */
#include "game/items/item_owners.h"

#include "engine/core/log.h"
#include "game/balance/captain_data_row.h"
#include "game/units/captain_status.h"
#include "game/units/hero_store_status.h"
#include "game/units/unit_model.h"

namespace game {

namespace {
// The captain is sorted out first because its status is kept outside the hero store. An index
// without a table row gives null, so each caller checks the result before using it.
HeroStatus* StatusOf(int32_t heroIndex) {
    if (heroIndex == CaptainDataRow::CaptainIndex) {
        return &CaptainStatus::Instance().m_status;
    }
    const HeroDataRow* row = UnitModel::Instance().GetData(heroIndex);
    return row != nullptr ? HeroStoreStatus::Instance().Get(row->Type, row->Tier) : nullptr;
}
}  // namespace

ItemOwners& ItemOwners::Current() {
    static ItemOwners owners;
    return owners;
}

framework::HookHandles ItemOwners::InstallHeroModel() {
    ItemOwners& owners = Current();
    framework::HookHandles installed;
    installed += owners.ReinforceLevel.Install([](int32_t heroIndex) {
        HeroStatus* status = StatusOf(heroIndex);
        if (status == nullptr) {
            engine::Log::Error("No hero status for hero index {}", heroIndex);
            // The same value as the hook's default, so a missing status reads like a missing
            // lookup.
            return -1;
        }
        return status->ReinforceLevel().Value();
    });
    installed += owners.HeroTier.Install([](int32_t heroIndex) {
        const HeroDataRow* row = UnitModel::Instance().GetData(heroIndex);
        if (row == nullptr) {
            engine::Log::Error("No hero row for hero index {}", heroIndex);
            // Tier 0 is also a real tier, so only the log tells this case from a hero of the
            // lowest tier.
            return 0;
        }
        return row->Tier;
    });
    installed += owners.IsOpened.Install([](int32_t heroIndex) {
        HeroStatus* status = StatusOf(heroIndex);
        return status != nullptr && status->IsOpened();
    });
    installed += owners.OpenedHeroes.Install([] {
        std::vector<int32_t> opened;
        for (int32_t type = 0; type < HeroIdentity::NumberOfTypes; ++type) {
            for (int32_t tier = 0; tier < HeroIdentity::NumberOfTiers; ++tier) {
                const HeroDataRow* row = UnitModel::Instance().GetData(type, tier);
                if (row != nullptr && HeroStoreStatus::IsPurchased(type, tier)) {
                    // The list holds the index from the table row, not one worked out from type
                    // and tier; pairs without a row are passed over.
                    opened.push_back(row->Index);
                }
            }
        }
        return opened;
    });
    installed += owners.WearsEquipment.Install([](int32_t heroIndex) {
        HeroStatus* status = StatusOf(heroIndex);
        return status != nullptr && status->GetEquipment() != nullptr;
    });
    installed += owners.WearsPet.Install([](int32_t heroIndex) {
        HeroStatus* status = StatusOf(heroIndex);
        return status != nullptr && status->GetPet() != nullptr;
    });
    return installed;
}

int32_t ItemOwners::TierOf(int32_t heroIndex) const {
    return heroIndex == CaptainDataRow::CaptainIndex ? CaptainTier : HeroTier(heroIndex);
}

bool ItemOwners::IsOpenedHero(int32_t heroIndex) const {
    return heroIndex == CaptainDataRow::CaptainIndex || IsOpened(heroIndex);
}

}  // namespace game
