#include "game/items/item_owners.h"

#include "engine/core/log.h"
#include "game/balance/captain_data_row.h"
#include "game/units/captain_status.h"
#include "game/units/hero_store_status.h"
#include "game/units/unit_model.h"

namespace game {

namespace {
HeroStatus* StatusOf(int32_t heroIndex) {
    if (heroIndex == CaptainDataRow::CaptainIndex) {
        return &CaptainStatus::Instance().m_status;
    }
    const HeroDataRow* row = UnitModel::Instance().GetData(heroIndex);
    return row != nullptr ? HeroStoreStatus::Instance().Get(row->Type, row->Tier) : nullptr;
}
}  // namespace

ItemOwners& ItemOwners::Current() {
    static ItemOwners owners = FromHeroModel();
    return owners;
}

ItemOwners ItemOwners::FromHeroModel() {
    ItemOwners owners;
    owners.ReinforceLevel = [](int32_t heroIndex) {
        HeroStatus* status = StatusOf(heroIndex);
        if (status == nullptr) {
            engine::Log::Error("No hero status for hero index {}", heroIndex);
            return -1;
        }
        return status->ReinforceLevel().Value();
    };
    owners.HeroTier = [](int32_t heroIndex) {
        const HeroDataRow* row = UnitModel::Instance().GetData(heroIndex);
        if (row == nullptr) {
            engine::Log::Error("No hero row for hero index {}", heroIndex);
            return 0;
        }
        return row->Tier;
    };
    owners.IsOpened = [](int32_t heroIndex) {
        HeroStatus* status = StatusOf(heroIndex);
        return status != nullptr && status->IsOpened();
    };
    owners.OpenedHeroes = [] {
        std::vector<int32_t> opened;
        for (int32_t type = 0; type < HeroIdentity::NumberOfTypes; ++type) {
            for (int32_t tier = 0; tier < HeroIdentity::NumberOfTiers; ++tier) {
                const HeroDataRow* row = UnitModel::Instance().GetData(type, tier);
                if (row != nullptr && HeroStoreStatus::IsPurchased(type, tier)) {
                    opened.push_back(row->Index);
                }
            }
        }
        return opened;
    };
    owners.WearsEquipment = [](int32_t heroIndex) {
        HeroStatus* status = StatusOf(heroIndex);
        return status != nullptr && status->GetEquipment() != nullptr;
    };
    owners.WearsPet = [](int32_t heroIndex) {
        HeroStatus* status = StatusOf(heroIndex);
        return status != nullptr && status->GetPet() != nullptr;
    };
    return owners;
}

int32_t ItemOwners::ReinforceLevelOf(int32_t heroIndex) const {
    if (!ReinforceLevel) {
        engine::Log::Error("The reinforce level of hero {} was asked before the heroes were set up",
                           heroIndex);
        return -1;
    }
    return ReinforceLevel(heroIndex);
}

int32_t ItemOwners::TierOf(int32_t heroIndex) const {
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
    if (Combined) {
        Combined(kind);
    }
}

}  // namespace game

namespace game {

std::vector<int32_t> ItemOwners::OpenedHeroIndexes() const {
    if (!OpenedHeroes) {
        engine::Log::Error("The opened heroes were asked for before the heroes were set up");
        return {};
    }
    return OpenedHeroes();
}

bool ItemOwners::WearsEquipmentItem(int32_t heroIndex) const {
    if (!WearsEquipment) {
        engine::Log::Error("The equipment of hero {} was asked for before the heroes were set up", heroIndex);
        return false;
    }
    return WearsEquipment(heroIndex);
}

bool ItemOwners::WearsPetItem(int32_t heroIndex) const {
    if (!WearsPet) {
        engine::Log::Error("The pet of hero {} was asked for before the heroes were set up", heroIndex);
        return false;
    }
    return WearsPet(heroIndex);
}

}  // namespace game
