// Which renderer a window takes: the accelerated one unless its GL driver draws in software, and
// what the player's setting asks for over that; a window under the dummy video driver, which has
// no accelerated renderer, draws in software whatever is asked.
#include <gtest/gtest.h>

#include "engine/render/sdl_renderer.h"

namespace {

using engine::RendererChoice;

TEST(RendererChoice, SoftwareGlDriversAreKnownByTheirNames) {
    const struct {
        const char* name;
        bool software;
    } drivers[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.6)", false},
        {"", false},
    };
    for (const auto& driver : drivers) {
        EXPECT_EQ(engine::IsSoftwareRasteriser(driver.name), driver.software) << driver.name;
    }
}

TEST(RendererChoice, TheSettingOverridesWhatTheDriverSuggests) {
    const struct {
        RendererChoice choice;
        bool glInSoftware;
        bool software;
    } cases[] = {
        {RendererChoice::Automatic, true, true},    {RendererChoice::Automatic, false, false},
        {RendererChoice::Accelerated, true, false}, {RendererChoice::Accelerated, false, false},
        {RendererChoice::Software, true, true},     {RendererChoice::Software, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::TakesSoftwareRenderer(c.choice, c.glInSoftware), c.software)
            << static_cast<int>(c.choice) << " " << c.glInSoftware;
    }
}

TEST(RendererChoice, EveryChoiceOpensAWindowWhereOnlySoftwareExists) {
    for (RendererChoice choice :
         {RendererChoice::Automatic, RendererChoice::Accelerated, RendererChoice::Software}) {
        engine::WindowSettings settings;
        settings.renderer = choice;
        settings.hidden = true;
        auto renderer = engine::SdlRenderer::CreateWindowed(settings);
        ASSERT_NE(renderer, nullptr);
        EXPECT_TRUE(renderer->IsSoftware());
    }
}

}  // namespace
