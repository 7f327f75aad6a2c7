/*
 * Runs item draws from payment to effect on real heroes and the packaged tables. A draw turns a
 * ticket or gems into equipment, runes or pets for an opened hero; the item lands in its inventory
 * singleton, can be equipped, and then shows in the hero's stats and in the marks for wearable
 * items. The draws take their random numbers in a fixed order, so tests that script them must give
 * the numbers in that same order. The inventories and id pools are shared state and are reset
 * before each test.
 */
#include <gtest/gtest.h>

#include "game/battle/hero_stat.h"
#include "game/items/equipment_gotcha_model.h"
#include "game/items/equipment_model.h"
#include "game/items/pet_gotcha_model.h"
#include "game/items/pet_model.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/items/rune_gotcha_model.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "game/session/game_root.h"
#include "tests/game/ports/recording_views.h"
#include "tests/game/units/units_fixture.h"

namespace game {
namespace {

// Draws paid by ticket or gems on real heroes: the packaged tables and the heroes' saved status.
class ItemDrawFlowTest : public testing_units::UnitsFixture {
protected:
    // The base fixture goes first because the rest builds on it. Inventories and id pools are
    // emptied before the tables are chosen, and the game root comes last, so it starts over clean
    // state.
    void SetUp() override {
        UnitsFixture::SetUp();
        RuneStatus::Instance().Initialize();
        RuneStatus::UUIDPool.Restart();
        EquipmentStatus::Instance().Initialize();
        EquipmentStatus::UUIDPool.Restart();
        PetStatus::Instance().Initialize();
        PetStatus::UUIDPool.Restart();
        RuneEquipmentMonitor::Clear();
        RuneModel::UseTables();
        EquipmentModel::UseTable();
        PetModel::UseTable();
        root.emplace(GameRoot::Options{.session = false});
    }
    void TearDown() override {
        // Taken down before the base fixture, the reverse of SetUp, so the root never outlives
        // what it was built on.
        root.reset();
        UnitsFixture::TearDown();
    }

    // Optional so that it can be built at the end of SetUp; as a plain member it would be
    // constructed before any of the resets ran.
    std::optional<GameRoot> root;
    testing_views::RecordingViews views;
};

TEST_F(ItemDrawFlowTest, ATicketDrawnItemAutoEquipsAndRaisesTheHeroesStats) {
    HeroStatus& status = Status(0, 0);
    status.Open();
    status.ATTLevel.SetValue(500);
    status.HPLevel.SetValue(500);
    // The hero works over the saved status instead of a copy, so equipping the item later shows in
    // stats made from this same object.
    HeroBase hero(*Model().GetData(0, 0), HeroStatusHolder::Over(status));
    const auto before = HeroStat::Make(hero, BattleStage::Dungeon);

    ZrResource(ZrResourceTypes::EquipmentTicketNormal, 1).Earn();
    ASSERT_TRUE(EquipmentGotchaModel::HasTicket(static_cast<int32_t>(EquipmentGotchaType::Normal)));
    // The level face, the owner (the opened hero comes before the captain), the tier face, the
    // two raises.
    engine::Random::ScriptInts({0, 0, 0, 0, 0});
    auto items = EquipmentGotchaModel::MakeReward(EquipmentGotchaType::Normal, false);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->TargetHeroIndex(), hero.HeroIndex());
    EXPECT_EQ(items[0]->Level(), 0);
    // Index 0 is the tier of this hero. The draw itself must refresh the mark, as no recount is
    // called for here.
    EXPECT_TRUE(RuneEquipmentMonitor::CanEquipEquipmentHeroExist()[0]);

    EquipmentModel::AutoEquip(hero);
    EXPECT_TRUE(items[0]->Equipped());
    EXPECT_EQ(status.GetEquipment(), items[0].get());
    // Equipping clears the mark as well, because the hero now wears something.
    EXPECT_FALSE(RuneEquipmentMonitor::CanEquipEquipmentHeroExist()[0]);
    const auto after = HeroStat::Make(hero, BattleStage::Dungeon);
    EXPECT_GT(after->Damage(), before->Damage());
    EXPECT_GT(after->HP(), before->HP());
}

TEST_F(ItemDrawFlowTest, AutoEquipTakesTheFirstBestOfTheHeroesOwnItems) {
    HeroStatus& status = Status(0, 0);
    status.Open();
    HeroBase hero(*Model().GetData(0, 0), HeroStatusHolder::Over(status));
    // Builds an item of tier 0 and level 0, so that candidates differ by owner and raises alone.
    // The raises are over 10000: 1000 is ten percent.
    auto held = [](int32_t owner, int32_t att, int32_t hp) {
        auto item = std::make_shared<Equipment>(EquipmentModel::MakeUUID(), owner, 0, 0,
                                                framework::SecValueRatio(att, 10000),
                                                framework::SecValueRatio(hp, 10000));
        EquipmentStatus::Instance().Add(item);
        return item;
    };
    // Has by far the highest raises, but belongs to the next hero index, so it must never be
    // chosen for this one.
    auto other = held(hero.HeroIndex() + 1, 5000, 5000);
    EquipmentModel::AutoEquip(hero);  // only another hero's item: nothing changes
    EXPECT_EQ(status.GetEquipment(), nullptr);
    held(hero.HeroIndex(), 600, 600);
    // 1000/500 and 500/1000 rank as equal and both beat 600/600. The tie goes to the one added
    // first, so the order of these lines matters.
    auto first = held(hero.HeroIndex(), 1000, 500);
    held(hero.HeroIndex(), 500, 1000);
    EquipmentModel::AutoEquip(hero);
    EXPECT_EQ(status.GetEquipment(), first.get());
    EXPECT_TRUE(first->Equipped());
    EXPECT_FALSE(other->Equipped());
}

TEST_F(ItemDrawFlowTest, GemDrawsMakeHighLevelItemsOfEachFamily) {
    HeroStatus& status = Status(0, 0);
    status.Open();
    status.ATTLevel.SetValue(500);
    status.HPLevel.SetValue(500);
    auto equipment = EquipmentGotchaModel::MakeReward(EquipmentGotchaType::PremiumX10, true);
    ASSERT_EQ(equipment.size(), 10u);
    auto runes = RuneGotchaModel::MakeReward(RuneGotchaType::PremiumX10, true);
    ASSERT_EQ(runes.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_GE(equipment[i]->Level(), 3);
        EXPECT_LE(equipment[i]->Level(), 5);
        EXPECT_GE(runes[i]->Level(), 3);
        EXPECT_LE(runes[i]->Level(), 5);
    }
    // Twenty items of two families lead to a single notice, not one per item or per draw.
    EXPECT_EQ(views.Count("lab notice"), 1);
    EXPECT_EQ(CommonHeader::Inputs().HighestItemLevel(DrawnItemKind::Rune),
              RuneStatus::Instance().MaxLevel.Value());

    // The best rune in the hero's open slot raises its stats.
    HeroBase hero(*Model().GetData(0, 0), HeroStatusHolder::Over(status));
    const auto before = HeroStat::Make(hero, BattleStage::Dungeon);
    // The sorted inventory puts the best rune first; ten runes were drawn above, so front() has an
    // element to return.
    RuneStatus::Instance()
        .GetDeck(hero.HeroIndex())
        ->EquipSlot(0, RuneModel::GetSortedRunesForInventory().front());
    const auto after = HeroStat::Make(hero, BattleStage::Dungeon);
    // Compares the sum because the drawn rune is random and may raise either stat.
    EXPECT_GT(after->Damage() + after->HP(), before->Damage() + before->HP());
}

TEST_F(ItemDrawFlowTest, DrawnPetsAutoEquipByDamageThenDoubleThenTriple) {
    HeroStatus& status = Status(0, 0);
    status.Open();
    HeroBase hero(*Model().GetData(0, 0), HeroStatusHolder::Over(status));
    ZrResource(ZrResourceTypes::PetTicketNormal, 1).Earn();
    // The level face, the owner (the opened hero), the tier face, then the three draws.
    engine::Random::ScriptInts({0, 0, 0, 0, 0, 0});
    auto drawn = PetGotchaModel::MakeReward(PetGotchaType::Normal, false);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->TargetHeroIndex(), hero.HeroIndex());
    EXPECT_TRUE(RuneEquipmentMonitor::CanEquipPetHeroExist()[0]);
    // Removes the drawn pet, so the choice below is among the four built by hand.
    PetStatus::Instance().Initialize();

    auto held = [&](int32_t damage, int32_t doubleAttack, int32_t tripleAttack) {
        auto pet = std::make_shared<Pet>(
            PetModel::MakeUUID(), hero.HeroIndex(), 0, 0, framework::SecValueRatio(damage, 10000),
            framework::SecValueRatio(doubleAttack, 10000), framework::SecValueRatio(tripleAttack, 10000));
        PetStatus::Instance().Add(pet);
        return pet;
    };
    // Each pet loses on a different rule: the fourth on damage, 800 against 900, despite its 99s;
    // the first on double attack, 50 against 70; the second on triple attack, 5 against 8. The
    // winner is neither first nor last, so plain order cannot explain the choice.
    held(900, 50, 10);
    held(900, 70, 5);
    auto best = held(900, 70, 8);
    held(800, 99, 99);
    PetModel::AutoEquipPet(hero);
    EXPECT_EQ(status.GetPet(), best.get());
    EXPECT_TRUE(best->Equipped());
    EXPECT_FALSE(RuneEquipmentMonitor::CanEquipPetHeroExist()[0]);
}

TEST_F(ItemDrawFlowTest, PieceGeneratedPetsGoToHeroesOfTheFittingKind) {
    Status(0, 0).Open();
    const HeroDataRow& row = *Model().GetData(0, 0);
    // Reads the damage type from the table row, so the test holds whichever kind the first hero
    // is.
    const int32_t fitting = row.DamageType == 0 ? static_cast<int32_t>(PetPieceType::Phys)
                                                : static_cast<int32_t>(PetPieceType::Mags);
    const int32_t other = row.DamageType == 0 ? static_cast<int32_t>(PetPieceType::Mags)
                                              : static_cast<int32_t>(PetPieceType::Phys);
    // The one opened hero is of the fitting kind, so the other kind finds no owner and gives null,
    // as does the number 4. Callers must expect null.
    EXPECT_EQ(PetGotchaModel::MakePetForGenerateType(other), nullptr);
    EXPECT_EQ(PetGotchaModel::MakePetForGenerateType(4), nullptr);
    auto pet = PetGotchaModel::MakePetForGenerateType(fitting);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->TargetHeroIndex(), row.Index);
    EXPECT_LE(pet->Level(), 2);
}

TEST_F(ItemDrawFlowTest, RuneTicketsMapToDrawKinds) {
    EXPECT_EQ(RuneGotchaModel::ToGotchaType(ZrResourceTypes::RuneTicketPremiumDaily), 3);
    // An equipment ticket is no rune ticket and maps to 4, the answer for no match.
    EXPECT_EQ(RuneGotchaModel::ToGotchaType(ZrResourceTypes::EquipmentTicketNormal), 4);
    EXPECT_FALSE(RuneGotchaModel::HasTicket(4));
    ZrResource(ZrResourceTypes::RuneTicketNormal, 1).Earn();
    // Asked as a ticket, 4 means any rune ticket, so one normal ticket is enough. The equipment
    // side keeps its own count and still says no.
    EXPECT_TRUE(RuneGotchaModel::HasTicket(4));
    EXPECT_FALSE(EquipmentGotchaModel::HasTicket(4));
    auto runes = RuneGotchaModel::MakeReward(RuneGotchaType::Normal, false);
    ASSERT_EQ(runes.size(), 1u);
    EXPECT_LE(runes[0]->Level(), 5);
}

}  // namespace
}  // namespace game
