#pragma once
// The fixture of the flow tests played by taps over the signed-in main screen against the server
// on loopback: taps on objects as a player makes them, waits in steps of 0.05 s, objects found
// by path, the main screen shown with the tutorial counted as done, and pictures of the screen
// saved into the folder the named environment variable gives (none without it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/sdl_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/ui_camera.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "screens/loading/main_scene_loading.h"
#include "tests/server/harness/clicks.h"
#include "tests/server/harness/client_under_ui.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/signed_in_flow_state.h"
#include "tests/server/harness/test_server.h"
#include "tests/support/save_test_env.h"

namespace testing_support {

class MainScreenFlow : public ::testing::Test {
protected:
    static constexpr float kStep = 0.05f;

    explicit MainScreenFlow(const char* shotsVariable) : m_shotsVariable(shotsVariable) {}

    void Tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->ActiveInHierarchy()) << object->Name();
        ClickOn(*runtime, object, 1.0f / 60.0f);
    }
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += kStep) {
            Frame(*runtime, kStep);
        }
    }
    static engine::GameObject* Child(engine::GameObject* object, const std::string& path) {
        engine::Transform* found = object != nullptr ? object->transform()->Find(path) : nullptr;
        return found != nullptr ? found->gameObject() : nullptr;
    }
    static engine::GameObject* Child(engine::Component* from, const std::string& path) {
        return Child(from != nullptr ? from->gameObject() : nullptr, path);
    }
    // Signs in, builds the main scene and waits for its loading screen to go.
    void ShowMainScreen(SignedInMainScreen& screen) {
        ASSERT_TRUE(screen.Build(*runtime));
        game::TutorialModel::SetState(game::TutorialState::NumberOfStates);
        engine::Ref<screens::MainSceneLoading>& loading = screen.loading;
        ASSERT_TRUE(FramesUntil(
            *runtime, [&] { return !loading; }, kStep));
    }
    // With the fixture's environment variable naming a folder, the screen is saved there.
    void Picture(const std::string& name) {
        const char* folder = std::getenv(m_shotsVariable);
        if (folder == nullptr || *folder == '\0') {
            return;
        }
        if (!m_renderer) {
            m_renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
            ASSERT_NE(m_renderer, nullptr);
        }
        std::filesystem::create_directories(folder);
        engine::UICamera::RenderAll(*m_renderer);
        EXPECT_TRUE(
            m_renderer->ReadPixels().SavePng((std::filesystem::path(folder) / (name + ".png")).string()));
    }

    SaveTestEnv env;
    TestServer server;
    engine::Runtime* runtime = nullptr;

private:
    const char* m_shotsVariable;
    std::unique_ptr<engine::SdlRenderer> m_renderer;

protected:
    // Last, so that it goes first.
    SignedInFlowState flowState;
};

}  // namespace testing_support
