// What helps the heroes on their way into the dungeon and in its fight, headless: the copy
// tower's twin, the captain's shield, a pet's strike after its hero's hit (held at its bound
// however large the hit), and the entrance that moves on when the land grows while a hero walks
// to it.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/battle/common/pet_follow_up.h"
#include "game/battle/dungeon/captain_dungeon_states.h"
#include "game/battle/dungeon/hero_state_fighting_dungeon.h"
#include "game/battle/dungeon/hero_state_going_to_battle_position.h"
#include "game/battle/dungeon/hero_state_going_to_portal.h"
#include "game/items/pet_status.h"
#include "game/ports/battle_effect_port.h"
#include "game/ports/village_port.h"
#include "game/town/decoration_status.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/captain_model.h"
#include "game/units/unit_links.h"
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
    // The first hero with a pet of the given share that always strikes thrice, fighting the
    // floor's monster, which is stunned so that it strikes nobody back.
    std::shared_ptr<Hero> FightWithPet(const framework::SecValueRatio& share, int32_t floor) {
        m_pet = std::make_shared<Pet>(7, 0, 0, 0, share, framework::SecValueRatio(0, 1),
                                      framework::SecValueRatio(1, 1));
        installed += Model().Links().FindPet.Install([pet = m_pet](int32_t uuid) -> EquippableItem* {
            return uuid == pet->UUID() ? pet.get() : nullptr;
        });
        CommonStatus::Instance().DungeonFloor.SetValue(floor);
        Run(kFrame);
        Dungeon().SetMonsterStun(100.0);
        std::shared_ptr<Hero> hero = Hero::Make(0, 0);
        hero->Status().SetPet(m_pet.get());
        hero->ChangeState(std::make_shared<HeroStateFightingDungeon>());
        hero->MakeStat(BattleStage::Dungeon);
        Dungeon().AddHero(hero);
        return hero;
    }

private:
    std::shared_ptr<Pet> m_pet;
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
    // A monster that outlives a hit and its pet's strike.
    const std::shared_ptr<Hero> hero = FightWithPet(framework::SecValueRatio(1, 2), 500);
    ASSERT_NE(hero->Status().Pet(), nullptr);
    const int64_t hp = CurrentMonster().CurrentHP();
    Run(kFrame);
    const int64_t lost = hp - CurrentMonster().CurrentHP();
    const int64_t damage = hero->Damage();
    const int64_t critical = hero->CriticalPower().Get(damage);
    ASSERT_GT(hp, critical * 3);
    EXPECT_TRUE(lost == damage + damage / 2 * 3 || lost == critical + critical / 2 * 3) << lost;
}

// The pet strikes the numbers show, in order.
class PetStrikes : public BattleEffectPort {
public:
    PetStrikes() : installed(Install(*this)) {}
    void ShowDungeonDamage(int64_t damage, bool, bool, UnitMissileViewPort*, PetAttackType pet) override {
        if (pet != PetAttackType::None) {
            shown.emplace_back(damage, pet);
        }
    }
    std::vector<std::pair<int64_t, PetAttackType>> shown;
    framework::HookHandle installed;
};

TEST_F(DungeonHelpersTest, APetsTripleStrikeOfAHugeHitStopsAtItsBoundRatherThanWrapping) {
    // A pet of two billion times the hit that always strikes thrice, a village that makes the
    // hero's hit huge and the deepest floor's monster.
    installed += Model().Links().VillageUpgrade.Install([] {
        return StatIncreases{framework::SecValueRatio(400'000'000, 1), std::nullopt};
    });
    PetStrikes strikes;
    CommonStatus::SetReviewRequestFinished(true);  // the clear asks for no review
    const framework::SecValueRatio share(2'000'000'000, 1);
    const std::shared_ptr<Hero> hero = FightWithPet(share, 2999);
    const std::shared_ptr<Monster> monster = Dungeon().CurrentMonster();
    const int64_t hp = monster->CurrentHP();
    // Even a critical hit leaves the monster standing; the pet's share is far above a third of the
    // bound.
    ASSERT_GT(hp, hero->CriticalPower().Get(hero->Damage()));
    ASSERT_GT(share.Get(hero->Damage()), kPetStrikeLimit / 3 * 2);
    Run(kFrame);
    ASSERT_EQ(strikes.shown.size(), 1u);
    EXPECT_EQ(strikes.shown[0], std::make_pair(kPetStrikeLimit, PetAttackType::TripleAttack));
    EXPECT_FALSE(monster->IsAlive) << "the strike at its bound takes the monster";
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
