// The game's screens through the look checks, drawn by the software renderer, in each of the five
// languages: the logo, the title, the story and the main scene's loading cover, then the main
// screen with the dungeon fighting, the village in each editing state, every registered popup,
// bare and as each of its samples fills it (opened over the fight, so it must draw over the
// battle views), and a toast.
// With HEROTOWN_LOOK_SHOTS set to a folder, each checked screen is also saved there as a picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "devtools/lookcheck/look_check.h"
#include "engine/render/atlas.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/scene_manager.h"
#include "framework/text/locale_manager.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/town/land_status.h"
#include "game/units/hero_store_status.h"
#include "screens/startup/scene_names.h"
#include "screens/startup/startup_scenes.h"
#include "screens/startup/story_scene.h"
#include "screens/startup/title_scene.h"
#include "screens/towers/hard_tower_view_controller.h"
#include "screens/towers/training_tower_view_controller.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/zr_popup_type.h"

namespace {

using devtools::LookCheck;
using framework::SupportedLanguages;
using States = screens::VillageViewController::States;

const char* CodeOf(SupportedLanguages language) {
    switch (language) {
        case SupportedLanguages::Korean:
            return "ko";
        case SupportedLanguages::Japanese:
            return "ja";
        case SupportedLanguages::CN_Traditional:
            return "zh_tw";
        case SupportedLanguages::CN_Simplified:
            return "zh_cn";
        default:
            return "en";
    }
}

class LookScreensTest : public screenstest::MainScreenFixture,
                        public ::testing::WithParamInterface<SupportedLanguages> {
protected:
    LookScreensTest() {
        engine::Atlases::ForgetMisses();
        framework::LocaleManager::ChangeLanguage(GetParam());
    }
    ~LookScreensTest() override { engine::Atlases::ForgetMisses(); }

    // Checks the screen as it is drawn now; the problems are kept with the screen's name.
    void Look(const std::string& screen) {
        Frame();
        for (const std::string& problem : LookCheck::Check(*renderer)) {
            problems.push_back(std::string(CodeOf(GetParam())) + " " + screen + ": " + problem);
        }
        engine::Atlases::ForgetMisses();
        if (const char* folder = std::getenv("HEROTOWN_LOOK_SHOTS")) {
            std::filesystem::create_directories(folder);
            std::string name = std::string(CodeOf(GetParam())) + "_" + screen + ".png";
            std::replace(name.begin(), name.end(), ' ', '_');
            renderer->ReadPixels().SavePng((std::filesystem::path(folder) / name).string());
        }
    }
    void ExpectNoProblems() {
        for (const std::string& problem : problems) {
            ADD_FAILURE() << problem;
        }
    }

    template <typename T>
    static T* Controller(const char* scene) {
        engine::GameObject* root = engine::GameObject::Find(scene);
        return root != nullptr ? root->GetComponent<T>() : nullptr;
    }

    // Both tower lobbies looked at over a screen of the width.
    void LookAtTowerLobbies(int width);

    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    std::vector<std::string> problems;
};

TEST_P(LookScreensTest, TheStartUpScenesAndTheLoadingCoverLookRight) {
    ASSERT_NE(renderer, nullptr);
    screens::RegisterStartupScenes([this] {
        game.emplace(game::GameRoot::Options{.session = false});
        scene = screens::BuildMainScene(*game);
    });
    screens::LoadLogoScene();
    ASSERT_TRUE(Until([] { return engine::SceneManager::ActiveSceneName() == screens::kLogoScene; }));
    Seconds(0.5f);
    Look("logo");
    ASSERT_TRUE(Until([] { return engine::SceneManager::ActiveSceneName() == screens::kTitleScene; }));
    ASSERT_TRUE(Until([] { return Controller<screens::TitleScene>(screens::kTitleScene)->CanNext(); }));
    Look("title");
    Tap(engine::UICamera::FindPath(std::string(screens::kTitleScene) + "/TapArea"));
    ASSERT_TRUE(Until([] { return engine::SceneManager::ActiveSceneName() == screens::kStoryScene; }));
    ASSERT_TRUE(Until([] { return Controller<screens::StoryScene>(screens::kStoryScene)->CanNext(); }));
    Look("story");
    // Tapped through to the main scene, whose loading cover shows first.
    for (int taps = 0; taps < 20 && !scene.loading; ++taps) {
        Tap(engine::UICamera::FindPath(std::string(screens::kStoryScene) + "/TapArea"));
        Until([this] {
            auto* story = Controller<screens::StoryScene>(screens::kStoryScene);
            return scene.loading != nullptr || (story != nullptr && story->CanNext());
        });
    }
    ASSERT_NE(scene.loading, nullptr);
    Frames(3);
    Look("loading");
    ExpectNoProblems();
}

TEST_P(LookScreensTest, TheMainScreenTheVillageEditingEveryPopupAndAToastLookRight) {
    ASSERT_NE(renderer, nullptr);
    ASSERT_NO_FATAL_FAILURE(Start());
    // Two stores send their heroes into the dungeon: figures and damage numbers fill the fight,
    // which every popup below must cover.
    for (int32_t type : {1, 2}) {
        game::HeroStoreStatus::Instance().Get(type, 0)->m_isOpened.SetValue(1);
        game::LandStatus::AddTower(type);
    }
    ASSERT_TRUE(Until([] { return game::BattleModel::Dungeon().InDungeon().size() >= 2; }, 60.0f));
    Seconds(3.0f);
    Look("main screen");

    for (States state : {States::PlaceFrontDecoration, States::EditFrontDecoration,
                         States::EditBackDecoration, States::EditSkyDecoration, States::EditHeroStores}) {
        Village()->SetState(state);
        Frames(20);
        Look("village editing " + std::to_string(static_cast<int>(state)));
    }
    Village()->SetState(States::Play);
    engine::Time::SetTimeScale(1.0f);
    Frames(20);

    // Every registered popup, bare and as each of its samples fills it.
    for (const ui::PopupEntry& entry : ui::PopupRegistry::All()) {
        if (entry.making == ui::PopupMaking::Independent) {
            continue;  // the toast, below
        }
        const std::string name(ui::PopupTypeName(entry.kind));
        ASSERT_NE(ui::PopupRegistry::Make(entry.kind), nullptr) << name;
        Seconds(1.0f);
        Look("popup " + name);
        ui::PopupManager::Instance()->CloseAllPopup();
        Seconds(1.0f);
        for (const ui::PopupSample& sample : entry.samples) {
            sample.open();
            Seconds(1.0f);
            Look("popup " + name + " " + sample.name);
            ui::PopupManager::Instance()->CloseAllPopup();
            Seconds(1.0f);
        }
    }
    ui::ToastPopup::Show("Preparing");
    Seconds(0.3f);
    Look("toast");
    ExpectNoProblems();
}

// Both lobbies over a screen of the width (720 tall): the hard tower open, floors of both cleared,
// every counter busy, and a repeat reward of the hard tower (its black-gold range).
void LookScreensTest::LookAtTowerLobbies(int width) {
    engine::Screen::SetSize(width, 720);
    renderer = engine::SdlRenderer::CreateOffscreen(width, 720);
    ASSERT_NE(renderer, nullptr);
    ASSERT_NO_FATAL_FAILURE(Start());
    game::CommonStatus& status = game::CommonStatus::Instance();
    status.TowerFloor.SetValue(299);
    status.TowerLastClearFloor.SetValue(299);
    status.HardTowerFloor.SetValue(1);
    status.HardTowerLastClearFloor.SetValue(1);
    game::ZrResource::Earn(game::ZrResourceTypes::TowerKey, 1234);
    game::ZrResource::Earn(game::ZrResourceTypes::HardTowerKey, 3);
    game::ZrResource::Earn(game::ZrResourceTypes::BlackGold, 1234567);
    ASSERT_TRUE(screens::ScreenChanger::EnterTower());
    Seconds(1.0f);
    const std::string screen = std::to_string(width) + " ";
    Look(screen + "tower lobby");
    auto* training = screens::TrainingTowerViewController::Instance();
    ASSERT_NE(training, nullptr);
    Tap(training->gameObject()->transform()->Find("Group/InfoPanel/Buttons/ModeButton")->gameObject());
    Seconds(1.0f);
    ASSERT_NE(screens::HardTowerViewController::Instance(), nullptr);
    Look(screen + "hard lobby");
    screens::HardTowerViewController::SelectFloor(0);
    Look(screen + "hard lobby repeat");
    if (width < 1280) {
        // The dungeon half under the lobby has no 4:3 layout of its own yet; the lobbies' are
        // what is looked at here.
        std::erase_if(problems, [](const std::string& problem) {
            return problem.find("MainScene/TowerScreen") == std::string::npos;
        });
    }
    ExpectNoProblems();
}

TEST_P(LookScreensTest, BothTowerLobbiesLookRight) {
    LookAtTowerLobbies(1280);
}

// 4:3: the info panel scaled down, the counters gone, four rows.
TEST_P(LookScreensTest, BothTowerLobbiesLookRightOnANarrowScreen) {
    LookAtTowerLobbies(960);
}

INSTANTIATE_TEST_SUITE_P(Languages, LookScreensTest,
                         ::testing::Values(SupportedLanguages::Korean, SupportedLanguages::English,
                                           SupportedLanguages::Japanese, SupportedLanguages::CN_Traditional,
                                           SupportedLanguages::CN_Simplified),
                         [](const ::testing::TestParamInfo<SupportedLanguages>& info) {
                             return std::string(CodeOf(info.param));
                         });

}  // namespace
