// The top bar: the resource counters follow the port the models call, and the buff bar lists the
// active buffs, longest first, with their minutes and seconds.

#include <gtest/gtest.h>

#include "game/core/zr_resource.h"
#include "game/ports/main_menu_port.h"
#include "game/progression/buff_model.h"
#include "game/progression/buff_status.h"
#include "tests/ui/popup_fixture.h"
#include "ui/topbar/resource_panel.h"
#include "ui/topbar/top_bar_buffs.h"

namespace uitest {
namespace {

class TopBarTest : public PopupFixture {
protected:
    // Buff times live in a singleton, so they are cleared before the test, and again afterwards so
    // that no later test starts with running buffs.
    TopBarTest() { game::BuffStatus::Instance().Initialize(); }
    ~TopBarTest() override { game::BuffStatus::Instance().Initialize(); }
};

TEST_F(TopBarTest, TheCountersRefreshAtOnceThroughTheModelsPort) {
    // No panel has been built yet in this test; a refresh must get by without one.
    ui::ResourcePanel::Refresh();
    ui::ResourcePanel* panel = ui::ResourcePanel::Build(root);
    Frame();
    ASSERT_EQ(ui::ResourcePanel::Instance(), panel);
    // Time stands still (as while editing): only the port refreshes the counters.
    engine::Time::SetTimeScale(0.0f);
    // The counters read this variable instead of real time, so the test decides when their change
    // is over.
    int64_t clock = 0;
    for (const auto* counter : {&panel->Gold, &panel->Gem, &panel->Soul, &panel->RedStone}) {
        (*counter)->Clock = [&clock] { return clock; };
    }
    game::ZrResource::Earn(game::ZrResourceTypes::Gold, 1234);
    game::ZrResource::Earn(game::ZrResourceTypes::RedStone, 7);
    game::MainMenuPort::Current().UpdateResource();
    // Moved on only after the port call, so the counters start at 0 and then find their run
    // finished when the frames update their text.
    clock = 2000;
    Frames(2);
    EXPECT_EQ(panel->Gold->CurrentValue(), game::ZrResource::Value(game::ZrResourceTypes::Gold));
    EXPECT_EQ(panel->Gold->Number->Text(), "1,234");
    EXPECT_EQ(panel->RedStone->Number->Text(), "7");
}

TEST_F(TopBarTest, ActiveBuffsShowLongestFirstTiesInBuffOrderAndNoneUnderASecond) {
    using game::BuffTypes;
    ui::TopBarBuffs* bar = ui::TopBarBuffs::Build(root);
    ui::StartupObject::PrepareAll();
    Frame();
    for (const auto& slot : bar->Slots) {
        EXPECT_FALSE(slot->gameObject()->ActiveSelf()) << "no buff, no slot";
    }
    // 3725 seconds are 62 minutes and 5 seconds; minutes run past 59 instead of turning into
    // hours, hence "62:05".
    game::BuffModel::AddTime(BuffTypes::ShopGold, 3725.0f);
    // Added before TouchGold with the same time, yet expected after it: a tie follows the order of
    // the buff types, not the order of adding.
    game::BuffModel::AddTime(BuffTypes::AutoTouch, 100.0f);
    game::BuffModel::AddTime(BuffTypes::TouchGold, 100.0f);
    game::BuffModel::AddTime(BuffTypes::Barrier, 0.5f);
    ui::TopBarBuffs::Refresh();
    const std::vector<std::pair<int32_t, int32_t>> shown = ui::TopBarBuffs::ActiveBuffs();
    ASSERT_EQ(shown.size(), 3u) << "half a second left is not shown";
    // The second of each pair is the buff's type.
    EXPECT_EQ(shown[0].second, static_cast<int32_t>(BuffTypes::ShopGold));
    EXPECT_EQ(shown[1].second, static_cast<int32_t>(BuffTypes::TouchGold));
    EXPECT_EQ(shown[2].second, static_cast<int32_t>(BuffTypes::AutoTouch));
    EXPECT_EQ(bar->Slots[0]->Icon->SpriteName(), "ui_buff_shopgold");
    EXPECT_EQ(bar->Slots[0]->RemainTime->Text(), "62:05");
    EXPECT_EQ(bar->Slots[1]->Icon->SpriteName(), "ui_buff_touchgold");
    EXPECT_TRUE(bar->Slots[2]->gameObject()->ActiveSelf());
    // Three buffs fill slots 0 to 2, so the next slot stays off; Barrier, with its half second,
    // must not claim it.
    EXPECT_FALSE(bar->Slots[3]->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace uitest
