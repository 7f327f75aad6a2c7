// A player's town without any view: decorations are bought and placed until a second store may
// open, a turret bought for the dungeon fires at the monster on its first frame and again after
// its interval, and spare runes are fed to the village for its first level.
#include <gtest/gtest.h>

#include "game/battle/hero_stat.h"
#include "game/items/rune_status.h"
#include "game/progression/achievement_status.h"
#include "game/session/game_root.h"
#include "game/town/decoration_model.h"
#include "game/town/decoration_status.h"
#include "game/town/dungeon_deco_model.h"
#include "game/town/land_status.h"
#include "game/town/village_upgrade_material.h"
#include "game/town/village_upgrade_model.h"
#include "tests/game/town/recording_dungeon_battle.h"
#include "tests/game/units/units_fixture.h"

namespace game {
namespace {

class TownFlowTest : public testing_units::UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        DecorationStatus::Instance().Initialize();
        LandStatus::Instance().Initialize();
        AchievementStatus::Instance().Initialize();
        RuneStatus::Instance().Initialize();
        DecorationModel::Instance().LoadTables();
        DecorationModel::Instance().ParseTables();
        VillageUpgradeModel::Instance().LoadTables();
        DungeonDecoModel::Reset();
        root.emplace(GameRoot::Options{.session = false});
        // The decorations act on a recording fight instead of the dungeon's.
        DungeonDecoModel::SetBattle(&battle);
    }
    void TearDown() override {
        root.reset();
        DungeonDecoModel::SetBattle(nullptr);
        DungeonDecoModel::Reset();
        UnitsFixture::TearDown();
    }

    // Buys a row at its price and places it; false when it cannot be paid or does not fit.
    static bool BuyAndPlace(DecoIndexWrapper& layer, int32_t slot, const DecorationDataRow& row) {
        ZrResource price = row.Price();
        if (!price.IsEnoughForConsume() || !layer.CanPlace(slot, row)) {
            return false;
        }
        price.Consume();
        layer.Place(slot, row);
        return true;
    }

    static bool OpenStore(int32_t type) {
        const HeroDataRow& row = *Model().GetData(type, 0);
        if (!Model().CheckOpenCondition(row)) {
            return false;
        }
        HeroBase buying(row, HeroStatusHolder::Over(Status(type, 0)));
        Model().OpenHero(buying);
        return true;
    }

    testing_town::RecordingDungeonBattle battle;
    std::optional<GameRoot> root;
};

TEST_F(TownFlowTest, DecorateOpenAStoreArmTheDungeonAndRaiseTheVillage) {
    ZrResource::Earn(ZrResourceTypes::Gold, 10000000);
    ZrResource::Earn(ZrResourceTypes::Gem, 1000);

    // The first store opens without decoration points and brings its cell of slots.
    ASSERT_TRUE(OpenStore(0));
    EXPECT_EQ(LandStatus::Size(), 1);
    EXPECT_EQ(DecorationStatus::FrontSize(), 3);
    EXPECT_FALSE(OpenStore(1));

    // The second store asks for decoration points: a flower bed in front gives them.
    DecorationModel& town = DecorationModel::Instance();
    ASSERT_FALSE(town.IsEnoughDecoPoint());
    const int64_t gold = ZrResource::Value(ZrResourceTypes::Gold);
    ASSERT_TRUE(BuyAndPlace(DecorationStatus::Front(), 0, *town.FrontData().Get(0)));
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gold), gold - 500);
    EXPECT_TRUE(town.IsEnoughDecoPoint());
    ASSERT_TRUE(OpenStore(1));
    EXPECT_EQ(LandStatus::TypeForIndex(1), 1);
    EXPECT_EQ(DecorationStatus::FrontSize(), 6);
    // A well across the two cells; the next store asks for 30 points.
    ASSERT_TRUE(BuyAndPlace(DecorationStatus::Front(), 2, *town.FrontData().Get(2)));
    ASSERT_TRUE(BuyAndPlace(DecorationStatus::Sky(), 1, *town.SkyData().Get(0)));
    EXPECT_EQ(DecorationStatus::GetDecorationPoint(), 100);
    EXPECT_EQ(AchievementStatus::Instance().MaxDecopoint.Value(), 100);
    ASSERT_TRUE(OpenStore(2));

    // A turret bought with gems shoots a fifth of the captain's dungeon damage every 10 s.
    ASSERT_TRUE(DungeonDecoModel::Upgradable(DungeonDecoTypes::Turret1)->LevelUp(false));
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gem), 950);
    DungeonDecoModel::Update(1.0f / 30.0f);
    ASSERT_EQ(battle.calls.size(), 1u);
    for (int frame = 0; frame < 310; ++frame) {
        DungeonDecoModel::Update(1.0f / 30.0f);
    }
    ASSERT_EQ(battle.calls.size(), 2u);
    EXPECT_EQ(battle.calls[1], battle.calls[0]);
    EXPECT_NE(battle.calls[0], "attack 0");

    // Spare runes feed the village; the popup never passes more than the level still needs.
    std::vector<std::unique_ptr<VillageUpdradeMaterial>> materials;
    for (int32_t id = 1; id <= 12; ++id) {
        auto rune = std::make_shared<Rune>(id, 0, 2, framework::SecValueRatio(1, 100),
                                           framework::SecValueRatio(1, 100));
        ASSERT_TRUE(RuneStatus::Instance().AddRune(rune));
        materials.push_back(VillageUpdradeMaterial::Make(rune));
    }
    VillageUpgradeModel& village = VillageUpgradeModel::Instance();
    int32_t sum = 0;
    for (const auto& material : materials) {
        sum += material->EXP();
    }
    const int32_t amount = std::min(sum, village.NeedEXP() - village.Exp());
    ZrResource price = village.GetPrice(amount);
    ASSERT_TRUE(price.IsEnoughForConsume());
    price.Consume();
    ASSERT_TRUE(village.IncreaseEXP(amount));
    for (const auto& material : materials) {
        material->Destroy();
    }
    EXPECT_EQ(village.Level(), 1);
    EXPECT_TRUE(RuneStatus::Instance().m_runes.empty());
    HeroStat stat(*HeroHolder::Get(0, 0), BattleStage::Dungeon);
    EXPECT_EQ(stat.StagedDamage().Value(), Model().GetData(0, 0)->AttStat.GetStat(0) * 102 / 100);
}

}  // namespace
}  // namespace game
