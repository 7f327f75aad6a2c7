// The character offer: half an hour of play, then a missing hero of a built store, waiting for
// closed popups and the dungeon screen, three offers a run.
#include "game/progression/economy/character_offer_model.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/find.h"
#include "game/units/hero_store_status.h"
#include "tests/game/ports/recording_views.h"
#include "tests/game/session/known_save_state.h"

namespace game {
namespace {

// The offer model lives in the engine runtime, and frames are driven by hand through Tick. Store 2
// starts with tiers 0 and 1 open, which makes it a built store that still lacks tiers 2, 3 and 4.
class CharacterOfferTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::ResetAll();
        HeroStoreStatus::Instance().Get(2)->Open(0);
        HeroStoreStatus::Instance().Get(2)->Open(1);
        offer = CharacterOfferModel::Init();
    }
    // The scripted random numbers are shared by the whole process, and one left over would steer a
    // later test.
    void TearDown() override { engine::Random::ClearScript(); }

    // Play time up to just before an offer is due, then one more frame.
    void PlayAnInterval() {
        if (offer != nullptr) {
            // Stops 0.01 seconds short of the interval, so the frame of 0.1 seconds below crosses
            // it without half an hour of ticking.
            offer->m_accumTime = CharacterOfferModel::OfferInterval - 0.01f;
        }
        runtime.Tick(0.1f);
    }
    int Offers() const {
        int count = 0;
        for (const std::string& word : views.told) {
            // rfind with position 0 matches only at the start of the word, so this is a prefix
            // test.
            count += word.rfind("offer ", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    engine::Runtime runtime;
    testing_views::RecordingViews views;
    CharacterOfferModel* offer = nullptr;
};

TEST_F(CharacterOfferTest, AnOfferComesAfterHalfAnHourAndWaitsForAClosedPopupAndTheDungeon) {
    runtime.Tick(0.1f);
    EXPECT_EQ(Offers(), 0);
    views.openPopups = 1;
    PlayAnInterval();
    views.screen = ScreenStage::WorldRaid;
    views.openPopups = 0;
    // The offer stays due while it is held. The count is not lost, which is why a single short
    // frame is enough once the dungeon is back.
    runtime.Tick(0.1f);
    EXPECT_EQ(Offers(), 0) << "a popup and then another screen held it";
    views.screen = ScreenStage::Dungeon;
    // Index 1 of the missing tiers {2, 3, 4} is tier 3, hence "offer 2 3".
    engine::Random::ScriptInts({1});
    runtime.Tick(0.1f);
    ASSERT_EQ(Offers(), 1);
    EXPECT_EQ(views.told.back(), "offer 2 3") << "the second of the missing tiers A, S, SS of store 2";
    EXPECT_LT(offer->m_accumTime, 1.0f) << "the count starts again";
    EXPECT_EQ(CharacterOfferModel::Init(), offer) << "one model a run";
}

TEST_F(CharacterOfferTest, WithoutACandidateTheCountRestartsAndTheThirdOfferEndsThem) {
    // Opens the last missing tiers, so the one built store has nothing left to offer.
    for (int32_t tier = 2; tier < 5; ++tier) {
        HeroStoreStatus::Instance().Get(2)->Open(tier);
    }
    EXPECT_FALSE(CharacterOfferModel::ChooseItem().has_value());
    PlayAnInterval();
    EXPECT_EQ(Offers(), 0);
    // An interval that finds no candidate is used up. The next try comes a full interval later and
    // not on the next frame.
    EXPECT_LT(offer->m_accumTime, 1.0f);

    // A second built store brings candidates back. The empty interval before it did not use up one
    // of the three offers, as three still follow.
    HeroStoreStatus::Instance().Get(7)->Open(0);
    for (int i = 0; i < 3; ++i) {
        PlayAnInterval();
    }
    EXPECT_EQ(Offers(), 3);
    runtime.Tick(0.1f);
    // Dropped before the search, because the object it pointed to is gone by now.
    offer = nullptr;
    EXPECT_EQ(engine::FindObjectOfType<CharacterOfferModel>(), nullptr) << "gone after the third offer";
}

}  // namespace
}  // namespace game
