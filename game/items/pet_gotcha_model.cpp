/*
 * Handles the pet draws and the pets made from pieces. The ticket methods pass the first pet
 * ticket to the shared item_gotcha helpers, which do the mapping. A paid draw makes its pets one
 * at a time through PetModel, which also puts them into the inventory. A pet from pieces starts
 * from the opened heroes, keeps those that fit the piece type and picks one of them as owner
 * before level and tier are asked for.
 */
#include "game/items/pet_gotcha_model.h"

#include <array>

#include "engine/core/random.h"
#include "framework/text/language_free_text.h"
#include "game/balance/common_header.h"
#include "game/items/item_gotcha.h"
#include "game/items/item_owners.h"
#include "game/items/pet_model.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/units/unit_model.h"

namespace game {

namespace {
constexpr ZrResourceTypes FirstTicket = ZrResourceTypes::PetTicketNormal;

// Two piece types look at the attack type and two at the damage type, so a hero fits more than
// one: a melee hero with physical damage fits both Melee and Phys. A number outside the enum fits
// nobody, which leaves MakePetForGenerateType without candidates.
bool Fits(const HeroDataRow& row, int32_t type) {
    switch (static_cast<PetPieceType>(type)) {
        case PetPieceType::Melee:
            return row.AttackType == static_cast<int32_t>(HeroAttackType::Melee);
        case PetPieceType::Range:
            return row.AttackType == static_cast<int32_t>(HeroAttackType::Range);
        case PetPieceType::Phys:
            return row.DamageType == static_cast<int32_t>(HeroDamageType::Physical);
        case PetPieceType::Mags:
            return row.DamageType == static_cast<int32_t>(HeroDamageType::Magical);
    }
    return false;
}
}  // namespace

std::string PetGotchaModel::ToName(PetGotchaType kind) {
    // The names are found by position, so their order has to follow the values of PetGotchaType.
    static std::array<framework::LanguageFreeText, item_gotcha::NumberOfGotcha> names{
        framework::LanguageFreeText("PetGotchaNormal"), framework::LanguageFreeText("PetGotchaPremium"),
        framework::LanguageFreeText("PetGotchaPremiumX10"),
        framework::LanguageFreeText("PetGotchaPremiumDailyTitle")};
    // A negative kind becomes a very large size_t, so the single comparison below rejects values
    // on both sides of the range.
    const auto item = static_cast<size_t>(kind);
    return item < names.size() ? names[item].Get() : std::string();
}

ZrResourceTypes PetGotchaModel::ToTicket(int32_t kind) {
    return item_gotcha::ToTicket(FirstTicket, kind);
}

int32_t PetGotchaModel::ToGotchaType(ZrResourceTypes type) {
    return item_gotcha::ToGotchaType(FirstTicket, type);
}

bool PetGotchaModel::IsGotchaTicket(ZrResourceTypes type) {
    // ToGotchaType answers NumberOfGotcha, one past the last kind, for a resource that is no pet
    // ticket.
    return ToGotchaType(type) != item_gotcha::NumberOfGotcha;
}

bool PetGotchaModel::HasTicket(int32_t kind) {
    return item_gotcha::HasTicket(FirstTicket, kind);
}

std::vector<std::shared_ptr<Pet>> PetGotchaModel::MakeReward(PetGotchaType kind, bool byGem) {
    CommonHeader_Gotcha& gotcha = CommonHeader::Gotcha();
    std::vector<std::shared_ptr<Pet>> pets;
    const int32_t amount = gotcha.RewardAmount(kind);
    for (int32_t i = 0; i < amount; ++i) {
        // The level is asked for again for each pet, so the pets of one draw can differ. A pet
        // that could not be made is left out, and the result is then shorter than the amount.
        if (std::shared_ptr<Pet> pet = PetModel::MakeForOpenedHero(gotcha.PetLevel(kind, byGem))) {
            RuneEquipmentMonitor::AnalyzePet(ItemOwners::Current().TierOf(pet->TargetHeroIndex()));
            pets.push_back(std::move(pet));
        }
    }
    return pets;
}

std::shared_ptr<Pet> PetGotchaModel::MakePetForGenerateType(int32_t type) {
    std::vector<int32_t> candidates;
    for (int32_t heroIndex : ItemOwners::Current().OpenedHeroIndexes()) {
        const HeroDataRow* row = UnitModel::Instance().GetData(heroIndex);
        if (row != nullptr && Fits(*row, type)) {
            candidates.push_back(heroIndex);
        }
    }
    // Must come before the random pick, which needs at least one candidate to index.
    if (candidates.empty()) {
        return nullptr;
    }
    // The pick relies on Range leaving out its upper bound: with three candidates the index has to
    // be 0, 1 or 2.
    const int32_t owner =
        candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
    CommonHeader_Gotcha& gotcha = CommonHeader::Gotcha();
    const int32_t level = gotcha.PetGenerateLevel();
    const PetTier tier = gotcha.PetGenerateTier();
    return PetModel::Make(owner, level, tier);
}

}  // namespace game
