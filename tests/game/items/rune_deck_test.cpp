/*
 * Covers which deck slots open, what may be placed in them and how worn runes add up to capped
 * effects. A deck asks for its hero's reinforce level through the fixture's hook, so a test sets
 * that map entry before it equips anything. Held supplies runes with known attributes, EquipSlot
 * places them and keeps their equipped mark, and Effects sums the result against the cap table of
 * the deck's hero.
 */
#include <gtest/gtest.h>

#include "game/balance/common_header.h"
#include "game/items/rune_deck.h"
#include "tests/game/items/rune_fixture.h"

namespace game::testing {
namespace {

using RuneDeckTest = RuneFixture;
using framework::SecValueRatio;

TEST_F(RuneDeckTest, NormalSlotsOpenByReinforceLevel) {
    // Level -1 opens nothing; from 0 on there is one slot plus one per two levels, at most five.
    // Level 6 gives 1 + 6 / 2 = 4, and 30 stays at 5.
    const std::pair<int32_t, int32_t> cases[] = {{-1, 0}, {0, 1}, {1, 1}, {2, 2}, {3, 2},
                                                 {4, 3},  {6, 4}, {7, 4}, {8, 5}, {30, 5}};
    RuneDeck deck(3);
    for (const auto& [level, opened] : cases) {
        // The same deck is asked each time: the open count follows the current level and is not
        // fixed when the deck is built.
        reinforce[3] = level;
        EXPECT_EQ(deck.OpenedNormalSlot(), opened) << "reinforce " << level;
    }
}

TEST_F(RuneDeckTest, SoulAndGemSlotsOpenInOrderUpToTheirCounts) {
    RuneDeck deck(0);
    // The tens digit counts gem slots and the units digit soul slots, so 12 is one gem and two
    // soul.
    deck.SetOpenStatus(12);
    EXPECT_EQ(deck.OpenedSoulSlot(), 2);
    EXPECT_EQ(deck.OpenedGemSlot(), 1);
    // The first call raises the soul count to 3 and the second changes nothing; a further step
    // would otherwise spoil the packed number.
    deck.OpenSoulSlot();
    deck.OpenSoulSlot();
    EXPECT_EQ(deck.OpenStatus(), 13);
    deck.OpenGemSlot();
    deck.OpenGemSlot();
    EXPECT_EQ(deck.OpenStatus(), 23);
    // The prices the popup charges for them.
    EXPECT_EQ(CommonHeader::Rune().DeckSoulPrices.size(), 3u);
    // The lengths match the highest status, 23: one price for each of the three soul and two gem
    // slots.
    EXPECT_EQ(CommonHeader::Rune().DeckGemPrices.size(), 2u);
}

TEST_F(RuneDeckTest, EquipSlotFillsOnlyOpenSlots) {
    reinforce[0] = 0;  // one normal slot
    RuneDeck deck(0);
    deck.OpenSoulSlot();
    auto a = Held(0, 0);
    auto b = Held(1, 3);
    // Slots 0 to 4 are normal, 5 to 7 soul, 8 and 9 gem. An equip to a closed slot or to 10, past
    // the end, is ignored and must leave the rune unmarked.
    deck.EquipSlot(6, a);  // second soul slot is closed
    deck.EquipSlot(1, a);  // second normal slot is closed
    deck.EquipSlot(10, a);
    EXPECT_FALSE(a->Equipped());
    deck.EquipSlot(5, a);
    deck.EquipSlot(0, b);
    EXPECT_EQ(deck.GetSoulRune(0), a);
    EXPECT_EQ(deck.GetRune(0), b);
    EXPECT_TRUE(a->Equipped());
    EXPECT_EQ(deck.GetRune(10), nullptr);
    // Each worn rune counts its level plus one: a at level 0 gives 1 and b at level 3 gives 4.
    EXPECT_EQ(deck.SumOfRuneLevels(), 1 + 4);
    // Closed slots do not count as empty; the two open ones are both filled.
    EXPECT_FALSE(deck.HasEmptyRuneSlot());

    deck.EquipSlot(5, nullptr);
    EXPECT_FALSE(a->Equipped());
    EXPECT_EQ(deck.GetSoulRune(0), nullptr);
    EXPECT_TRUE(deck.HasEmptyRuneSlot());
    deck.EquipSlot(0, a);  // replacing clears the old rune's bit
    EXPECT_FALSE(b->Equipped());
    EXPECT_TRUE(a->Equipped());
}

TEST_F(RuneDeckTest, EffectsSumBothAttributesAndStopAtTheCap) {
    struct Case {
        int32_t cap;
        int32_t expected;
        bool max;
    };
    // base 0.02 + extra 0.03 of a type-0 rune = ATT 0.05.
    const Case cases[] = {{4000, 4000, true}, {5000, 5000, false}, {6000, 5000, false}};
    for (const Case& c : cases) {
        // The other seven caps stay far out of reach, so only ATT, the first one, can be cut.
        std::array<int32_t, 8> caps = Caps(1000000);
        caps[0] = c.cap;
        UseTables(std::vector<RuneLevelRow>(5), {caps});
        reinforce[0] = 0;
        RuneDeck deck(0);
        deck.EquipSlot(0, Held(0, 0, 2000, 3000));
        const SecValueRatio& att = deck.Effects().Ratio(RuneExtraAttribute::ATT);
        EXPECT_EQ(att.Value(100000), c.expected) << c.cap;
        // A sum equal to the cap is not marked as max: 5000 against 5000 stays false, while 5000
        // against 4000 is cut and marked.
        EXPECT_EQ(deck.Effects().IsMax(RuneExtraAttribute::ATT), c.max) << c.cap;
        EXPECT_EQ(deck.Effects().Ratio(RuneExtraAttribute::HP).Numerator(), 0);
    }
}

TEST_F(RuneDeckTest, EffectsOfDifferentAttributesGoApart) {
    reinforce[0] = 8;
    RuneDeck deck(0);
    deck.EquipSlot(0, Held(10, 0, 1000, 2000));  // HP + critical rate
    deck.EquipSlot(1, Held(8, 0, 3000, 4000));   // HP + ATT
    const RuneEffects& effects = deck.Effects();
    // HP gathers one attribute from each rune, 1000 + 3000, while the other two come from a single
    // rune each.
    EXPECT_EQ(effects.Ratio(RuneExtraAttribute::HP).Value(100000), 4000);
    EXPECT_EQ(effects.Ratio(RuneExtraAttribute::ATT).Value(100000), 4000);
    EXPECT_EQ(effects.Ratio(RuneExtraAttribute::CriticalRate).Value(100000), 2000);
    EXPECT_EQ(effects.Ratio(RuneExtraAttribute::Visit).Value(100000), 0);
}

TEST_F(RuneDeckTest, EmptyEffectsAreZeroWithoutCaps) {
    const RuneEffects empty = RuneEffects::MakeEmpty();
    for (int32_t attr = 0; attr < NumberOfRuneEffects; ++attr) {
        EXPECT_EQ(empty.Ratio(static_cast<RuneExtraAttribute>(attr)).Numerator(), 0);
        EXPECT_FALSE(empty.IsMax(static_cast<RuneExtraAttribute>(attr)));
    }
}

TEST_F(RuneDeckTest, CaptainDeckUsesTheCaptainsCapsAndReinforceLevel) {
    // Level 2 opens the two normal slots that both runes below need.
    reinforce[Captain] = 2;
    RuneDeck& deck = RuneStatus::Instance().m_captainDeck;
    EXPECT_EQ(RuneStatus::Instance().GetDeck(Captain), &deck);
    EXPECT_EQ(deck.OpenedNormalSlot(), 2);
    // Captain caps: critical rate 45000 / 100000.
    deck.EquipSlot(0, Held(2, 0, 1000, 30000));
    deck.EquipSlot(1, Held(2, 0, 1000, 30000));
    // The two critical rates add up to 60000 and are cut to 45000; ATT, 1000 + 1000, stays under
    // its cap.
    EXPECT_EQ(deck.Effects().Ratio(RuneExtraAttribute::CriticalRate).Value(100000), 45000);
    EXPECT_TRUE(deck.Effects().IsMax(RuneExtraAttribute::CriticalRate));
    EXPECT_EQ(deck.Effects().Ratio(RuneExtraAttribute::ATT).Value(100000), 2000);
}

TEST_F(RuneDeckTest, DecksOpenPerHeroAndAreNoneBefore) {
    RuneStatus& status = RuneStatus::Instance();
    EXPECT_EQ(status.GetDeck(7), nullptr);
    // OpenDeck returns the stored deck itself, so later lookups yield the same address.
    RuneDeck& deck = status.OpenDeck(7);
    EXPECT_EQ(deck.HeroIndex(), 7);
    EXPECT_EQ(status.GetDeck(7), &deck);
    EXPECT_EQ(status.GetDeck(65), nullptr);
}

}  // namespace
}  // namespace game::testing
