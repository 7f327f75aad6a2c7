// A recycling list of 10,000 items in a popup-sized view, scrolled by a steady drag for 600
// frames: the per-frame cost of following the scroll and re-binding cells, and the objects that
// scrolling makes (none: the pool is fixed when the list is filled).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "ui/list/reuse_grid.h"

namespace {

// The grid keeps plain pointers to these records, so whoever creates them must keep them alive
// while cells can still be bound to them.
struct BenchData : ui::ReuseCellData {
    int value = 0;
};

class BenchCell : public ui::ReuseCell<BenchData> {
public:
    engine::Label* label = nullptr;
    // Writes the bound item's number into the label. Both pointers are checked because a cell can
    // exist before it has data, and the template adds this component before it makes the label.
    void UpdateData() override {
        if (m_data != nullptr && label != nullptr) {
            label->SetText(std::to_string(m_data->value));
        }
    }
};

// Sums over every object in the runtime, not just the list's cells, so a component added anywhere
// during the scroll shows up in the difference taken by the benchmark.
size_t ComponentCount(const engine::Runtime& runtime) {
    size_t count = 0;
    for (const auto& object : runtime.Objects()) {
        count += object->Components().size();
    }
    return count;
}

void BM_ReuseList10000ScrolledFor600Frames(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Screen::SetSize(1280, 720);
    engine::Runtime runtime;
    const int columns = static_cast<int>(state.range(0));
    engine::Templates::Register("Bench/Cell", [](engine::GameObject& cell) {
        auto* face = cell.AddComponent<engine::Sprite>();
        face->SetPivot(engine::Pivot::TopLeft);
        auto* row = cell.AddComponent<BenchCell>();
        row->label = engine::GameObject::Create("Label", &cell)->AddComponent<engine::Label>();
    });
    auto* root = engine::GameObject::Create("UIRoot");
    root->AddComponent<engine::UICamera>();
    root->AddComponent<engine::Panel>();
    auto* viewObject = engine::GameObject::Create("View", root);
    auto* panel = viewObject->AddComponent<engine::Panel>();
    panel->clipping = engine::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 600, 500};
    auto* view = viewObject->AddComponent<ui::UIReuseScrollView>();
    auto* gridObject = engine::GameObject::Create("Grid", viewObject);
    // The object stays inactive until the last field is set, so that activating it finds the view,
    // template, cell size and column count in place.
    gridObject->SetActive(false);
    // Half of the 600 by 500 clip region to the left and up, which is the top left corner of a
    // region centred on the view.
    gridObject->transform()->SetLocalPosition({-300, 250, 0});
    auto* grid = gridObject->AddComponent<ui::UIReuseGrid>();
    grid->m_ReuseScrollView = view;
    grid->m_ScrollViewTemplate = "Bench/Cell";
    // Integer division: one column gives cells 600 wide and three give 200. A column count that
    // does not divide 600 would leave a strip unused at the right.
    grid->m_cellWidth = 600 / columns;
    grid->m_cellHeight = 100;
    grid->m_Column = columns;
    gridObject->SetActive(true);
    grid->InitData(nullptr);
    // Owns the data for the whole run. Each record is allocated separately, so growth of the
    // vector does not move the records whose addresses the grid was given.
    std::vector<std::unique_ptr<BenchData>> items;
    for (int i = 0; i < 10000; ++i) {
        items.push_back(std::make_unique<BenchData>());
        items.back()->value = i;
        grid->AddItem(items.back().get(), false);
    }
    grid->UpdateAllCellBound();
    // One frame runs before the baseline counts are taken, so objects made by the first update are
    // not charged to scrolling.
    runtime.Tick(1.0f / 60.0f);

    size_t objects = runtime.ObjectCount();
    size_t components = ComponentCount(runtime);
    for (auto _ : state) {
        // 600 frames of 37 units make 22,200 units, or 222 rows of 100. Even with three columns
        // the list has 3,334 rows, so the drag does not reach its end.
        view->MoveRelative({0, 37, 0});  // a third of a line and more each frame
        runtime.Tick(1.0f / 60.0f);
    }
    state.counters["objects_made"] = static_cast<double>(runtime.ObjectCount() - objects);
    state.counters["components_made"] = static_cast<double>(ComponentCount(runtime) - components);
    state.counters["pool_cells"] = grid->PoolSize();
    state.counters["rows_scrolled"] = viewObject->transform()->LocalPosition().y / 100.0f;
}
// The argument is the column count. The iteration count is set by hand so that both runs scroll
// the same distance and their counters can be compared.
BENCHMARK(BM_ReuseList10000ScrolledFor600Frames)
    ->Arg(1)
    ->Arg(3)
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
