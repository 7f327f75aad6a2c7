#include "screens/main/game_start.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/render/font_library.h"
#include "engine/scene/scene_manager.h"
#include "engine/skeleton/skeleton_atlas.h"
#include "engine/skeleton/skeleton_library.h"
#include "framework/text/dynamic_font_helper.h"
#include "screens/main/main_scene.h"
#include "screens/startup/scene_names.h"
#include "screens/startup/startup_scenes.h"
#include "ui/root/ui_root.h"

namespace screens {

namespace {

// The heroes' skeletons, heros_01 to heros_13: the unit model makes every hero's view as it
// loads.
constexpr int kHeroSkeletons = 13;
// The pixel sizes and outline widths of the fonts the main screen's first frame opens.
constexpr int kFirstLabelSize = 28;
constexpr int kSecondLabelSize = 32;
constexpr int kPlain = 0;
constexpr int kOutlined = 2;
constexpr int kFigureSize = 10;
constexpr int kFigureOutline = 1;

}  // namespace

std::vector<std::string> StartAtlases() {
    return {"Art/UI",      kLogoAtlas,     kTitleAtlas, "Art/Town",
            "Art/Effects", "Art/WarTower", "Art/World", "Art/SkeletonParts"};
}

std::vector<std::string> StartSkeletons() {
    std::vector<std::string> skeletons{"Prefab/Heros/heros_captain", "Prefab/Heros/MagicCircle"};
    for (int hero = 1; hero <= kHeroSkeletons; ++hero) {
        skeletons.push_back(fmt::format("Prefab/Heros/heros_{:02}", hero));
    }
    skeletons.emplace_back("Prefab/Monsters/monster_01");
    return skeletons;
}

void PrepareStart() {
    engine::PrefetchSkeletonAtlases(StartAtlases());
    engine::SkeletonLibrary::Prefetch(StartSkeletons());
}

std::vector<StartFont> StartFonts() {
    const char* labels = framework::DynamicFontHelper::HangulLatinFont.data();
    return {{labels, kFirstLabelSize, kPlain},
            {labels, kFirstLabelSize, kOutlined},
            {labels, kSecondLabelSize, kPlain},
            {labels, kSecondLabelSize, kOutlined},
            {"Default", kFigureSize, kFigureOutline}};
}

void UploadAheadWhileTheTitleShows(engine::Renderer& renderer) {
    if (engine::SceneManager::ActiveSceneName() != kTitleScene || engine::UploadOneDecodedAtlas(renderer)) {
        return;
    }
    engine::TextureSlot& interface = engine::SkeletonAtlas(ui::UIRoot::kInterfaceAtlas).Picture();
    if (!interface.IsMadeOn(renderer)) {
        interface.Get(renderer);
        return;
    }
    for (const StartFont& font : StartFonts()) {
        if (!engine::FontLibrary::IsOpen(font.name, font.size, font.outline)) {
            engine::FontLibrary::Get(font.name, font.size, font.outline);
            return;
        }
    }
}

void StartGame(game::GameRoot& root) {
    // A scene is built as it appears, so its load need not hold it back more than a frame.
    engine::SceneManager::SetLoadFrames(1);
    ui::UIRoot::Build();
    RegisterStartupScenes([&root] { BuildMainScene(root); });
    // Built before the first frame, which then shows it: there is nothing to show while it loads.
    engine::SceneManager::LoadSceneNow(kLogoScene);
}

void StartHeadless(game::GameRoot& root) {
    root.StartMainScene();
    engine::GameObject::Create("MainSceneLoading")->AddComponent<MainSceneLoading>();
}

}  // namespace screens
