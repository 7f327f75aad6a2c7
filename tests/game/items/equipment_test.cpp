/*
 * Tests equipment from creation to wearing: its saved form, the sort order, combining, the marks
 * for items that could be worn, and ticket draws. Items go into the EquipmentStatus singleton, and
 * the models and the monitor work from that inventory, so what a test adds earlier decides what it
 * reads later. Hero facts such as who is opened or already wears something are set through the
 * rune fixture's members instead of real heroes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "framework/save/memory_stream.h"
#include "game/items/equipment_gotcha_model.h"
#include "game/items/equipment_model.h"
#include "tests/game/items/rune_fixture.h"
#include "tests/support/expected_errors.h"

namespace game::testing {
namespace {

using framework::SecValueRatio;
using Monitor = RuneEquipmentMonitor;

class EquipmentTest : public RuneFixture {
protected:
    // An item held with fixed raises over 100000.
    std::shared_ptr<Equipment> Item(int32_t owner, int32_t tier, int32_t level, int32_t att = 1000,
                                    int32_t hp = 1000) {
        // The default raise of 1000 over 100000 is one percent. The item is put into the inventory
        // at once, so merely building an argument with this helper changes what later calls see.
        auto item = std::make_shared<Equipment>(EquipmentModel::MakeUUID(), owner, tier, level,
                                                SecValueRatio(att, 100000), SecValueRatio(hp, 100000));
        EquipmentStatus::Instance().Add(item);
        return item;
    }
};

TEST_F(EquipmentTest, OwnerAndTierShareOneSavedWord) {
    Item(12, 3, 2);
    Item(Captain, 4, 0);
    framework::MemoryStream out;
    EquipmentStatus::Instance().Save(out);
    // Copies the bytes out instead of casting the pointer, since an offset into the stream need
    // not be aligned for an int32_t.
    auto word = [&out](size_t offset) {
        int32_t value = 0;
        std::memcpy(&value, out.Bytes().data() + offset, sizeof(value));
        return value;
    };
    // signature, version, size, count, then 20-byte entries: id, owner and tier, level and state.
    EXPECT_EQ(word(16 + 4), 12 * 65536 + 3);
    EXPECT_EQ(word(16 + 8), 2 * 65536);
    // The second entry starts at 16 + 20 = 36. 65536004 is 1000 x 65536 + 4, so the captain is
    // saved as owner 1000.
    EXPECT_EQ(word(36 + 4), 65'536'004);
}

TEST_F(EquipmentTest, InventoryOrderIsLevelThenTierWithTheOwnersItemsFirst) {
    auto a = Item(4, 1, 3);
    auto b = Item(5, 4, 3);
    auto c = Item(6, 0, 5);
    using List = std::vector<std::shared_ptr<Equipment>>;
    // Level decides first, which puts c ahead; a and b tie at level 3, and tier 4 beats tier 1. An
    // owner of -1 favours nobody, while owner 4 lifts a to the front in spite of its lower rank.
    EXPECT_EQ(EquipmentModel::GetSortedEquipmentsForInventory(-1), (List{c, b, a}));
    EXPECT_EQ(EquipmentModel::GetSortedEquipmentsForInventory(4), (List{a, c, b}));
}

TEST_F(EquipmentTest, NewbiePackageItemIsTheCaptainsBestOfLevelFive) {
    auto item = EquipmentModel::MakeForNewbiePackage1();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->TargetHeroIndex(), Captain);
    EXPECT_EQ(item->Tier(), 4);
    EXPECT_EQ(item->Level(), 5);
    EXPECT_EQ(item->ATTIncrease().Value(100000), item->HPIncrease().Value(100000));
    EXPECT_GT(item->ATTIncrease().Value(100000), 0);
    EXPECT_EQ(CommonStatus::Instance().EquipmnetGet.Value(), 1);
    EXPECT_EQ(EquipmentModel::TierColorCode(4), "[E5A200]");
    EXPECT_EQ(EquipmentModel::TierColorCode(5), "");
}

// The twin shares the id but has level 7, so MaxLevel staying at 1 shows that a refused item
// leaves no trace there either.
TEST_F(EquipmentTest, ADuplicateIdIsIgnored) {
    testing_support::ExpectedErrors expected{"Try to add same UUID"};
    auto item = Item(3, 0, 1);
    auto twin = std::make_shared<Equipment>(item->UUID(), 3, 0, 7, SecValueRatio(1, 2), SecValueRatio(1, 2));
    EXPECT_FALSE(EquipmentStatus::Instance().Add(twin));
    EXPECT_EQ(EquipmentStatus::Instance().m_equipments.size(), 1u);
    EXPECT_EQ(EquipmentStatus::Instance().MaxLevel.Value(), 1);
}

TEST_F(EquipmentTest, CombineRefusesBadListsAndMakesOneItemPerGroup) {
    // Refused because the three levels are not equal.
    EXPECT_FALSE(
        EquipmentModel::CombineEquipments({Item(0, 0, 1), Item(0, 0, 1), Item(0, 0, 2)}).has_value());
    // A refused list stays in the inventory, so it is emptied before the next case; otherwise the
    // comparison of the whole inventory below would fail.
    EquipmentStatus::Instance().Initialize();
    // Levels count from 0, so the highest is one below MaxLevel. Items there have no next level to
    // combine into.
    const int32_t last = EquipmentModel::MaxLevel() - 1;
    EXPECT_FALSE(EquipmentModel::CombineEquipments({Item(0, 0, last), Item(0, 0, last), Item(0, 0, last)}));
    EquipmentStatus::Instance().Initialize();
    CommonStatus::Instance().SoulStone.Earn(1000);
    auto made = EquipmentModel::CombineEquipments({Item(0, 0, 0), Item(0, 0, 0), Item(0, 0, 0)});
    ASSERT_TRUE(made.has_value());
    ASSERT_EQ(made->size(), 1u);
    EXPECT_EQ((*made)[0]->Level(), 1);                  // level 0 always combines
    EXPECT_EQ((*made)[0]->TargetHeroIndex(), Captain);  // no hero opened
    // The inventory equals the result: the three items used up are gone and the new one has been
    // added.
    EXPECT_EQ(EquipmentStatus::Instance().m_equipments, *made);
    EXPECT_EQ(combined, std::vector<ItemKind>{ItemKind::Equipment});
}

TEST_F(EquipmentTest, MarksFollowUnwornItemsOfOpenedOwnersPerTier) {
    reinforce[7] = 0;  // tier 2, opened
    Item(12, 2, 0);    // tier 2 too, but not opened
    EXPECT_FALSE(Monitor::HasCanEquipEquipmentHeros());
    auto own = Item(7, 0, 0);
    // The flag is set at 2, the tier of hero 7, although the item itself is of tier 0: flags go by
    // the hero's tier.
    EXPECT_EQ(Monitor::CanEquipEquipmentHeroExist(), (Monitor::TierFlags{false, false, true, false, false}));
    // A mark planted by hand at tier 3, with nothing behind it. A full recount would wipe it, so
    // its survival shows that the call below touches tier 2 alone.
    Monitor::SetCanEquipEquipmentHeroExist(3, true);
    wearsEquipment.insert(7);
    Monitor::AnalyzeEquipment(2);  // only tier 2 is recomputed
    EXPECT_EQ(Monitor::CanEquipEquipmentHeroExist(), (Monitor::TierFlags{false, false, false, true, false}));

    auto captains = Item(Captain, 0, 0);
    EXPECT_TRUE(Monitor::CaptainCanEquipEquipment());
    captains->SetEquipped(true);
    wearsEquipment.insert(Captain);
    Monitor::AnalyzeEquipment(100);
    EXPECT_FALSE(Monitor::CaptainCanEquipEquipment());
    // Asks about items, not about heroes: hero 7 counts as wearing something, yet its own item is
    // still unworn. The captain's one item is worn.
    EXPECT_TRUE(Monitor::findNotEquippedItemForHero(7));
    EXPECT_FALSE(Monitor::findNotEquippedItemForHero(Captain));
}

TEST_F(EquipmentTest, TicketsMapToDrawKindsAndBack) {
    EXPECT_EQ(EquipmentGotchaModel::ToTicket(0), ZrResourceTypes::EquipmentTicketNormal);
    // 96 is the number for no ticket, returned for draw kinds that have none. In the other
    // direction 4 plays that part, as for the rune ticket below.
    EXPECT_EQ(static_cast<int32_t>(EquipmentGotchaModel::ToTicket(4)), 96);
    EXPECT_EQ(static_cast<int32_t>(EquipmentGotchaModel::ToTicket(-1)), 96);
    EXPECT_EQ(EquipmentGotchaModel::ToGotchaType(ZrResourceTypes::EquipmentTicketNormal), 0);
    EXPECT_EQ(EquipmentGotchaModel::ToGotchaType(ZrResourceTypes::RuneTicketPremiumDaily), 4);
    EXPECT_FALSE(EquipmentGotchaModel::HasTicket(4));
    CommonStatus::Instance().EquipmentTickets[3].Earn(1);
    // Kind 4 asks for a ticket of any kind, so the one ticket of kind 3 satisfies both questions.
    EXPECT_TRUE(EquipmentGotchaModel::HasTicket(4));
    EXPECT_TRUE(EquipmentGotchaModel::HasTicket(3));
    EXPECT_FALSE(EquipmentGotchaModel::HasTicket(5));
}

TEST_F(EquipmentTest, ATenDrawMakesTenItemsOfLevelsThreeToFiveForTheCaptainAlone) {
    auto items = EquipmentGotchaModel::MakeReward(EquipmentGotchaType::PremiumX10, false);
    ASSERT_EQ(items.size(), 10u);
    for (const auto& item : items) {
        EXPECT_GE(item->Level(), 3);
        EXPECT_LE(item->Level(), 5);
        // With no hero opened, the captain is the one owner left for a drawn item.
        EXPECT_EQ(item->TargetHeroIndex(), Captain);
        EXPECT_TRUE(item->IsNew);
    }
    EXPECT_EQ(EquipmentStatus::Instance().MaxLevel.Value() >= 3, true);
}

}  // namespace
}  // namespace game::testing
