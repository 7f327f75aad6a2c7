// The main screen against the real server, played by injected taps: a save with the tutorial
// done and three stores built reaches the village of stores, heroes walk from their stores into
// the dungeon, the menu lights its notices, the guide mission banner goes once every mission is
// done, and an automatic reward the operators give is granted once however often it is tapped.
// With HEROTOWN_MAIN_SCREEN_SHOT set to a folder, the screen is also saved there as a picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/sdl_renderer.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_camera.h"
#include "framework/native/zr_util.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/hero.h"
#include "game/core/zr_resource.h"
#include "game/progression/guide_mission_model.h"
#include "game/progression/guide_mission_status.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/town/land_status.h"
#include "game/units/hero_store_status.h"
#include "screens/changer/screen_changer.h"
#include "screens/loading/main_scene_loading.h"
#include "screens/main/main_scene.h"
#include "screens/menu/guide_mission_view.h"
#include "screens/menu/main_menu.h"
#include "screens/village/hero_store_list.h"
#include "screens/village/village_view.h"
#include "server/commands/coupon_command.h"
#include "tests/game/session/known_save_state.h"
#include "tests/server/harness/client_under_ui.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/test_server.h"
#include "tests/support/save_test_env.h"
#include "ui/popup/toast_popup.h"
#include "ui/root/ui_root.h"
#include "ui/widgets/startup_object.h"

namespace {

using framework::SubServer;
using game::ZrResourceTypes;
using testing_support::FramesUntil;

class MainScreenFlowTest : public ::testing::Test {
protected:
    MainScreenFlowTest() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::ResetAll();
        framework::Util::SetUUID("unknown");
        game::BattleModel::Dungeon().Reset();
    }
    ~MainScreenFlowTest() override {
        game::BattleModel::Dungeon().Reset();
        framework::Util::SetUUID("unknown");
        game::Director::Server = game::Director::DefaultServer();
        SubServer::ServerURL = SubServer::DefaultServerURL();
        known_save_state::ResetAll();
        engine::Time::SetTimeScale(1.0f);
    }

    void Frames(int count, float delta = 0.05f) {
        for (int i = 0; i < count; ++i) {
            testing_support::Frame(*runtime, delta);
        }
    }
    // A press and a release on the object, as a finger does.
    void Tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        const auto point = engine::UICamera::ScreenPointOf(object);
        ASSERT_TRUE(point.has_value()) << object->Name();
        engine::Input::InjectTouch(0, *point, engine::TouchPhase::Began);
        Frames(1, 1.0f / 60.0f);
        engine::Input::EndFrame();
        engine::Input::InjectTouch(0, *point, engine::TouchPhase::Ended);
        Frames(1, 1.0f / 60.0f);
        engine::Input::EndFrame();
    }
    void Coupon(const std::vector<std::string>& words) {
        server::ServerSettings settings;
        settings.databasePath = server.DatabasePath();
        std::string output;
        ASSERT_EQ(server::RunCouponCommand(words, settings, output), 0) << output;
    }
    static void SaveShot(const char* name) {
        const char* folder = std::getenv("HEROTOWN_MAIN_SCREEN_SHOT");
        if (folder == nullptr) {
            return;
        }
        auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
        ASSERT_NE(renderer, nullptr);
        engine::UICamera::RenderAll(*renderer);
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(renderer->ReadPixels().SavePng((std::filesystem::path(folder) / name).string()));
    }

    testing_support::SaveTestEnv env;
    testing_support::TestServer server;
    engine::Runtime* runtime = nullptr;
};

TEST_F(MainScreenFlowTest, ASavedGameReachesTheVillageWithWalkingHeroesNoticesAndAnAutomaticRewardPaidOnce) {
    engine::Runtime engineRun;
    runtime = &engineRun;
    {
        testing_support::SignedInMainScreen screen(env.folder.Path(), server.BaseUrl());
        engine::Ref<screens::MainSceneLoading>& loading = screen.loading;
        ASSERT_TRUE(screen.Build(engineRun));
        // The saved game: the tutorial done and three stores built.
        game::TutorialModel::SetState(game::TutorialState::NumberOfStates);
        for (int32_t type : {1, 2}) {
            game::HeroStoreStatus::Instance().Get(type, 0)->m_isOpened.SetValue(1);
            game::LandStatus::AddTower(type);
        }
        ASSERT_TRUE(FramesUntil(
            engineRun, [&] { return !loading; }, 0.05f))
            << "the main screen shows";
        screens::HeroStoreViewController* stores = screens::HeroStoreViewController::Instance();
        ASSERT_NE(stores, nullptr);
        stores->UpdateAllCellData();
        EXPECT_EQ(stores->ItemCount(), game::LandStatus::Size());
        ASSERT_NE(stores->CellOf(2), nullptr) << "the third store stands in the strip";
        screens::MainMenu* menu = screens::MainMenu::Instance();
        ASSERT_TRUE(menu != nullptr && menu->IsPrepared());

        // Heroes walk out of their stores, drawn in the strip, and into the dungeon.
        game::DungeonBattleModel& dungeon = game::BattleModel::Dungeon();
        engine::Transform* walkers = stores->WalkerLayer();
        bool drawn = false;
        ASSERT_TRUE(FramesUntil(
            engineRun,
            [&] {
                for (int c = 0; c < walkers->ChildCount(); ++c) {
                    drawn = drawn || walkers->GetChild(c)->gameObject()->ActiveInHierarchy();
                }
                bool heroInDungeon = false;
                for (const std::shared_ptr<game::Hero>& hero : dungeon.InDungeon()) {
                    heroInDungeon = heroInDungeon || !hero->IsCaptain();
                }
                return drawn && heroInDungeon;
            },
            1.0f / 30.0f));
        SaveShot("main_screen.png");

        // A draw ticket lights the draw notice.
        game::ZrResource::Earn(ZrResourceTypes::PieceGotchaTicketNormal, 1);
        EXPECT_TRUE(menu->GotchaNoti->ActiveSelf());

        // The operators give a reward waiting for this device; a push makes the button show.
        Coupon({"add", "welcome-back", R"({"gem_add": 100})"});
        Coupon({"give", "welcome-back", framework::Util::GetUniqueID()});
        auto* director = dynamic_cast<game::Director*>(framework::DirectorBase::Instance());
        ASSERT_NE(director, nullptr);
        director->GCMReceived("{}");
        ASSERT_TRUE(FramesUntil(
            engineRun, [&] { return menu->AutoRewardButton->ActiveSelf(); }, 0.05f));
        const int64_t gems = game::ZrResource::Value(ZrResourceTypes::Gem);
        Tap(menu->AutoRewardButton.Get());
        EXPECT_TRUE(menu->AutoRewardBusy());
        menu->OnTouchAutoReward();
        ASSERT_TRUE(FramesUntil(
            engineRun,
            [&] { return !menu->AutoRewardBusy() && game::ZrResource::Value(ZrResourceTypes::Gem) > gems; },
            0.05f));
        Frames(60);
        EXPECT_EQ(game::ZrResource::Value(ZrResourceTypes::Gem), gems + 100);
        EXPECT_FALSE(menu->AutoRewardButton->ActiveSelf());
        // Asking again finds nothing waiting.
        menu->OnTouchAutoReward();
        ASSERT_TRUE(FramesUntil(
            engineRun, [&] { return !menu->AutoRewardBusy(); }, 0.05f));
        Frames(60);
        EXPECT_EQ(game::ZrResource::Value(ZrResourceTypes::Gem), gems + 100) << "granted once";

        // The banner shows the guide missions until the last is done, then goes.
        ASSERT_NE(screens::GuideMissionVIew::Instance(), nullptr);
        game::GuideMissionStatus::Instance().CurrentMission.SetValue(
            game::GuideMissionModel::NumberOfMissions());
        Frames(12);
        EXPECT_EQ(screens::GuideMissionVIew::Instance(), nullptr);
        EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("GuideMissionCompleted"));

        runtime->SetApplicationPause(true);
    }
    framework::ZrUtil::UseBridge(nullptr);
}

}  // namespace
