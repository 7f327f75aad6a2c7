// The saved forms of the hero, rune, equipment, pet, skill and research records where they hold
// more than plain numbers: packed words, rescaled ratios, rounded seconds and version gates.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/core/record_io.h"
#include "tests/game/session/known_save_state.h"

namespace {

using framework::MemoryStream;
using framework::SecValueRatio;

// The 32-bit words of a record after its signature and version.
std::vector<int32_t> Words(const framework::Status& record) {
    // Save is not a const member, hence the cast; a tail shorter than four bytes is dropped.
    MemoryStream stream;
    const_cast<framework::Status&>(record).Save(stream);
    std::vector<int32_t> words;
    std::array<uint8_t, framework::Status::BufferSize> buffer{};
    // Skips the four-byte signature and the four-byte version, so index 0 is the first word of the
    // body.
    stream.SetPosition(8);
    while (stream.Remaining() >= 4) {
        words.push_back(framework::Status::LoadInt(stream, buffer));
    }
    return words;
}

// The records are singletons that outlive a test, so they are reset before each one; otherwise a
// pet or rune left behind would change the next test's words and counts.
class ItemRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::ResetAll();
    }
};

TEST_F(ItemRecordsTest, PetsKeepTheirRatiosInTenThousandthsAndPackOwnerTierLevelAndState) {
    game::PetStatus& pets = game::PetStatus::Instance();
    auto pet = std::make_shared<game::Pet>(9, 1000, 3, 2, SecValueRatio(12345, 100000), SecValueRatio(1, 10),
                                           SecValueRatio(0, 1));
    pet->SetLocked(true);
    // Owner and tier share one word, 1000 * 65536 + 3, and level and state share the next, where
    // this locked pet has state 2. The ratio 12345 / 100000 is saved as 1234 ten-thousandths, so
    // it reads 12340 over 100000 after the load.
    pets.Add(pet);
    // max level, inventory size, four piece counters, count, then the entry
    EXPECT_EQ(Words(pets), (std::vector<int32_t>{2, 50, 0, 0, 0, 0, 1, 9, 1000 * 65536 + 3, 2 * 65536 + 2,
                                                 1234, 1000, 0}));
    MemoryStream stream;
    pets.Save(stream);
    stream.SetPosition(0);
    pets.Initialize();
    pets.Load(stream);
    const auto loaded = pets.Find(9);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->m_attIncrease.Get(int64_t{100000}), 12340);
    EXPECT_EQ(loaded->TargetHeroIndex(), 1000);
    EXPECT_EQ(loaded->Tier, 3);
    EXPECT_TRUE(loaded->Locked());
    EXPECT_FALSE(loaded->IsNew);
    // After a load the id pool must stand past the highest loaded id, or the next pet made could
    // share id 9 with this one.
    EXPECT_GT(game::PetStatus::UUIDPool.Next(), 9);
}

TEST_F(ItemRecordsTest, RunesAndEquipmentOfTheFirstVersionKeptTheirRatiosInTenThousandths) {
    game::EquipmentStatus& equipment = game::EquipmentStatus::Instance();
    equipment.Add(std::make_shared<game::Equipment>(4, 7, 2, 3, SecValueRatio(1, 4), SecValueRatio(1, 8)));
    MemoryStream old;
    // Writes the version 0 layout, so Load has to choose the scale by the stored version: 1 / 4 is
    // kept as 2500 and must come back as 250000 over 1,000,000.
    equipment.SaveAsVersion(old, 0);
    old.SetPosition(0);
    equipment.Initialize();
    equipment.Load(old);
    EXPECT_EQ(equipment.Find(4)->m_attIncrease.Value(1000000), 250000);
    EXPECT_EQ(equipment.Find(4)->Tier(), 2);
    EXPECT_EQ(equipment.MaxLevel.Value(), 3) << "an old record rebuilds the highest level from its items";
    // The current form: the raise over 1,000,000.
    EXPECT_EQ(Words(equipment)[5], 250000);

    game::RuneStatus& runes = game::RuneStatus::Instance();
    runes.AddRune(std::make_shared<game::Rune>(1, 9, 4, SecValueRatio(5, 100), SecValueRatio(1, 3)));
    MemoryStream runeBytes;
    runes.SaveAsVersion(runeBytes, 0);
    runeBytes.SetPosition(0);
    runes.Initialize();
    runes.Load(runeBytes);
    EXPECT_EQ(runes.FindRune(1)->BaseAttribute().Value(10000), 500);
    EXPECT_EQ(runes.FindRune(1)->ExtraAttribute().Value(10000), 3333);
    EXPECT_EQ(runes.FindRune(1)->Level(), 4);
}

TEST_F(ItemRecordsTest, ADeckSlotFindsItsRuneByIdAndMarksItEquipped) {
    game::RuneStatus& runes = game::RuneStatus::Instance();
    auto rune = std::make_shared<game::Rune>(5, 0, 0, SecValueRatio(1, 10), SecValueRatio(1, 10));
    runes.AddRune(rune);
    runes.OpenDeck(64).PlaceSaved(7, rune);
    MemoryStream stream;
    runes.Save(stream);
    stream.SetPosition(0);
    runes.Initialize();
    runes.Load(stream);
    ASSERT_TRUE(runes.GetDeck(64));
    // Compares pointers: the loaded deck must hold the same object as the rune list, so that a
    // change to the rune shows in both.
    EXPECT_EQ(runes.GetDeck(64)->GetRune(7), runes.FindRune(5));
    EXPECT_TRUE(runes.FindRune(5)->Equipped());
    EXPECT_FALSE(runes.GetDeck(63));
}

TEST_F(ItemRecordsTest, HeroStatusesOfOlderVersionsKeepTheirPetAndEvolutionDefaults) {
    game::HeroStoreStatus& stores = game::HeroStoreStatus::Instance();
    game::HeroStatus& hero = *stores.Get(4, 2);
    hero.m_isOpened.SetValue(1);
    hero.m_petUUID.SetValue(8);
    hero.Evolution.SetValue(3);
    for (int32_t version : {1, 2, 3}) {
        MemoryStream stream;
        stores.SaveAsVersion(stream, version);
        // Each of the 65 heroes takes 6 + version words of four bytes after the eight-byte header:
        // 1828 bytes for version 1, 2088 for version 2 and 2348 for version 3.
        EXPECT_EQ(stream.Length(), 8u + 65u * 4u * (6u + static_cast<size_t>(version))) << version;
        stream.SetPosition(0);
        stores.Initialize();
        stores.Load(stream);
        // The pet id joins the layout in version 2 and the evolution in version 3; older streams
        // leave -1 and 0 in their place.
        EXPECT_EQ(stores.Get(4, 2)->m_petUUID.Value(), version >= 2 ? 8 : -1) << version;
        EXPECT_EQ(stores.Get(4, 2)->Evolution.Value(), version >= 3 ? 3 : 0) << version;
        EXPECT_EQ(stores.Get(4)->NumberOfOpenedHeros(), 1);
        EXPECT_EQ(game::HeroStoreStatus::GetOpenedHerosNumber(), 1);
        // Loading an older version puts defaults in these fields, so they are set again for the
        // next round. The opened flag survives each version and needs no such step.
        game::HeroStatus& again = *stores.Get(4, 2);
        again.m_petUUID.SetValue(8);
        again.Evolution.SetValue(3);
    }
    // The captain's entry is the status object inside CaptainStatus itself, not a copy, so both
    // ways of reaching it see the same values.
    EXPECT_EQ(stores.Get(game::HeroIdentity::Captain, 0), &game::CaptainStatus::Instance().m_status);
    EXPECT_TRUE(game::CaptainStatus::Instance().m_status.IsOpened());
    EXPECT_EQ(game::CaptainStatus::Instance().m_costumeLevels[0].Value(), 1);
}

TEST_F(ItemRecordsTest, ResearchKeepsWholeSecondsRoundedHalfUp) {
    game::HeroResearchStatus& research = game::HeroResearchStatus::Instance();
    // 0.4 seconds is stored as 0 and 10.5 as 11; rounding halves to the even number would give 10.
    research.ResearchProgress.insert_or_assign(3, game::HeroResearchProgress(3, 0.4f));
    research.ResearchProgress.insert_or_assign(9, game::HeroResearchProgress(9, 10.5f));
    MemoryStream stream;
    research.Save(stream);
    stream.SetPosition(0);
    research.Initialize();
    research.Load(stream);
    EXPECT_EQ(research.ResearchProgress.at(3).RemainTime.Value(), 0.0f);
    EXPECT_EQ(research.ResearchProgress.at(9).RemainTime.Value(), 11.0f);
}

TEST_F(ItemRecordsTest, SkillsAndSlotSetsAreKeyedSoTheLaterOfTwoSlotSetsWins) {
    // The parts take one byte each from the lowest up: 3 + 256 + 458752 + 33554432 = 34013443.
    game::SkillBookIndex index(3, 1, 7, 2);
    EXPECT_EQ(index.Index, 3 + 256 * 1 + 65536 * 7 + 16777216 * 2);
    EXPECT_EQ(index.SkillType(), 7);
    // count 0 skills; two slot sets for hero 5
    MemoryStream stream;
    framework::Status::Save(stream, static_cast<int32_t>(game::HeroSkillStatus::Signature));
    // After the signature come version 0, zero skills and two slot sets, each a hero key with four
    // slots: 5 with 1, 2, 3, 4, then 5 again with -1, -1, -1, 9. The repeated key must overwrite,
    // leaving one entry.
    for (int32_t word : {0, 0, 2, 5, 1, 2, 3, 4, 5, -1, -1, -1, 9}) {
        framework::Status::Save(stream, word);
    }
    stream.SetPosition(0);
    game::HeroSkillStatus& skills = game::HeroSkillStatus::Instance();
    skills.Load(stream);
    ASSERT_EQ(skills.m_skilEquipment.size(), 1u);
    EXPECT_EQ(skills.m_skilEquipment.at(5).EquipStatus, (std::array<int32_t, 4>{-1, -1, -1, 9}));
}

}  // namespace
