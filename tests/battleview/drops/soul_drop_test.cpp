// Soul drops: the first test after the start never drops, a drop being collected pays once, and
// collecting them all pays each lying drop once and empties the dungeon.

#include <gtest/gtest.h>

#include "battleview/drops/soul_drop.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/town/decoration_status.h"
#include "tests/battleview/effects/effects_fixture.h"

namespace battleview {
namespace {

class SoulDropTest : public testing::EffectsFixture {
protected:
    SoulDropTest() {
        game::CommonStatus::Instance().Initialize();
        game::DecorationStatus::Instance().Initialize();
        SoulDrop::ResetClassState();
    }
    ~SoulDropTest() override { SoulDrop::ResetClassState(); }

    static int64_t Souls() { return game::ZrResource::Value(game::ZrResourceTypes::SoulStone); }
};

TEST_F(SoulDropTest, TheFirstTestAfterTheStartNeverDropsAndStampsTheTime) {
    EXPECT_FALSE(SoulDrop::Check());
    EXPECT_GT(SoulDrop::LastSoulDropTime, 0.0);
}

TEST_F(SoulDropTest, ADropBeingCollectedPaysOnceAndTakingAllPaysEachLyingDropOnce) {
    SoulDrop* first = SoulDrop::MakeSoulDrop();
    SoulDrop::MakeSoulDrop();
    SoulDrop::MakeSoulDrop();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SoulDrop::ActiveCount(), 3u);
    const int64_t souls = Souls();

    first->OnTouchTake();
    first->OnTouchTake();
    EXPECT_EQ(Souls(), souls + 1) << "a second touch while it rises pays nothing";
    SoulDrop::TakeAll();
    EXPECT_EQ(Souls(), souls + 3);
    EXPECT_EQ(SoulDrop::ActiveCount(), 0u);
    first->OnTouchTake();
    SoulDrop::TakeAll();
    EXPECT_EQ(Souls(), souls + 3);

    Steps(60);
    EXPECT_EQ(SoulDrop::IdleCount(), 3u) << "collected drops go back to their pool";
}

}  // namespace
}  // namespace battleview
