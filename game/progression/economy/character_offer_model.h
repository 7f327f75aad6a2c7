#pragma once
// The character offer: while the player plays, every half hour of play time a hero the player
// does not own yet (a missing tier of a store that is built) is offered as a hero package, at
// most three times a run. It waits for the dungeon screen with no popup open.

#include <cstdint>
#include <optional>

#include "engine/scene/behaviour.h"
#include "game/progression/economy/package_model.h"

namespace game {

class CharacterOfferModel : public engine::Behaviour {
public:
    static constexpr float OfferInterval = 1800.0f;
    static constexpr int32_t MaxOffers = 3;
    static constexpr const char* ObjectName = "CharacterOfferModel";

    // Creates the object "CharacterOfferModel" with the model, once a run: a live one is given
    // back as it is.
    static CharacterOfferModel* Init();
    // The hero to offer: a uniformly drawn tier not opened yet of a type whose tier C is; none
    // when every built store has all its tiers.
    static std::optional<PackageHero> ChooseItem();
    // Offers a chosen hero (nothing without one); the third offer ends the offers of this run.
    void Show();

    // Scaled play time since the last offer, and offers shown in this run.
    float m_accumTime = 0.0f;
    int32_t m_showCount = 0;

protected:
    void LateUpdate() override;
};

}  // namespace game
