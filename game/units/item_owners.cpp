/*
 * Answers what item code asks about a hero: its reinforce level, its tier and whether it is
 * opened. The answers come from replaceable function slots, which FromHeroModel fills from the
 * hero table and the saved statuses. The public queries handle the captain where needed and an
 * unfilled slot before they call through.
 */
#include "game/units/item_owners.h"

#include "engine/core/log.h"
#include "game/core/captain_data_row.h"
#include "game/units/captain_status.h"
#include "game/units/hero_store_status.h"
#include "game/units/unit_model.h"

namespace game {

namespace {
HeroStatus* StatusOf(int32_t heroIndex) {
    // The captain's status is kept outside the hero stores, so it is picked before the table
    // lookup.
    if (heroIndex == CaptainDataRow::CaptainIndex) {
        return &CaptainStatus::Instance().m_status;
    }
    const HeroDataRow* row = UnitModel::Instance().GetData(heroIndex);
    return row != nullptr ? HeroStoreStatus::Instance().Get(row->Type, row->Tier) : nullptr;
}
}  // namespace

ItemOwners& ItemOwners::Current() {
    // Built once, on the first call. The slots still look up the hero each time, so later status
    // changes are seen.
    static ItemOwners owners = FromHeroModel();
    return owners;
}

ItemOwners ItemOwners::FromHeroModel() {
    ItemOwners owners;
    owners.ReinforceLevel = [](int32_t heroIndex) {
        HeroStatus* status = StatusOf(heroIndex);
        if (status == nullptr) {
            engine::Log::Error("No hero status for hero index {}", heroIndex);
            // -1 marks an unknown hero, as distinct from a real level of 0.
            return -1;
        }
        return status->ReinforceLevel().Value();
    };
    owners.HeroTier = [](int32_t heroIndex) {
        const HeroDataRow* row = UnitModel::Instance().GetData(heroIndex);
        if (row == nullptr) {
            engine::Log::Error("No hero row for hero index {}", heroIndex);
            // An unknown hero falls back to the lowest tier, so the log line is the one sign that
            // the lookup failed.
            return 0;
        }
        return row->Tier;
    };
    owners.IsOpened = [](int32_t heroIndex) {
        HeroStatus* status = StatusOf(heroIndex);
        // Unlike the other two slots, this one treats an unknown hero as not opened without
        // logging.
        return status != nullptr && status->IsOpened();
    };
    return owners;
}

int32_t ItemOwners::ReinforceLevelOf(int32_t heroIndex) const {
    // Calling an empty std::function throws, so an unfilled slot is logged and answered with the
    // same -1 as an unknown hero.
    if (!ReinforceLevel) {
        engine::Log::Error("The reinforce level of hero {} was asked before the heroes were set up",
                           heroIndex);
        return -1;
    }
    return ReinforceLevel(heroIndex);
}

int32_t ItemOwners::TierOf(int32_t heroIndex) const {
    // Answered before the slot is tested, so the captain's tier is available even when no slot is
    // filled.
    if (heroIndex == CaptainDataRow::CaptainIndex) {
        return CaptainTier;
    }
    if (!HeroTier) {
        engine::Log::Error("The tier of hero {} was asked before the heroes were set up", heroIndex);
        return 0;
    }
    return HeroTier(heroIndex);
}

bool ItemOwners::IsOpenedHero(int32_t heroIndex) const {
    if (heroIndex == CaptainDataRow::CaptainIndex) {
        return true;
    }
    if (!IsOpened) {
        engine::Log::Error("Whether hero {} is opened was asked before the heroes were set up", heroIndex);
        return false;
    }
    return IsOpened(heroIndex);
}

void ItemOwners::NotifyCombined(ItemKind kind) const {
    // This slot is optional: FromHeroModel leaves it empty, and then nobody is told.
    if (Combined) {
        Combined(kind);
    }
}

}  // namespace game
