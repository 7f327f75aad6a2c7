// The boss reward popup: it stays open until a pick, pays the pick once and closes; the red
// stone's cell takes its icon from the equipment atlas. The edit popup starts the mode of the
// button tapped and switches the main menu off while it is open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/dungeon/dungeon_boss_reward_offer.h"
#include "game/core/zr_resource.h"
#include "game/ports/main_menu_port.h"
#include "game/ports/resource_panel_port.h"
#include "game/ports/village_edit_port.h"
#include "tests/ui/popup_fixture.h"
#include "ui/dungeon/dungeon_boss_reward_popup.h"
#include "ui/dungeon/edit_popup.h"

namespace uitest {
namespace {

using game::DungeonBossReward;
using game::DungeonBossRewardType;

// Counts the UpdateResource calls that reach the panel port while it is installed. The handle is
// declared last, so it is destroyed before the counter.
class CountingPanel : public game::ResourcePanelPort {
public:
    CountingPanel() : installed(Install(*this)) {}
    void UpdateResource() override { ++updates; }
    int updates = 0;
    framework::HookHandle installed;
};

class DungeonPopupsTest : public PopupFixture {
protected:
    // Drops the stored offer, so one that a failed test left unpicked does not wait for the next
    // test. This runs before the destructor of PopupFixture.
    ~DungeonPopupsTest() override {
        engine::Preferences::DeleteKey(game::DungeonBossRewardOffer::PreferenceKey);
    }

    // Offers a gem, a soul stone and a red stone, in that order, and opens the popup for them. The
    // tests rely on the order: cell 1 is the soul stone and cell 2 the red stone. The result may
    // be null, so callers assert it before use.
    ui::DungeonBossRewardPopup* OpenOffer() {
        game::DungeonBossRewardOffer::Offer({DungeonBossReward{DungeonBossRewardType::Gem, 0},
                                             DungeonBossReward{DungeonBossRewardType::SoulStone, 0},
                                             DungeonBossReward{DungeonBossRewardType::RedStone, 0}});
        ui::DungeonBossRewardPopup::ShowPending();
        Frames(30);
        return ui::DungeonBossRewardPopup::Instance();
    }
};

TEST_F(DungeonPopupsTest, TheBackKeyCannotCloseTheBossRewardsAndThePickIsPaidOnce) {
    CountingPanel panel;
    ui::DungeonBossRewardPopup* popup = OpenOffer();
    ASSERT_NE(popup, nullptr);
    // The popup is already open, so this second request must not stack another one.
    ui::DungeonBossRewardPopup::ShowPending();
    Frames(2);
    EXPECT_EQ(ui::PopupManager::Instance()->Popups().size(), 1u) << "one reward popup at a time";

    // Tries both ways out, the back key and a direct ClosePopup, then runs enough frames for a
    // close to show if either had started one.
    ui::PopupManager::Instance()->AndroidBackKeyPopupCheck();
    popup->ClosePopup();
    Frames(30);
    ASSERT_EQ(ui::DungeonBossRewardPopup::Instance(), popup) << "no pick, no closing";
    EXPECT_FALSE(popup->IsClosing());

    // Balance and offered amount are both read before the tap, since the check after it is their
    // sum: holding 5 with 3 offered must give 8.
    const int64_t souls = game::ZrResource::Value(game::ZrResourceTypes::SoulStone);
    const std::optional<game::ZrResource> offered = popup->Rewards[1]->Reward().GetReward();
    ASSERT_TRUE(offered);
    Tap(Child(popup->gameObject(), "Window/Reward1/TakeButton"));
    EXPECT_EQ(game::ZrResource::Value(game::ZrResourceTypes::SoulStone), souls + offered->Amount());
    EXPECT_EQ(panel.updates, 1) << "the counters are told";
    EXPECT_TRUE(popup->IsClosing());
    // The popup is closing but still exists, so late picks can still arrive: first the same cell
    // again, then another one. Neither may add to the soul stones paid above.
    ui::DungeonBossRewardPopup::RewardTaken(1);
    ui::DungeonBossRewardPopup::RewardTaken(0);
    EXPECT_EQ(game::ZrResource::Value(game::ZrResourceTypes::SoulStone), souls + offered->Amount());
    EXPECT_EQ(game::DungeonBossRewardOffer::WaitingOffers(), 0);
    // Closing takes some frames; only after them are the instance and the manager's list expected
    // to be empty.
    Frames(40);
    EXPECT_EQ(ui::DungeonBossRewardPopup::Instance(), nullptr);
    EXPECT_TRUE(ui::PopupManager::Instance()->Popups().empty());
}

TEST_F(DungeonPopupsTest, TheRedStoneCellTakesItsIconFromTheEquipmentAtlas) {
    ui::DungeonBossRewardPopup* popup = OpenOffer();
    ASSERT_NE(popup, nullptr);
    struct Case {
        size_t cell;
        const char* atlas;
        const char* sprite;
        const char* name;
    };
    // Indexed by cell, in the order OpenOffer gave the rewards. The last column is a text key, not
    // the text shown: the check looks it up in the current language.
    const Case cases[] = {{0, "Art/UI", "shop_ui_magicstones3", "MagicStone"},
                          {1, "Art/UI", "2shop_ui_soul_stone3", "SoulStone"},
                          {2, "Art/Equipments", "shop_ui_red_magicstones3", "RedStone"}};
    for (const Case& c : cases) {
        ui::DungeonBossRewardCell& cell = *popup->Rewards[c.cell];
        EXPECT_EQ(cell.Icon->AtlasName(), c.atlas) << c.cell;
        EXPECT_EQ(cell.Icon->SpriteName(), c.sprite) << c.cell;
        EXPECT_FALSE(cell.Icon->IsStandIn()) << c.cell << ": the atlas holds the picture";
        EXPECT_EQ(cell.Name->Text(), framework::TextManager::Get(c.name)) << c.cell;
        EXPECT_FALSE(cell.Amount->Text().empty()) << c.cell;
    }
    // Picks through the static call, without a tap, so that the offer is used up and the popup
    // gone when the test ends.
    ui::DungeonBossRewardPopup::RewardTaken(0);
    Frames(40);
}

// Stands in for both the village editor and the main menu, and records what each is told. Every
// mode is recorded under the name of the button that should start it, so the test can compare the
// record with EditPopup::kButtons directly; a renamed button needs its string changed here too.
class RecordingVillage : public game::VillageEditPort, public game::MainMenuPort {
public:
    RecordingVillage() {
        installed += game::VillageEditPort::Install(*this);
        installed += game::MainMenuPort::Install(*this);
    }
    void StartEditFrontDeco() override { modes.push_back("ReplaceFront"); }
    void StartSellFrontDeco() override { modes.push_back("SellFront"); }
    void StartEditBackDeco() override { modes.push_back("ReplaceBack"); }
    void StartSellBackDeco() override { modes.push_back("SellBack"); }
    void StartEditSkyDeco() override { modes.push_back("ReplaceSky"); }
    void StartSellSkyDeco() override { modes.push_back("SellSky"); }
    void StartEditHeroStores() override { modes.push_back("ReplaceTowers"); }
    void SetEnabled(bool enabled) override { menu.push_back(enabled); }
    std::vector<std::string> modes;
    std::vector<bool> menu;
    framework::HookHandles installed;
};

TEST_F(DungeonPopupsTest, EachEditButtonStartsItsModeAndClosesThePopup) {
    RecordingVillage village;
    // One village serves all the rounds, so the records grow from button to button and the totals
    // are checked after the loop.
    for (const char* button : ui::EditPopup::kButtons) {
        engine::GameObject* popup = ui::PopupManager::CreatePopup(ui::ZrPopupType::EditPopup);
        ASSERT_NE(popup, nullptr) << button;
        Frames(30);
        Tap(Child(popup, std::string("Window/") + button));
        Frames(30);
        ASSERT_FALSE(village.modes.empty()) << button;
        EXPECT_EQ(village.modes.back(), button);
        EXPECT_TRUE(ui::PopupManager::Instance()->Popups().empty()) << button;
    }
    // Exactly one mode for each button: a tap that started two would pass the check on back() but
    // not this one.
    EXPECT_EQ(village.modes.size(), std::size(ui::EditPopup::kButtons));
    // Each round gives two calls, off at opening and on at closing, so two rounds record false,
    // true, false, true. It is an ASSERT because the next lines index the record.
    ASSERT_EQ(village.menu.size(), 2 * std::size(ui::EditPopup::kButtons));
    EXPECT_FALSE(village.menu[0]) << "the menu is off while the popup is open";
    EXPECT_TRUE(village.menu[1]);
}

}  // namespace
}  // namespace uitest
