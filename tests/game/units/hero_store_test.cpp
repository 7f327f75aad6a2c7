/*
 * Checks the record of the hero stores: opening heroes, saving and loading, the conditions for
 * higher tiers, and the cache of built heroes. HeroStoreStatus holds a store per hero type with a
 * status per tier. Opening a hero through its store updates the counts, starts its novice timer
 * and calls the hooks for rune decks and land, while HeroHolder caches HeroBase objects that point
 * into the same statuses. That sharing is why resetting, loading and evolving must keep cached
 * heroes in step.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "framework/save/memory_stream.h"
#include "framework/save/save_data_error.h"
#include "tests/game/units/units_fixture.h"

namespace game {
namespace {

using testing_units::UnitsFixture;

class HeroStoreTest : public UnitsFixture {
protected:
    static HeroStoreStatus& Record() { return HeroStoreStatus::Instance(); }
    // The result of Get is dereferenced unchecked, so callers must pass the type of an existing
    // store.
    static HeroStoreStatusData& Store(int32_t type) { return *Record().Get(type); }
};

TEST_F(HeroStoreTest, StoreOpensTierByTierAndCountsEachOnce) {
    int32_t decks = 0;
    int32_t towers = 0;
    installed += Model().Links().OpenRuneDeck.Install([&decks](int32_t) { ++decks; });
    // Another store's type would add 100, so a final 1 proves a single call, made for store 4.
    installed +=
        Model().Links().AddTowerToLand.Install([&towers](int32_t type) { towers += type == 4 ? 1 : 100; });
    EXPECT_EQ(HeroStore::GetSpriteName(4), "House_5");
    for (int32_t tier = 0; tier < 5; ++tier) {
        Store(4).Open(tier);
        EXPECT_EQ(Store(4).NumberOfOpenedHeros(), tier + 1);
        EXPECT_TRUE(HeroStoreStatus::IsPurchased(4, tier));
        EXPECT_GT(HeroGenerator::NeedTime(4, tier), 0.0f);
        // The sprite changes with the third opened hero, at tier 2.
        EXPECT_EQ(Store(4).GetStore().SpriteName(), tier + 1 > 2 ? "upgrade_House_5" : "House_5") << tier;
    }
    Store(4).Open(2);
    // Tier 2 is already open and tier 5 lies past the last one, 4. Neither call may change the
    // counts or reach the hooks again.
    Store(4).Open(5);
    EXPECT_EQ(Store(4).NumberOfOpenedHeros(), 5);
    EXPECT_EQ(decks, 5);
    // Five decks but one tower: the deck hook runs for each hero, the land hook just for the
    // store's first.
    EXPECT_EQ(towers, 1);
    EXPECT_EQ(HeroStoreStatus::GetOpenedHerosNumber(), 5);
    EXPECT_EQ(HeroStoreStatus::GetOpenedTowerNumber(), 1);
    EXPECT_TRUE(HeroHolder::HasTier(3));
    EXPECT_FALSE(HeroHolder::HasTier(5));
}

TEST_F(HeroStoreTest, OpeningAnOpenHeroKeepsItsEvolution) {
    Store(2).Open(0);
    Status(2, 0).Evolution.SetValue(1);
    Store(2).Open(0);
    // Opens the status directly as well, since both ways in must leave an open hero's evolution
    // alone.
    Status(2, 0).Open();
    EXPECT_EQ(Status(2, 0).Evolution.Value(), 1);
    EXPECT_EQ(Store(2).NumberOfOpenedHeros(), 1);
}

TEST_F(HeroStoreTest, NewGameOpensOnlyTheFirstStoresTierC) {
    Model().MakeAsFirstPlay();
    EXPECT_TRUE(HeroStoreStatus::IsPurchased(0, 0));
    EXPECT_EQ(HeroStoreStatus::GetOpenedHerosNumber(), 1);
    EXPECT_EQ(HeroStoreStatus::GetOpenedTowerNumber(), 1);
    // 10 gold per outing over the longest generation time of 12 s.
    EXPECT_NEAR(UnitModel::GoldEarnPerSecond(), 10.0f / 12.0f, 1e-5);
}

TEST_F(HeroStoreTest, OnlyASavedOneCountsAsOpened) {
    for (auto [saved, opened] : {std::pair{0, false}, {1, true}, {2, false}, {-1, false}}) {
        // Writes the raw saved number. Just 1 means open; other non-zero values such as 2 and -1
        // read as closed.
        Status(1, 1).m_isOpened.SetValue(saved);
        EXPECT_EQ(Status(1, 1).IsOpened(), opened) << saved;
    }
}

TEST_F(HeroStoreTest, UnresolvedReinforceLevelReadsTheOpenGradeAndIsSavedSo) {
    const int32_t grade = Model().GetData(3, 2)->OpenGrade.Value();
    ASSERT_GT(grade, 0);
    EXPECT_EQ(Status(3, 2).m_reinforceLevel.Value(), -1);
    // -1 stands for a level not settled yet. Asking through ReinforceLevel() answers the open
    // grade and also stores it, so this call changes what is saved below.
    EXPECT_EQ(Status(3, 2).ReinforceLevel().Value(), grade);
    framework::MemoryStream stream;
    Record().Save(stream);
    Record().Initialize();
    stream.SetPosition(0);
    Record().Load(stream);
    EXPECT_EQ(Status(3, 2).m_reinforceLevel.Value(), grade);
    // Tier 3 was not asked for its level, so its -1 went through the save unchanged.
    EXPECT_EQ(Status(3, 3).m_reinforceLevel.Value(), -1);
}

TEST_F(HeroStoreTest, RecordOfEachVersionLoadsTheFieldsItHeld) {
    // Version 1 holds neither pet nor evolution, version 2 adds the pet and version 3 the
    // evolution. A field the version lacks must come back as its starting value: -1 for the pet, 0
    // for the evolution.
    struct Case {
        int32_t version;
        int32_t pet;
        int32_t evolution;
    };
    for (const Case& c : {Case{1, -1, 0}, Case{2, 44, 0}, Case{3, 44, 1}}) {
        Record().Initialize();
        Store(6).Open(1);
        HeroStatus& status = Status(6, 1);
        // The fields get different numbers, so two of them read in the wrong order would show.
        status.ATTLevel.SetValue(12);
        status.HPGemLevel.SetValue(3);
        status.m_equipmentUUID.SetValue(21);
        status.m_petUUID.SetValue(44);
        status.Evolution.SetValue(1);
        framework::MemoryStream stream;
        Record().SaveAsVersion(stream, c.version);
        Record().Initialize();
        stream.SetPosition(0);
        ASSERT_TRUE(Record().Load(stream));
        // The loader must read exactly what that version wrote; bytes left over would shift
        // whatever follows in the same stream.
        EXPECT_EQ(stream.Remaining(), 0u);
        const HeroStatus& loaded = Status(6, 1);
        EXPECT_TRUE(loaded.IsOpened()) << c.version;
        EXPECT_EQ(loaded.ATTLevel.Value(), 12);
        EXPECT_EQ(loaded.HPGemLevel.Value(), 3);
        EXPECT_EQ(loaded.m_equipmentUUID.Value(), 21);
        EXPECT_EQ(loaded.m_petUUID.Value(), c.pet) << c.version;
        EXPECT_EQ(loaded.Evolution.Value(), c.evolution) << c.version;
        EXPECT_EQ(Store(6).NumberOfOpenedHeros(), 1);
    }
}

TEST_F(HeroStoreTest, StartingTheRecordAfreshKeepsCachedHeroesValid) {
    Store(0).Open(0);
    HeroBase* hero = HeroHolder::Get(0, 0);
    ASSERT_NE(hero, nullptr);
    hero->Status().ATTLevel().SetValue(9);
    // The statuses are reset in place. The cached hero keeps pointing at its status, so replacing
    // the objects would leave that pointer dangling.
    Record().Initialize();
    EXPECT_EQ(hero->Status().ATTLevel().Value(), 0);
    EXPECT_FALSE(hero->Status().IsOpened());
    EXPECT_EQ(Store(0).NumberOfOpenedHeros(), 0);
}

TEST_F(HeroStoreTest, WrongSignatureIsRefused) {
    framework::MemoryStream stream;
    Record().Save(stream);
    std::vector<uint8_t> bytes = stream.Bytes();
    // Flipping the first byte spoils the signature and leaves the rest of the record intact.
    bytes[0] ^= 0xFF;
    framework::MemoryStream wrong(bytes);
    engine::LogCapture log;
    // A wrong signature is reported by an exception, not by a false result from Load.
    EXPECT_THROW(Record().Load(wrong), framework::SaveDataError);
}

TEST_F(HeroStoreTest, HigherTiersNeedDecorationPointsAndReinforcedLowerTiers) {
    int32_t points = 0;
    // Captures by reference, so assigning to points below changes what the model sees without
    // installing the hook again.
    installed += Model().Links().DecorationPoint.Install([&points] { return points; });
    const HeroDataRow& c = *Model().GetData(5, 0);
    const HeroDataRow& b = *Model().GetData(5, 1);
    const HeroDataRow& a = *Model().GetData(5, 2);
    Model().MakeAsFirstPlay();
    const int32_t need = Model().CurrentNeedDecoPoint();
    ASSERT_GT(need, 0);
    EXPECT_FALSE(Model().CheckOpenCondition(c));
    // Exactly the needed number is enough.
    points = need;
    EXPECT_TRUE(Model().CheckOpenCondition(c));
    EXPECT_TRUE(Model().EnoughDecoPointForAdopt(b));
    // The points suffice for tier 1, but tier 0 has not reached the reinforce level it asks for.
    EXPECT_FALSE(Model().CheckOpenCondition(b));
    Status(5, 0).m_reinforceLevel.SetValue(b.OpenConditions[0].Value());
    EXPECT_TRUE(Model().CheckOpenCondition(b));
    // Condition 0 concerns the tier directly below and condition 1 the one below that, so tier 2
    // looks at both.
    Status(5, 1).m_reinforceLevel.SetValue(a.OpenConditions[0].Value());
    // Tier 0 still has the level that tier 1 asked for. Whether this also meets tier 2's second
    // condition depends on the table, so the expected answer is worked out from it.
    EXPECT_EQ(Model().CheckOpenCondition(a),
              Status(5, 0).m_reinforceLevel.Value() >= a.OpenConditions[1].Value());
    Status(5, 0).m_reinforceLevel.SetValue(a.OpenConditions[1].Value());
    EXPECT_TRUE(Model().CheckOpenCondition(a));
    // Tier 0 has no reinforce conditions and tier 1 has one, so these indexes lie just past the
    // end and give no text.
    EXPECT_FALSE(Model().GetOpenConditionString(c, 0).has_value());
    EXPECT_FALSE(Model().GetOpenConditionString(b, 1).has_value());
}

TEST_F(HeroStoreTest, BuyingAHeroPaysItsPriceAndCountsItInTheStore) {
    const HeroDataRow& row = *Model().GetData(1, 0);
    // The 5 gold on top must be left over, which shows that the price was taken exactly once.
    ZrResource::Earn(ZrResourceTypes::Gold, row.BuildPrice()->Amount() + 5);
    HeroBase hero(row, HeroStatusHolder::Over(Status(1, 0)));
    Model().OpenHero(hero);
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gold), 5);
    EXPECT_TRUE(hero.Status().IsOpened());
    EXPECT_EQ(Store(1).NumberOfOpenedHeros(), 1);
}

TEST_F(HeroStoreTest, EvolutionOnlyRisesAndRefreshesTheCachedHero) {
    Store(0).Open(0);
    HeroBase* before = HeroHolder::Get(0, 0);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(HeroHolder::Get(0, 0), before);
    // A second object over the same status. Evolving through it must still refresh the hero in the
    // cache.
    HeroBase hero(*Model().GetData(0, 0), HeroStatusHolder::Over(Status(0, 0)));
    EXPECT_TRUE(Model().EvolutionHero(hero, 1));
    // Evolution 1 has been reached already; asking for it again is refused because it would not
    // rise.
    EXPECT_FALSE(Model().EvolutionHero(hero, 1));
    // Fetched again because the earlier pointer may no longer be the cached object after the
    // evolution.
    HeroBase* after = HeroHolder::Get(0, 0);
    EXPECT_EQ(after->Evolution(), 1);
    // Twice the first hero's level 0 damage of 40.
    EXPECT_EQ(after->PureDamage(), 80);
}

TEST_F(HeroStoreTest, CacheRefusesTheCaptain) {
    // Made before the calls so that it catches their messages: one error from Get and one from
    // Dirty.
    engine::LogCapture log;
    EXPECT_EQ(HeroHolder::Get(CaptainTypeValue, CaptainTypeValue), nullptr);
    HeroHolder::Dirty(CaptainTypeValue, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Captain is not supported"));
}

}  // namespace
}  // namespace game
