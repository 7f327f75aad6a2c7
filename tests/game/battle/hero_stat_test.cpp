/*
 * Checks how a unit's damage and hit points are built up from levels, upgrades, equipment, skills
 * and bonuses in the different battle stages. A HeroBase combines a data row with a saved status,
 * and a stat made from it applies the increases that count in its stage. The tests feed those
 * increases through hooks on the model's links, whose handles are kept in the fixture's list so
 * that they stay installed. Two values must be kept apart: the staged damage is the full sum,
 * while the damage a unit deals is a quarter of it.
 */
#include "game/battle/hero_stat.h"

#include <gtest/gtest.h>

#include "game/battle/hero_shield.h"
#include "tests/game/units/units_fixture.h"

namespace game {
namespace {

using framework::SecValueRatio;
using testing_units::UnitsFixture;

// An equipment item of the test's own, found by its uuid.
class TestEquipment : public HeroEquipmentItem {
public:
    // The uuid is what the lookup hook searches by, and the target is the hero index the item
    // counts for. They are unrelated, so a hero can wear an item that does nothing for it.
    TestEquipment(int32_t uuid, int32_t target) : m_uuid(uuid), m_target(target) {}
    int32_t UUID() const override { return m_uuid; }
    void SetEquipped(bool equipped) override { m_equipped = equipped; }
    int32_t TargetHeroIndex() const override { return m_target; }
    // Half more attack and, below, a tenth more hit points. Two different shares show that each
    // one reaches its own value.
    SecValueRatio ATTIncrease() const override { return SecValueRatio(50, 100); }
    SecValueRatio HPIncrease() const override { return SecValueRatio(10, 100); }
    // Public so that a test can see when the status tells the item it was put on or taken off.
    bool m_equipped = false;

private:
    int32_t m_uuid;
    int32_t m_target;
};

class HeroStatTest : public UnitsFixture {
protected:
    // The packaged first hero: ATT 40 + 4 x level, HP 400 + 40 x level.
    HeroBase FirstHero() { return HeroBase(*Model().GetData(0, 0), HeroStatusHolder::Over(Status(0, 0))); }
    HeroBase Captain() {
        return HeroBase(*Model().GetData(CaptainDataIndex),
                        HeroStatusHolder::Over(CaptainStatus::Instance().m_status));
    }
    // The factories return the common base, but the staged value is on the two concrete types. The
    // second cast is to a reference, so a stat of neither type throws instead of being read
    // through a null pointer.
    static int64_t StagedDamage(UnitStat& stat) {
        if (auto* hero = dynamic_cast<HeroStat*>(&stat)) {
            return hero->StagedDamage().Value();
        }
        return dynamic_cast<CaptainStat&>(stat).StagedDamage().Value();
    }
};

TEST_F(HeroStatTest, EvolutionDoublesPureDamageAndHP) {
    Status(0, 0).ATTLevel.SetValue(7);
    Status(0, 0).HPLevel.SetValue(3);
    HeroBase hero = FirstHero();
    // 40 + 4 x 7 = 68 attack and 400 + 40 x 3 = 520 hit points.
    EXPECT_EQ(hero.PureDamage(), 68);
    EXPECT_EQ(hero.PureHP(), 520);
    // The evolution is written through the hero's own status, and the same object then reads the
    // doubled values, 2 x 68 = 136 and 2 x 520 = 1040. It does not have to be made again.
    hero.Status().SetEvolution(1);
    EXPECT_EQ(hero.PureDamage(), 136);
    EXPECT_EQ(hero.PureHP(), 1040);
    EXPECT_EQ(hero.Skin().Skin, "c_1");
}

TEST_F(HeroStatTest, DamageReadsAQuarterOfTheStagedValueTruncated) {
    HeroBase hero = FirstHero();
    // The pairs sit on both sides of a step of four: 3 still gives 0 and 4 gives 1, while 101 / 4
    // = 25.25 is cut to 25. The hit points are passed on whole.
    for (auto [raw, damage] : {std::pair{0, 0}, {3, 0}, {4, 1}, {7, 1}, {8, 2}, {101, 25}}) {
        std::unique_ptr<UnitStat> stat = HeroStat::MakeStoreUpgradeEnemy(hero, raw, 500);
        EXPECT_EQ(stat->Damage(), damage) << raw;
        EXPECT_EQ(stat->HP(), 500);
    }
    // The captain has no store enemy form, so a caller must expect null here.
    EXPECT_EQ(HeroStat::MakeStoreUpgradeEnemy(Captain(), 10, 10), nullptr);
}

TEST_F(HeroStatTest, BaseStageAddsReinforceSoulStoreAndVillage) {
    Status(0, 0).m_reinforceLevel.SetValue(2);  // +20 % ATT and HP
    Status(0, 0).ATTGemLevel.SetValue(5);       // +10 % ATT
    Status(0, 0).HPGemLevel.SetValue(5);        // +10 % HP
    // Only type 0 gets a store upgrade. For any other type the hook answers that there is none.
    installed += Model().Links().StoreUpgrade.Install([](int32_t type) {
        return type == 0 ? std::optional(StoreUpgradeProgressView{3, SecValueRatio(30, 100)}) : std::nullopt;
    });
    installed += Model().Links().VillageUpgrade.Install([] {
        return StatIncreases{SecValueRatio(10, 100), SecValueRatio(5, 100)};
    });
    HeroBase hero = FirstHero();
    HeroStat stat(hero, BattleStage::WorldBattle);
    // The shares are added before they are applied: 20 reinforce + 10 soul + 10 village = 40 %,
    // giving 56. Multiplying them one after another would give 58. The store's 30 % is not part of
    // the attack.
    EXPECT_EQ(stat.StagedDamage().Value(), 40 * 140 / 100);
    // Here the store's share does count: 20 + 10 + 30 + 5 = 65 %, so 400 becomes 660.
    EXPECT_EQ(stat.HP(), 400 * 165 / 100);
    EXPECT_TRUE(stat.StoreUpgradeApplied);
}

TEST_F(HeroStatTest, HeroDamageBuffFollowsTheBuffOnTheNextReadInTheDungeonOnly) {
    HeroBase hero = FirstHero();
    std::unique_ptr<UnitStat> dungeon = HeroStat::Make(hero, BattleStage::Dungeon);
    std::unique_ptr<UnitStat> raid = HeroStat::Make(hero, BattleStage::Raid2);
    HeroBase captain = Captain();
    std::unique_ptr<UnitStat> captainStat = HeroStat::Make(captain, BattleStage::Dungeon);
    const int64_t captainDamage = captainStat->Damage();
    // A staged 40 read as a quarter gives 10. With the buff it is 60 and therefore 15.
    EXPECT_EQ(dungeon->Damage(), 10);
    // The stats are not made again after the switch. The dungeon stat has to ask for the buff on
    // each read, or a buff that starts or ends during a battle would be missed.
    buffRunning = true;
    EXPECT_EQ(dungeon->Damage(), 15);
    EXPECT_EQ(raid->Damage(), 10);
    // The captain's stat is for the dungeon as well, so its unchanged damage shows that this buff
    // is for heroes and not for the stage as a whole.
    EXPECT_EQ(captainStat->Damage(), captainDamage);
    buffRunning = false;
    EXPECT_EQ(dungeon->Damage(), 10);
}

TEST_F(HeroStatTest, CaptainHeroBonusReachesTheDungeonOnlyWithTheCaptainThere) {
    bool captainInDungeon = false;
    // The flag is captured by reference, so the hook answers with the value set for the current
    // case.
    installed += Model().Links().IsCaptainInDungeon.Install([&captainInDungeon] { return captainInDungeon; });
    installed +=
        Model().Links().CaptainHeroATTIncrease.Install([] { return std::optional(SecValueRatio(50, 100)); });
    HeroBase hero = FirstHero();
    struct Case {
        BattleStage stage;
        bool inDungeon;
        int64_t staged;
    };
    // In the dungeon the 50 % depends on the captain being there, 40 without and 60 with. Both
    // towers give it even with the captain away, and stage None gives nothing even with the
    // captain present.
    for (const Case& c : {Case{BattleStage::Dungeon, false, 40}, Case{BattleStage::Dungeon, true, 60},
                          Case{BattleStage::ChallengeTower, false, 60},
                          Case{BattleStage::WarTower, false, 60}, Case{BattleStage::None, true, 40}}) {
        captainInDungeon = c.inDungeon;
        // A new stat is made after the flag is set, so no case can carry over a value from the one
        // before.
        std::unique_ptr<UnitStat> stat = HeroStat::Make(hero, c.stage);
        EXPECT_EQ(StagedDamage(*stat), c.staged) << static_cast<int>(c.stage) << " " << c.inDungeon;
    }
}

TEST_F(HeroStatTest, EquipmentCountsForItsTargetHeroAndAlwaysForTheCaptain) {
    TestEquipment forOther(7, 3);
    TestEquipment forFirst(8, 0);
    installed += Model().Links().FindEquipment.Install([&](int32_t uuid) -> HeroEquipmentItem* {
        return uuid == 7 ? &forOther : uuid == 8 ? &forFirst : nullptr;
    });
    HeroBase hero = FirstHero();
    hero.Status().SetEquipment(&forOther);
    EXPECT_TRUE(forOther.m_equipped);
    // The item is worn, yet it targets hero 3 and this is hero 0, so the attack stays at 40. The
    // temporary stat lives until the end of the full expression, which makes reading through it
    // here valid.
    EXPECT_EQ(StagedDamage(*HeroStat::Make(hero, BattleStage::WorldBattle)), 40);
    hero.Status().SetEquipment(&forFirst);
    // Putting on the second item must also take off the first, otherwise the first would still
    // count as in use.
    EXPECT_FALSE(forOther.m_equipped);
    // 40 + 50 % = 60 attack, and 400 + 10 % = 440 hit points on the next line.
    EXPECT_EQ(StagedDamage(*HeroStat::Make(hero, BattleStage::WorldBattle)), 60);
    EXPECT_EQ(HeroStat::Make(hero, BattleStage::WorldBattle)->HP(), 440);

    hero.Status().SetEquipment(nullptr);
    HeroBase captain = Captain();
    const int64_t bare = StagedDamage(*HeroStat::Make(captain, BattleStage::WorldBattle));
    captain.Status().SetEquipment(&forOther);
    // The captain gets the 50 % from an item whose target is hero 3, so the target check does not
    // apply to it.
    EXPECT_EQ(StagedDamage(*HeroStat::Make(captain, BattleStage::WorldBattle)), bare * 3 / 2);
}

TEST_F(HeroStatTest, EquippedSkillsFillTheSkillStage) {
    std::optional<EquippedSkillEffect> equipped;
    installed +=
        Model().Links().EquippedSkill.Install([&equipped](int32_t, int32_t, HeroSkillContents content) {
            // Skills are equipped per kind of content, and the hook has one for raids alone. The
            // argument has to be checked, or other contents would see the raid skill too.
            return content == HeroSkillContents::Raid ? equipped : std::nullopt;
        });
    HeroBase hero = FirstHero();
    struct Case {
        HeroSkillType type;
        bool active;
        int64_t damage;
        int64_t hp;
    };
    // The 25 % raises 40 to 50 or 400 to 500. The two skills with a drawback take 15 % from the
    // other value, giving 340 hit points or 34 attack. Passive skills work without being
    // activated, an active attack skill counts only while it is activated, and a shield changes
    // neither number.
    for (const Case& c :
         {Case{HeroSkillType::PassiveATTIncHPDec, false, 50, 340},
          Case{HeroSkillType::PassiveDamageDecATTDec, false, 34, 500},
          Case{HeroSkillType::PassiveATTIncMultiEnemy, false, 50, 400},
          Case{HeroSkillType::PassiveHPIncrease, false, 40, 500},
          Case{HeroSkillType::ActiveATTInc, false, 40, 400}, Case{HeroSkillType::ActiveATTInc, true, 50, 400},
          Case{HeroSkillType::ActiveShield, true, 40, 400}}) {
        equipped = EquippedSkillEffect{c.type, SecValueRatio(25, 100)};
        // ActiveEnd stands for no activated skill, so the same skill type can be tested in both
        // conditions.
        hero.ActivatedSkill = c.active ? c.type : HeroSkillType::ActiveEnd;
        HeroStat stat(hero, BattleStage::Raid1);
        EXPECT_EQ(stat.StagedDamage().Value(), c.damage) << static_cast<int>(c.type);
        EXPECT_EQ(stat.HP(), c.hp) << static_cast<int>(c.type);
    }
    HeroStat dungeon(hero, BattleStage::Dungeon);
    EXPECT_EQ(dungeon.StagedDamage().Value(), 40);
}

TEST_F(HeroStatTest, TowerEnemiesTakeOnlyTheirRowFractions) {
    installed +=
        Model().Links().CaptainHeroATTIncrease.Install([] { return std::optional(SecValueRatio(50, 100)); });
    HeroBase hero = FirstHero();
    // The first fraction is for attack and the second for hit points. Attack doubles from 40 to 80
    // and is read as 20, and 400 grows by half to 600.
    std::unique_ptr<UnitStat> enemy = HeroStat::MakeTowerEnemy(hero, BattleStage::ChallengeTower,
                                                               SecValueRatio(100, 100), SecValueRatio(1, 2));
    // The captain's 50 % is installed but must not count here. Added to the fraction, it would
    // give 100 staged and a damage of 25.
    EXPECT_EQ(enemy->Damage(), 20);
    EXPECT_EQ(enemy->HP(), 600);
    // Applying the revisions again must neither let the captain's bonus in nor add the fraction a
    // second time.
    enemy->ApplyRevisions();
    EXPECT_EQ(enemy->Damage(), 20);
}

TEST_F(HeroStatTest, ShieldAbsorbsUntilUsedUp) {
    struct Case {
        int64_t max;
        int64_t hit;
        int64_t left;
        int64_t passed;
    };
    // A hit returns what the shield could not absorb. Of 130 against 100, 30 passes; an exact 100
    // empties the shield and lets nothing through; and a shield of 0 passes the full hit.
    for (const Case& c :
         {Case{100, 30, 70, 0}, Case{100, 130, 0, 30}, Case{100, 100, 0, 0}, Case{0, 50, 0, 50}}) {
        HeroShield shield(c.max);
        EXPECT_EQ(shield.UnderAttack(c.hit), c.passed) << c.max << " " << c.hit;
        EXPECT_EQ(shield.Current(), c.left);
    }
    HeroShield shield(100);
    shield.UnderAttack(100);
    EXPECT_FALSE(shield.IsRemain());
    // An emptied shield passes everything from then on and does not go below zero.
    EXPECT_EQ(shield.UnderAttack(5), 5);
    // With a maximum of zero the progress has to be given as 0, since dividing by the maximum
    // would not yield a usable number.
    EXPECT_FLOAT_EQ(HeroShield(0).Progress(), 0.0f);
}

}  // namespace
}  // namespace game
