/*
 * Keeps one component that adds up frame time and, once the interval has passed and the dungeon
 * screen is clear, asks the shop to show a hero drawn by ChooseItem. Show counts the offers made
 * and destroys the object at the limit.
 */
#include "game/progression/economy/character_offer_model.h"

#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "engine/scene/game_object.h"
#include "game/ports/popup_port.h"
#include "game/ports/screen_port.h"
#include "game/ports/shop_port.h"
#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"

namespace game {

CharacterOfferModel* CharacterOfferModel::Init() {
    if (CharacterOfferModel* live = engine::FindObjectOfType<CharacterOfferModel>()) {
        return live;
    }
    return engine::GameObject::Create(ObjectName)->AddComponent<CharacterOfferModel>();
}

std::optional<PackageHero> CharacterOfferModel::ChooseItem() {
    std::vector<PackageHero> candidates;
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        // A type whose store is not built is skipped with all its tiers.
        if (!HeroStoreStatus::IsPurchased(type)) {
            continue;
        }
        for (int32_t tier = 0; tier < NumberOfHeroTiers; ++tier) {
            if (!HeroStoreStatus::IsPurchased(type, tier)) {
                candidates.push_back({type, tier});
            }
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    // Range must leave out its upper bound here, as the size itself is no valid index.
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
}

void CharacterOfferModel::Show() {
    const std::optional<PackageHero> hero = ChooseItem();
    if (!hero) {
        return;
    }
    ShopPort::Current().ShowCharacterOffer(hero->heroType, hero->heroTier);
    // Reached only when a hero was shown, so a draw without candidates does not use up an offer.
    if (++m_showCount >= MaxOffers) {
        engine::Destroy(gameObject());
    }
}

void CharacterOfferModel::LateUpdate() {
    m_accumTime += engine::Time::DeltaTime();
    // Time keeps adding up while the screen or a popup blocks the offer, so it appears on the
    // first frame that allows it.
    if (m_accumTime >= OfferInterval && ScreenPort::Current().CurrentScreen() == ScreenStage::Dungeon &&
        PopupPort::Current().OpenPopupCount() == 0) {
        Show();
        // Restarts from zero, even if Show found no hero. An offer due at 1800 but shown at 2100
        // puts the next one at 3900 at the earliest.
        m_accumTime = 0.0f;
    }
}

}  // namespace game
