/*
 * Joins a hero's table row and its saved status into a HeroBase.
 */
#include "game/units/hero_base.h"
#include "game/units/hero_store_status.h"
#include "game/units/unit_model.h"

namespace game {

std::shared_ptr<HeroBase> HeroBase::Make(int32_t type, int32_t tier) {
    const HeroDataRow* row = UnitModel::Instance().GetData(type, tier);
    HeroStatus* status = HeroStoreStatus::Instance().Get(type, tier);
    // Both must exist: the references below need real objects, and HeroBase reads its row pointer
    // without a null test.
    if (row == nullptr || status == nullptr) {
        return nullptr;
    }
    return std::make_shared<HeroBase>(*row, HeroStatusHolder::Over(*status));
}

}  // namespace game
