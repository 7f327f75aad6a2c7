/*
 * Draws one sheet of figures for each page and motion, without a window or a real clock. Each page
 * has a maker that builds its views from the skeleton index, the raid types or fixed names. For
 * every motion the views are made afresh, placed on a grid under a new root with a camera, given
 * HP bars and set moving; a fixed number of ticks then brings them into the motion before one
 * render. Afterwards views and bars are returned, the root is destroyed and one more tick runs
 * before the next sheet.
 */
#include "devtools/unitshots/unit_shots.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battleview/units/hero_unit_view.h"
#include "battleview/units/monster_unit_view.h"
#include "battleview/units/raid_unit_view.h"
#include "battleview/units/unit_hp_bar.h"
#include "battleview/units/zombie_unit_view.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/render/sdl_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_camera.h"
#include "framework/singleton/director_base.h"
#include "game/units/monster_data_row.h"

namespace devtools {

namespace {

// A fixed step makes each picture show the same point of a motion however long the drawing takes.
constexpr float kFrame = 1.0f / 60.0f;

// A director with fixed answers; a coupon request is dropped and its callback never runs.
class ShotsDirector : public framework::DirectorBase {
public:
    std::string AppName() const override { return "herotown"; }
    std::string locale() override { return "KR"; }
    void Coupon(std::string, CouponCallback) override {}
};

enum class Motion { Waiting, Walking, Attacking, Dying };

struct Figure {
    std::shared_ptr<battleview::UnitView> view;
    std::shared_ptr<battleview::UnitHPBar> bar;
};

// A page of figures laid out in rows, each with its HP bar, put in one motion.
struct Page {
    std::string kind;
    float scale = 0.62f;
    // Must not be zero: the row count and the cell width divide by it.
    int columns = 11;
    float hpBarOffset = -12.0f;
    bool enemy = false;
    // Called once for each motion, so it must make new views each time; an empty pointer in the
    // list leaves a gap in the grid.
    std::function<std::vector<std::shared_ptr<battleview::UnitView>>()> make;
};

std::vector<nlohmann::json> SkeletonsOfKind(const std::string& kind) {
    std::vector<nlohmann::json> found;
    const auto text = engine::Resources::LoadText("Prefab/Skeletons.json");
    // A missing file gives a null value and broken JSON a discarded one instead of an exception;
    // neither is an array, so both end as an empty list.
    const auto index = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!index.is_array()) {
        return found;
    }
    for (const auto& entry : index) {
        if (entry.value("kind", "") == kind) {
            found.push_back(entry);
        }
    }
    return found;
}

std::string PrefabOf(const nlohmann::json& entry) {
    const std::string path = entry.value("template", "");
    // The part after the last slash, so a/b/c gives c. Without a slash rfind gives npos, which
    // wraps to 0 when 1 is added, and the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

std::vector<std::shared_ptr<battleview::UnitView>> Heroes() {
    std::vector<std::shared_ptr<battleview::UnitView>> views;
    int type = 0;
    for (const auto& entry : SkeletonsOfKind("hero")) {
        // Hero types take evolution 0 and 1 in turn, in the index's order: the first gets c_0 to
        // ss_0, the second c_1 to ss_1.
        const int evolution = type++ % 2;
        for (const char* tier : {"c", "b", "a", "s", "ss"}) {
            views.push_back(battleview::HeroUnitView::Make(game::HeroSkin{
                PrefabOf(entry), std::string(tier) + "_" + std::to_string(evolution), evolution}));
        }
    }
    for (int costume = 1; costume <= 11; ++costume) {
        const std::string skin = (costume < 10 ? "costume_0" : "costume_") + std::to_string(costume);
        views.push_back(battleview::HeroUnitView::Make(game::HeroSkin{"heros_captain", skin, 0}));
    }
    return views;
}

std::vector<std::shared_ptr<battleview::UnitView>> Monsters() {
    std::vector<std::shared_ptr<battleview::UnitView>> views;
    for (const char* kind : {"monster", "boss"}) {
        for (const auto& entry : SkeletonsOfKind(kind)) {
            // One figure for each skin; an entry without a skins list adds none. A skin that is
            // not a string makes get throw.
            for (const auto& skin : entry.value("skins", nlohmann::json::array())) {
                views.push_back(battleview::MonsterUnitView::Make(
                    game::MonsterSkin(PrefabOf(entry), skin.get<std::string>())));
            }
        }
    }
    return views;
}

std::vector<std::shared_ptr<battleview::UnitView>> Zombies() {
    std::vector<std::shared_ptr<battleview::UnitView>> views;
    int32_t uuid = 1;
    for (const auto& entry : SkeletonsOfKind("zombie")) {
        const game::MonsterDataRow row(uuid++, 10, 100, 100, 1000,
                                       game::MonsterSkin(PrefabOf(entry), "default"), 1, 1);
        views.push_back(battleview::ZombieUnitView::Make(row));
    }
    return views;
}

std::vector<std::shared_ptr<battleview::UnitView>> Dragons() {
    std::vector<std::shared_ptr<battleview::UnitView>> views;
    // Needs the raid types to be numbered from 0 without gaps, with NumberOfTypes last.
    for (int32_t type = 0; type < static_cast<int32_t>(game::RaidType::NumberOfTypes); ++type) {
        views.push_back(battleview::RaidUnitView::Make(static_cast<game::RaidType>(type)));
    }
    return views;
}

const char* NameOf(Motion motion) {
    switch (motion) {
        case Motion::Waiting:
            return "waiting";
        case Motion::Walking:
            return "walking";
        case Motion::Attacking:
            return "attacking";
        case Motion::Dying:
            return "dying";
    }
    return "";
}

void Play(battleview::UnitView& view, Motion motion) {
    switch (motion) {
        case Motion::Waiting:
            view.WaitingMotion();
            break;
        case Motion::Walking:
            view.MovingMotion();
            break;
        case Motion::Attacking:
            view.WaitingMotion();
            view.AttackMotion(game::BattleStage::Dungeon, 1.0f, nullptr, nullptr, nullptr, false, 0);
            break;
        case Motion::Dying:
            view.DeadMotion(nullptr);
            break;
    }
}

}  // namespace

int SaveUnitShots(const std::string& folder) {
    std::filesystem::create_directories(folder);
    // Made before the first object; as the first local it is also destroyed last, after the
    // renderer and the pages.
    engine::Runtime runtime;
    engine::GameObject::Create("Director")->AddComponent<ShotsDirector>();
    auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    if (!renderer) {
        engine::Log::Error("unit shots: no software renderer");
        return 0;
    }
    const std::vector<Page> pages = {
        {"heroes", 0.62f, 11, -12.0f, false, Heroes},
        {"monsters", 0.5f, 8, -12.0f, true, Monsters},
        {"zombies", 1.0f, 4, -12.0f, true, Zombies},
        {"dragons", 0.5f, 2, -12.0f, true, Dragons},
    };
    int saved = 0;
    for (const Page& page : pages) {
        for (Motion motion : {Motion::Waiting, Motion::Walking, Motion::Attacking, Motion::Dying}) {
            auto* root = engine::GameObject::Create("UnitShots");
            root->AddComponent<engine::UICamera>()->clearColor = engine::Color(0.18f, 0.16f, 0.22f);
            root->AddComponent<engine::Panel>();
            std::vector<Figure> figures;
            const auto views = page.make();
            // Rounds up: 12 views in 11 columns give 22 / 11 = 2 rows.
            const int rows = (static_cast<int>(views.size()) + page.columns - 1) / page.columns;
            const float cellWidth = 1200.0f / static_cast<float>(page.columns);
            // An empty page has 0 rows, and the 1 keeps this from dividing by zero; its picture is
            // then drawn without figures.
            const float cellHeight = 640.0f / static_cast<float>(std::max(rows, 1));
            for (size_t i = 0; i < views.size(); ++i) {
                if (!views[i]) {
                    engine::Log::Error("unit shots: figure {} of {} has no view", i, page.kind);
                    continue;
                }
                Figure figure{views[i], battleview::UnitHPBar::Get()};
                const float column = static_cast<float>(static_cast<int>(i) % page.columns);
                const float row = static_cast<float>(static_cast<int>(i) / page.columns);
                // The grid is 1200 by 640 around the root's origin. In 4 columns a cell is 300
                // wide, so the first figure stands at x = -450; in a single row it stands at y =
                // 320 - 0.85 * 640 = -224, low in its cell to leave room above.
                const engine::Vector3 place{-600.0f + (column + 0.5f) * cellWidth,
                                            320.0f - (row + 0.85f) * cellHeight, 0.0f};
                figure.view->SetParent(root->transform());
                figure.view->SetPosition(place);
                figure.view->SetLocalScale({page.scale, page.scale, 1.0f});
                figure.view->SetDirection(game::UnitDirection::Right);
                // The bar in the picture's own scale under the figure: red with its number for
                // the enemies; every third with its shield, invincibility or store-upgrade badge.
                figure.bar->Setup(root->transform(), {place.x, place.y + page.hpBarOffset, 0.0f}, page.enemy,
                                  page.enemy);
                // Runs through ten values, 300 to 930 in steps of 70; i = 10 starts again at 300.
                figure.bar->SetProgress(1000, 300 + static_cast<int64_t>((i * 70) % 700));
                switch (i % 6) {
                    case 1:
                        figure.bar->SetShieldProgress(0.6f);
                        break;
                    case 3:
                        figure.bar->SetInvincible(true, 3);
                        break;
                    case 5:
                        // Only i = 5, 11, 17 and so on come here, so the numbers are 6, 3 and 9 in
                        // turn.
                        figure.bar->SetStoreUpgrade(static_cast<int32_t>(i % 9) + 1);
                        break;
                    default:
                        break;
                }
                Play(*figure.view, motion);
                figures.push_back(std::move(figure));
            }
            // Into the motion: a third of a second (the attack's impact, the death's fall).
            for (int frame = 0; frame < 20; ++frame) {
                runtime.Tick(kFrame);
            }
            engine::UICamera::RenderAll(*renderer);
            const std::string path = folder + "/" + page.kind + "_" + NameOf(motion) + ".png";
            if (renderer->SaveScreenshot(path)) {
                // Four pages in four motions give 16 when every save succeeds.
                ++saved;
                engine::Log::Info("unit shots: saved {}", path);
            }
            // The views were parented to the root, so they go back before it is destroyed.
            for (Figure& figure : figures) {
                figure.bar->Return();
                figure.view->Return();
            }
            engine::Destroy(root);
            runtime.Tick(kFrame);
        }
    }
    return saved;
}

}  // namespace devtools
