/*
 * Follows the marks that tell the player a hero could wear something. CheckRunes lists a hero
 * whose deck has an empty open slot, and a deck reports its own later changes, so the marks move
 * without another CheckRunes. The queries also need a held rune that nobody wears. The monitor's
 * state is shared, and the fixture clears it before each test.
 */
#include <gtest/gtest.h>

#include "game/items/rune_deck.h"
#include "tests/game/items/rune_fixture.h"
#include "tests/support/expected_errors.h"

namespace game::testing {
namespace {

using RuneEquipmentMonitorTest = RuneFixture;
using Monitor = RuneEquipmentMonitor;

TEST_F(RuneEquipmentMonitorTest, AHeroWithAnEmptySlotIsCountedOnce) {
    // The default cap table has a row for hero 0 only, so equipping on hero 7 logs this error.
    testing_support::ExpectedErrors expected{"No rune caps for hero index"};
    reinforce[7] = 0;  // tier 2, one open slot
    Held(0, 0);
    RuneDeck deck(7);
    Monitor::CheckRunes(7, 2, deck);
    Monitor::CheckRunes(7, 2, deck);
    EXPECT_TRUE(Monitor::HasNoRuneHeros());
    EXPECT_EQ(Monitor::GetNoRuneHeroTiers(), (Monitor::TierFlags{false, false, true, false, false}));
    EXPECT_TRUE(Monitor::HasAnyNoti());

    // One rune is still unworn here; the mark goes because no open slot is left.
    deck.EquipSlot(0, Held(1, 0));  // the last open slot filled
    EXPECT_EQ(Monitor::GetNoRuneHeroTiers(), Monitor::TierFlags{});
    EXPECT_FALSE(Monitor::HasNoRuneHeros());

    deck.OpenSoulSlot();  // a new empty slot lists the hero again
    EXPECT_EQ(Monitor::GetNoRuneHeroTiers(), (Monitor::TierFlags{false, false, true, false, false}));
}

TEST_F(RuneEquipmentMonitorTest, AHeroWithoutOpenSlotsIsNeverListed) {
    reinforce[3] = -1;
    Held(0, 0);
    RuneDeck deck(3);
    Monitor::CheckRunes(3, 3, deck);
    EXPECT_FALSE(Monitor::HasNoRuneHeros());
}

TEST_F(RuneEquipmentMonitorTest, NoMarkWhileEveryRuneIsWorn) {
    testing_support::ExpectedErrors expected{"No rune caps for hero index"};
    reinforce[1] = 8;
    RuneDeck deck(1);
    deck.EquipSlot(0, Held(0, 0));
    EXPECT_EQ(Monitor::GetNoRuneHeroTiers(), Monitor::TierFlags{});
    EXPECT_FALSE(Monitor::HasNoRuneHeros());
    // Four of the five open slots are still empty, so one spare rune is enough to bring the mark
    // back, with no new check of the deck.
    Held(0, 0);
    EXPECT_TRUE(Monitor::HasNoRuneHeros());
}

TEST_F(RuneEquipmentMonitorTest, TheCaptainHasItsOwnMarkOutsideTheTiers) {
    reinforce[Captain] = 0;
    Held(0, 0);
    // The captain's tier of 100 lies outside the five tier flags, so it must never be used as an
    // index into them.
    Monitor::CheckRunes(Captain, 100, RuneStatus::Instance().m_captainDeck);
    EXPECT_TRUE(Monitor::HasNoRuneHeros());
    EXPECT_EQ(Monitor::GetNoRuneHeroTiers(), Monitor::TierFlags{});
}

TEST_F(RuneEquipmentMonitorTest, EquipmentAndPetMarksCountForTheNotice) {
    EXPECT_FALSE(Monitor::HasAnyNoti());
    Monitor::SetCanEquipPetHeroExist(4, true);
    EXPECT_TRUE(Monitor::HasCanEquipPetHeros());
    EXPECT_FALSE(Monitor::HasCanEquipEquipmentHeros());
    EXPECT_TRUE(Monitor::HasAnyNoti());
    Monitor::SetCanEquipPetHeroExist(4, false);
    Monitor::SetCaptainCanEquipEquipment(true);
    EXPECT_TRUE(Monitor::HasCanEquipEquipmentHeros());
}

}  // namespace
}  // namespace game::testing
