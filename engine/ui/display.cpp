/*
 * Ties a window to the runtime's loop through two hooks. BeforeFrame drains the SDL event queue,
 * handling quit and resize itself and passing the rest to Input. AfterFrame draws the cameras,
 * presents the picture and closes the input frame.
 */
#include "engine/ui/display.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_camera.h"

namespace engine {

std::unique_ptr<Display> Display::Open(Runtime& runtime, const DisplaySettings& settings) {
    std::unique_ptr<Display> display(new Display());
    display->m_settings = settings;
    display->m_renderer = SdlRenderer::CreateWindowed(settings.window);
    if (!display->m_renderer) {
        return nullptr;
    }
    Screen::SetSize(display->m_renderer->OutputWidth(), display->m_renderer->OutputHeight());
    // Both hooks keep this raw pointer and a reference to the runtime, so the Display must stay
    // alive while the loop can still call them.
    Display* raw = display.get();
    runtime.AddLoopHook(Runtime::LoopHook::BeforeFrame, [raw, &runtime] { raw->BeforeFrame(runtime); });
    runtime.AddLoopHook(Runtime::LoopHook::AfterFrame, [raw, &runtime] { raw->AfterFrame(runtime); });
    return display;
}

void Display::BeforeFrame(Runtime& runtime) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            runtime.Quit();
            continue;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Screen::SetSize(m_renderer->OutputWidth(), m_renderer->OutputHeight());
            continue;
        }
        Input::HandleEvent(event);
    }
}

void Display::AfterFrame(Runtime& runtime) {
    UICamera::RenderAll(*m_renderer);
    ++m_frames;
    // The count is raised first, so a screenshotFrame of 60 fires on the 60th frame. The capture
    // sits between drawing and Present, and the runtime quits even if saving fails.
    if (m_settings.screenshotPath && m_frames == m_settings.screenshotFrame) {
        if (m_renderer->SaveScreenshot(*m_settings.screenshotPath)) {
            Log::Info("display: screenshot saved to {}", *m_settings.screenshotPath);
        }
        runtime.Quit();
    }
    m_renderer->Present();
    Input::EndFrame();
}

}  // namespace engine
