// The hero and captain operations that put units on their road into the dungeon.
#include "engine/core/random.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/captain_dungeon_states.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/dungeon/hero_state_novice.h"
#include "game/battle/hero.h"
#include "game/items/rune_deck.h"
#include "game/items/rune_status.h"
#include "game/units/captain_model.h"
#include "game/units/captain_status.h"

namespace game {

// Gives null when no hero can be made for the type and tier. Rune effects are set only when a deck
// exists for the hero's index; otherwise the hero keeps what Make gave it.
std::shared_ptr<Hero> Hero::MakeNovice(int32_t type, int32_t tier) {
    std::shared_ptr<Hero> hero = Make(type, tier);
    if (!hero) {
        return nullptr;
    }
    hero->ChangeState(std::make_shared<HeroStateNovice>());
    if (const RuneDeck* deck = RuneStatus::Instance().GetDeck(hero->HeroIndex())) {
        hero->SetRuneEffects(deck->Effects());
    }
    return hero;
}

std::shared_ptr<Hero> CaptainModel::PrepareDungeonCaptain() {
    std::shared_ptr<Hero> captain = Hero::MakeCaptainWithCurrentCostume();
    if (captain) {
        // The drawn number is negated to give the row the captain walks along: a draw of 600 means
        // y = -600.
        const auto originY = static_cast<float>(-engine::Random::Range(540, 680));
        captain->ChangeState(std::make_shared<CaptainStateGoingToPortal>(originY));
    }
    return captain;
}

// Takes the revive time once and stores the same value in the model and in CaptainStatus, so the
// two start out equal. The captain is already in its waiting state when the village receives it.
void CaptainModel::WaitForRevive(const std::shared_ptr<Hero>& captain) {
    ReviveTime = GetReviveTime();
    CaptainStatus::Instance().ReviveTime.SetValue(ReviveTime);
    captain->ChangeState(std::make_shared<CaptainStateWaitForRevive>());
    BattleModel::Dungeon().Village().AddHero(captain);
}

}  // namespace game
