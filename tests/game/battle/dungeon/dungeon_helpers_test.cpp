// What helps the heroes on their way into the dungeon and in its fight, headless: the copy
// tower's twin, the captain's shield, a pet's strike after its hero's hit, and the entrance
// that moves on when the land grows while a hero walks to it.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/battle/dungeon/captain_dungeon_states.h"
#include "game/battle/dungeon/hero_state_fighting_dungeon.h"
#include "game/battle/dungeon/hero_state_going_to_battle_position.h"
#include "game/battle/dungeon/hero_state_going_to_portal.h"
#include "game/items/pet_status.h"
#include "game/ports/village_port.h"
#include "game/town/decoration_status.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/captain_model.h"
#include "tests/game/battle/dungeon/dungeon_fixture.h"

namespace game {
namespace {

using testing_dungeon::DungeonFixture;
using testing_dungeon::kFrame;

class DungeonHelpersTest : public DungeonFixture {
protected:
    static void OpenDecoration(DungeonDecoTypes type, int32_t level) {
        DungeonDecoModel::PrepareData();
        DecorationStatus::DungeonDecoLevel(ToInt(type))->SetValue(level);
    }
    static UnitStateDungeon& DungeonStateOf(const Hero& hero) {
        return dynamic_cast<UnitStateDungeon&>(*hero.State());
    }
};

TEST_F(DungeonHelpersTest, TheCopyTowersTwinWalksInBesideItsHeroAndNeverCopiesItself) {
    OpenDecoration(DungeonDecoTypes::CopyTower, 1);
    Run(kFrame);
    Dungeon().SetMonsterStun(100.0);
    // The captain the first hero sends out (row, speed jitter), the hero's speed jitter and
    // battle spot row, the tower's chance (face 0 always wins); then the twin's spot row and
    // speed jitter, and faces of 0 that any further copy chance would win.
    engine::Random::ScriptInts({600, 10, 10, 0, 0, 0, 10, 0, 0, 0, 0});
    std::shared_ptr<Hero> hero = Enter(std::make_shared<HeroStateGoingToBattlePosition>(true));
    Run(kFrame);
    ASSERT_EQ(Dungeon().InDungeon().size(), 2u);
    const std::shared_ptr<Hero>& twin = Dungeon().InDungeon()[1];
    EXPECT_NE(twin->UUID(), hero->UUID());
    EXPECT_EQ(twin->Type(), hero->Type());
    EXPECT_EQ(twin->Tier(), hero->Tier());
    EXPECT_EQ(twin->State()->Type(), UnitStates::DungeonMoving);
    EXPECT_NEAR(twin->Position().x, hero->Position().x, 40.0f);

    Run(1.0f);
    EXPECT_EQ(Dungeon().InDungeon().size(), 2u) << "the twin makes no twin of its own";
}

TEST_F(DungeonHelpersTest, TheCaptainsShieldComesWithoutAChanceForTheLengthOfItsLevel) {
    OpenDecoration(DungeonDecoTypes::CaptainSheild, 3);
    const std::unique_ptr<Upgradable> level = DungeonDecoModel::Upgradable(DungeonDecoTypes::CaptainSheild);
    ASSERT_NE(level, nullptr);
    const float seconds = static_cast<float>(level->EffectLong()) / 1000.0f;
    ASSERT_GE(seconds, 1.0f);
    Run(kFrame);
    Dungeon().SetMonsterStun(100.0);
    // The captain's row, its speed jitter and battle spot row; then faces that lose any chance.
    engine::Random::ScriptInts({600, 10, 0, 9999, 9999});
    std::shared_ptr<Hero> captain = CaptainModel::PrepareDungeonCaptain();
    captain->ChangeState(std::make_shared<CaptainStateGoingToBattlePosition>());
    captain->MakeStat(BattleStage::Dungeon);
    Dungeon().AddHero(captain);
    Run(kFrame);
    const UnitStateDungeon& state = DungeonStateOf(*captain);
    EXPECT_TRUE(state.IsInvincible());
    EXPECT_GE(state.InvincibleTime(), static_cast<int32_t>(seconds) - 1);
    EXPECT_LE(state.InvincibleTime(), static_cast<int32_t>(seconds));
    EXPECT_EQ(state.InvincibleCount, 0) << "the counted barrier is the heroes' only";
    const int64_t hp = captain->CurrentHP();
    engine::Random::ScriptInts({9999});
    Dungeon().AttackHero(100);
    EXPECT_EQ(captain->CurrentHP(), hp);
}

TEST_F(DungeonHelpersTest, APetStrikesAfterItsHerosHitWithThreeTimesItsShareOnATripleAttack) {
    const auto pet = std::make_shared<Pet>(7, 0, 0, 0, framework::SecValueRatio(1, 2),
                                           framework::SecValueRatio(0, 1), framework::SecValueRatio(1, 1));
    installed += Model().Links().FindPet.Install(
        [pet](int32_t uuid) -> EquippableItem* { return uuid == pet->UUID() ? pet.get() : nullptr; });
    // A monster that outlives a hit and its pet's strike, stunned so that it strikes nobody back.
    CommonStatus::Instance().DungeonFloor.SetValue(500);
    Run(kFrame);
    Dungeon().SetMonsterStun(100.0);
    std::shared_ptr<Hero> hero = Hero::Make(0, 0);
    hero->Status().SetPet(pet.get());
    ASSERT_NE(hero->Status().Pet(), nullptr);
    hero->ChangeState(std::make_shared<HeroStateFightingDungeon>());
    hero->MakeStat(BattleStage::Dungeon);
    Dungeon().AddHero(hero);
    const int64_t hp = CurrentMonster().CurrentHP();
    Run(kFrame);
    const int64_t lost = hp - CurrentMonster().CurrentHP();
    const int64_t damage = hero->Damage();
    const int64_t critical = hero->CriticalPower().Get(damage);
    ASSERT_GT(hp, critical * 3);
    EXPECT_TRUE(lost == damage + damage / 2 * 3 || lost == critical + critical / 2 * 3) << lost;
}

TEST_F(DungeonHelpersTest, AHeroWalkingToTheEntranceWalksOnToWhereItMovesWhenTheLandGrows) {
    std::shared_ptr<Hero> hero = Hero::Make(0, 0);
    auto walk = std::make_shared<HeroStateGoingToPortal>(-600.0f);
    hero->ChangeState(walk);
    Dungeon().Village().AddHero(hero);
    Run(kFrame);
    VillagePort& village = VillagePort::Current();
    const int32_t stores = LandStatus::Size();
    EXPECT_FLOAT_EQ(walk->Walk().Target().x, village.GetEntrancePosition(stores).x);

    LandStatus::AddTower(1);
    Run(kFrame);
    const float entrance = village.GetEntrancePosition(stores + 1).x;
    EXPECT_FLOAT_EQ(walk->Walk().Target().x, entrance);
    engine::Vector3 last = hero->Position();
    for (int i = 0; i < 30 * 60 && hero->State()->Type() == UnitStates::GoingToPortal; ++i) {
        last = hero->Position();
        Run(kFrame);
    }
    ASSERT_EQ(hero->State()->Type(), UnitStates::DungeonMoving);
    EXPECT_NEAR(last.x, entrance, walk->Walk().Speed() * kFrame + 0.1f) << "it reached the new entrance";
    EXPECT_NEAR(last.y, -600.0f, 0.1f);
}

}  // namespace
}  // namespace game
