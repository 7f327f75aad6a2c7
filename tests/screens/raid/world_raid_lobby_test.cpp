// The raid lobby on its own: each dragon button's state from the raid's state (the open dragon
// always live), the chosen dragon and the challenge button, the ticket counter, the fit on narrow
// screens, and the challenge refused without tickets.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/scene/game_object.h"
#include "framework/json/zr_json.h"
#include "framework/text/text_manager.h"
#include "game/battle/raid/world_raid_context.h"
#include "game/core/zr_resource.h"
#include "game/items/equipment_status.h"
#include "screens/raid/world_raid_entrance_button.h"
#include "screens/raid/world_raid_lobby_layout.h"
#include "screens/raid/world_raid_view_controller.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/starting_state.h"
#include "ui/units/ask_inventory_popup.h"

namespace {

using screens::WorldRaidEntranceButton;
using screens::WorldRaidViewController;

// What a dragon button shows.
enum class Look { Enabled, HasReward, Calculating, NextWeek, Disabled };

// Reads the look from which objects are active, and the order matters: a reward is shown inside
// the Enabled part, so that part is tested first and its reward button tells the two apart.
// Disabled is what remains when none of the other parts is active.
Look LookOf(const WorldRaidEntranceButton& button) {
    if (button.Enabled->ActiveSelf()) {
        return button.TakeRewardButton->ActiveSelf() ? Look::HasReward : Look::Enabled;
    }
    if (button.Calculating->ActiveSelf()) {
        return Look::Calculating;
    }
    return button.NextWeekLabel->ActiveSelf() ? Look::NextWeek : Look::Disabled;
}

// Builds the raid's state through the same Update that takes a server reply, so a test states only
// the fields it cares about. The text must be valid JSON, as the parsed result is dereferenced at
// once.
std::shared_ptr<game::WorldRaidContext> Context(const std::string& json) {
    auto context = std::make_shared<game::WorldRaidContext>();
    context->Update(*framework::ZrJson::ParseJson(json));
    return context;
}

class WorldRaidLobbyTest : public screenstest::ScreensFixture {
protected:
    // GoogleTest makes a new fixture for each test, so every test starts with its own lobby that
    // has not been shown a context yet.
    WorldRaidLobbyTest() {
        lobby = screens::BuildWorldRaidLobby(engine::GameObject::Create("Holder"), nullptr);
    }

    WorldRaidViewController* lobby = nullptr;
};

TEST_F(WorldRaidLobbyTest, EachDragonButtonShowsItsStateAndTheOpenDragonIsAlwaysLive) {
    struct Case {
        const char* reply;
        std::array<Look, 4> looks;
    };
    // The dragon after the open one is next week's, wrapping past the last: with 3 open it is
    // button 0. A reward entry gives HasReward with calc 0 and Calculating with calc 1. In the
    // first reply dragon 0 is open and also has a reward with calc 0, yet it must look Enabled,
    // because being open wins over the reward.
    const Case cases[] = {
        {R"({"raid_type": 0, "score": 1500, "ranking": 3, "try_count": 2, "remain_time": 90061,
            "rewards": [{"raid_type": 0, "calc": 0, "raid_id": 7}, {"raid_type": 2, "calc": 1, "raid_id": 6}]})",
         {Look::Enabled, Look::NextWeek, Look::Calculating, Look::Disabled}},
        {R"({"raid_type": 3, "rewards": [{"raid_type": 1, "calc": 0, "raid_id": 5}]})",
         {Look::NextWeek, Look::HasReward, Look::Disabled, Look::Enabled}},
        {R"({"raid_type": 1, "rewards": []})",
         {Look::Disabled, Look::Enabled, Look::NextWeek, Look::Disabled}},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<game::WorldRaidContext> context = Context(c.reply);
        // The same lobby shows all the replies in turn, so Show must also clear what the previous
        // one lit. Button 0, for example, goes from Enabled to NextWeek to Disabled.
        lobby->Show(context);
        for (size_t kind = 0; kind < c.looks.size(); ++kind) {
            EXPECT_EQ(LookOf(*lobby->RaidButtons[kind]), c.looks[kind]) << c.reply << " button " << kind;
        }
        EXPECT_EQ(lobby->SelectedType(), context->CurrentRaid) << "the open dragon is chosen";
        EXPECT_TRUE(lobby->EnabledButton->ActiveSelf());
        EXPECT_FALSE(lobby->DisabledButton->ActiveSelf());
    }
}

TEST_F(WorldRaidLobbyTest, TheStandingTimeAndTicketsShowAsTheServerToldThem) {
    testing_support::SetHeld(game::ZrResourceTypes::RaidTicket, 12);
    lobby->Show(
        Context(R"({"raid_type": 0, "score": 1500, "ranking": 3, "try_count": 2, "remain_time": 90061})"));
    EXPECT_TRUE(lobby->gameObject()->ActiveSelf());
    EXPECT_EQ(lobby->Score->Text(), framework::TextManager::Get("ScorePoint", "1,500"));
    EXPECT_EQ(lobby->Ranking->Text(), framework::TextManager::Get("Rank", 3));
    EXPECT_EQ(lobby->TryCount->Text(), framework::TextManager::Get("TryCount", 2));
    // 90061 seconds are 86400 + 3600 + 60 + 1, one each of days, hours, minutes and seconds, so a
    // unit that is dropped or not carried shows up.
    EXPECT_EQ(lobby->RemainTime->Text(), framework::TextManager::Get("RaidRemainTime", {1, 1, 1, 1}));
    // Only the held count is compared here, leaving the capacity after the slash free to change
    // with the balance.
    EXPECT_EQ(lobby->RemainTickets->Text().substr(0, 3), "12/");
    EXPECT_EQ(WorldRaidViewController::TicketText(12'345, 1000), "12,345/1000") << "the capacity ungrouped";
}

TEST_F(WorldRaidLobbyTest, ChoosingADragonFlipsTheChallengeButtonAndTheSameOneChangesNothing) {
    lobby->Show(Context(R"({"raid_type": 2})"));
    EXPECT_EQ(lobby->DragonCharacter->Text(), framework::TextManager::Get("Raid2Character"));
    // Dragon 0 is not the open one, so it can be looked at but not challenged.
    lobby->OnTouchRaidButton(0);
    EXPECT_EQ(lobby->SelectedType(), 0);
    EXPECT_FALSE(lobby->EnabledButton->ActiveSelf());
    EXPECT_TRUE(lobby->DisabledButton->ActiveSelf());
    EXPECT_EQ(lobby->DragonCharacter->Text(), framework::TextManager::Get("Raid0Character"));
    // The marker text would be overwritten if a second tap on the chosen dragon filled the panel
    // again.
    lobby->DragonCharacter->SetText("kept");
    lobby->OnTouchRaidButton(0);
    EXPECT_EQ(lobby->DragonCharacter->Text(), "kept") << "the dragon shown already";
    lobby->OnTouchRaidButton(2);
    EXPECT_TRUE(lobby->EnabledButton->ActiveSelf());
}

TEST_F(WorldRaidLobbyTest, NarrowScreensScaleThePanelDownAndStretchTheBackdrop) {
    struct Case {
        float ratio, scale;
    };
    // Each step begins at its own ratio: 1.5 already gives 0.8, 1.6 gives 0.9 and 1.7 gives 1.0,
    // while 1.55 and 1.69 still belong to the step below.
    for (const Case& c : {Case{4.0f / 3.0f, 0.7f}, Case{1.5f, 0.8f}, Case{1.55f, 0.8f}, Case{1.6f, 0.9f},
                          Case{1.69f, 0.9f}, Case{1.7f, 1.0f}, Case{16.0f / 9.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(WorldRaidViewController::LobbyScale(c.ratio), c.scale) << c.ratio;
    }
    auto* target = engine::GameObject::Create("Target");
    // The wide screen comes first, while the backdrop has no anchors yet; the narrow fit below
    // sets them.
    lobby->FitScreen(target->transform(), 16.0f / 9.0f);
    EXPECT_FLOAT_EQ(lobby->LobbyPanel->transform()->LocalScale().x, 1.0f) << "a wide screen keeps the layout";
    EXPECT_FALSE(lobby->BG->IsAnchored());
    lobby->FitScreen(target->transform(), 4.0f / 3.0f);
    EXPECT_FLOAT_EQ(lobby->LobbyPanel->transform()->LocalScale().x, 0.7f);
    EXPECT_FLOAT_EQ(lobby->LobbyPanel->transform()->LocalScale().y, 0.7f);
    EXPECT_EQ(lobby->BG->bottomAnchor.target.Get(), target->transform());
    EXPECT_FLOAT_EQ(lobby->BG->bottomAnchor.absolute, 0.0f);
    EXPECT_FLOAT_EQ(lobby->BG->topAnchor.relative, 1.0f);
    // With the relative part at 1, the backdrop's top edge lies 275 above the target's top, while
    // its bottom edge has no offset.
    EXPECT_FLOAT_EQ(lobby->BG->topAnchor.absolute, 275.0f);
}

TEST_F(WorldRaidLobbyTest, TheNicknameButtonOpensTheNicknamePopup) {
    lobby->Show(Context(R"({"raid_type": 0})"));
    Frame();
    // Checked before the tap as well, so the popup found afterwards can only come from ChangeNick.
    EXPECT_EQ(engine::GameObject::Find("ChangeNickNamePopup"), nullptr);
    lobby->ChangeNick();
    Frame();
    EXPECT_NE(engine::GameObject::Find("ChangeNickNamePopup"), nullptr);
}

TEST_F(WorldRaidLobbyTest, AChallengeWithoutFiveTicketsIsRefusedWithAToast) {
    // Four is one short of the price, the nearest count that must still be refused.
    testing_support::SetHeld(game::ZrResourceTypes::RaidTicket, 4);
    lobby->Show(Context(R"({"raid_type": 0})"));
    lobby->Challenge();
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("NotEnoughTicket"));
    EXPECT_EQ(game::ZrResource::Value(game::ZrResourceTypes::RaidTicket), 4);
    // This fixture may run without a screen changer, and having none also counts as not entering
    // the raid.
    EXPECT_FALSE(screens::ScreenChanger::Instance() != nullptr &&
                 screens::ScreenChanger::Instance()->IsChanging());
}

TEST_F(WorldRaidLobbyTest, AFullEquipmentInventoryAsksForSpaceInsteadOfEntering) {
    // Ten tickets are enough for a challenge, so only the inventory can stop this one.
    testing_support::SetHeld(game::ZrResourceTypes::RaidTicket, 10);
    // A size of 0 makes the inventory full without adding any equipment.
    game::EquipmentStatus::Instance().InventorySize.SetValue(0);
    lobby->Show(Context(R"({"raid_type": 0})"));
    lobby->Challenge();
    Frame();
    engine::GameObject* prompt = engine::GameObject::Find("AskInventoryPopup");
    ASSERT_NE(prompt, nullptr);
    EXPECT_NE(prompt->GetComponent<ui::AskInventoryPopup>(), nullptr);
    // The tickets must still be there, since the player has not entered the raid.
    EXPECT_EQ(game::ZrResource::Value(game::ZrResourceTypes::RaidTicket), 10);
    EXPECT_FALSE(screens::ScreenChanger::Instance() != nullptr &&
                 screens::ScreenChanger::Instance()->IsChanging());
    // The status is a shared instance, so the starting size is put back for the code that uses it
    // next.
    game::EquipmentStatus::Instance().InventorySize.SetValue(game::EquipmentStatus::StartInventorySize);
}

}  // namespace
