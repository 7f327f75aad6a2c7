// The popup framework's cost per frame and per opening: a frame of a yes/no question over a toast
// over a confirmation drawn by the software renderer into a 1280 x 720 surface, and a question
// opened, shown and closed through the manager. Run with HEROTOWN_RESOURCES pointing at the
// build's resources for the real texts and atlas (without them texts and sprites stand in).

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/ui_camera.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "ui/popup/confirm_popup.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/root/ui_root.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void StartUi(engine::Runtime& runtime) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Screen::SetSize(1280, 720);
    framework::TextManager::Instance().Reset();
    framework::TextManager::LoadScript(1.0f);
    framework::LocaleManager::ChangeLanguage(framework::SupportedLanguages::English);
    ui::UIRoot::Build();
    runtime.Tick(kFrame);
}

void BM_DrawQuestionOverToastOverConfirmation(benchmark::State& state) {
    engine::Runtime runtime;
    StartUi(runtime);
    ui::ConfirmPopup::ShowRaw("The Challenge Tower is now open!", nullptr);
    ui::ToastPopup::Show("VOCResult");
    ui::YesOrNoPopup::Show("Do you really want to quit the game?", nullptr, nullptr);
    for (int i = 0; i < 30; ++i) {
        runtime.Tick(kFrame);
    }
    auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    engine::UICamera::RenderAll(*renderer);  // the first frame draws the texts
    for (auto _ : state) {
        engine::UICamera::RenderAll(*renderer);
        renderer->Present();
    }
}
BENCHMARK(BM_DrawQuestionOverToastOverConfirmation)->Unit(benchmark::kMillisecond);

void BM_OpenShowAndCloseAQuestion(benchmark::State& state) {
    engine::Runtime runtime;
    StartUi(runtime);
    for (auto _ : state) {
        ui::YesOrNoPopup* question = ui::YesOrNoPopup::Show("Use the ticket?", nullptr, nullptr);
        for (int i = 0; i < 20; ++i) {
            runtime.Tick(kFrame);
        }
        question->ClosePopup();
        for (int i = 0; i < 20; ++i) {
            runtime.Tick(kFrame);
        }
    }
}
BENCHMARK(BM_OpenShowAndCloseAQuestion)->Unit(benchmark::kMillisecond);

}  // namespace
