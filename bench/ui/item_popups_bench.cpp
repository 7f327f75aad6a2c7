// The item popups over big inventories: the equipment inventory's list of 1,000 items rebuilt,
// its select-all over them, and the village upgrade's list of 3,000 runes rebuilt, each with the
// frame that shows it, against one 16.7 ms frame; and the inventory scrolled from end to end,
// making no objects (the list's cells are pooled). Run with HEROTOWN_RESOURCES pointing at the
// build's resources (the item, hero and village tables and the texts).

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "game/items/equipment_status.h"
#include "game/items/pet_status.h"
#include "game/items/rune_status.h"
#include "ui/popup/popup_manager.h"
#include "ui/popups/village_updrade_popup.h"
#include "ui/root/ui_root.h"
#include "ui/units/item_inventory_popup.h"
#include "ui/units/item_inventory_samples.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kInventoryItems = 1000;
constexpr int kVillageItems = 3000;

void StartUi(engine::Runtime& runtime) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Screen::SetSize(1280, 720);
    framework::TextManager::Instance().Reset();
    framework::TextManager::LoadScript(1.0f);
    framework::LocaleManager::ChangeLanguage(framework::SupportedLanguages::English);
    ui::UIRoot::Build();
    game::RuneStatus::Instance().Initialize();
    game::EquipmentStatus::Instance().Initialize();
    game::PetStatus::Instance().Initialize();
    ui::PrepareInventorySamples();
    runtime.Tick(kFrame);
}

template <typename Popup>
Popup* Open(engine::Runtime& runtime, ui::ZrPopupType kind) {
    ui::PopupManager::CreatePopup(kind, true, ui::PopupAddType::Overlap);
    for (int i = 0; i < 30; ++i) {
        runtime.Tick(kFrame);
    }
    return Popup::Instance();
}

// The equipment inventory over 1,000 items; none (the bench skipped) when it cannot open.
ui::EquipmentInventoryPopup* OpenFullInventory(engine::Runtime& runtime, benchmark::State& state) {
    StartUi(runtime);
    ui::HoldItems(0, kInventoryItems, 0);
    auto* popup = Open<ui::EquipmentInventoryPopup>(runtime, ui::ZrPopupType::EquipmentInventoryPopup);
    if (popup == nullptr) {
        state.SkipWithError("no inventory");
    }
    return popup;
}

// Times each pass of the work and the frame after it; reports the slowest against the frame.
template <typename Work>
void TimeFrames(benchmark::State& state, engine::Runtime& runtime, Work work) {
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        runtime.Tick(kFrame);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["of_frame"] = slowest / kFrameMs;
}

void BM_EquipmentInventory1000Rebuilt(benchmark::State& state) {
    engine::Runtime runtime;
    ui::EquipmentInventoryPopup* popup = OpenFullInventory(runtime, state);
    if (popup == nullptr) {
        return;
    }
    TimeFrames(state, runtime, [popup] { popup->refreshGrid(); });
    state.counters["rows"] = static_cast<double>(popup->Rows().size());
}
BENCHMARK(BM_EquipmentInventory1000Rebuilt)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EquipmentInventory1000SelectAll(benchmark::State& state) {
    engine::Runtime runtime;
    ui::EquipmentInventoryPopup* popup = OpenFullInventory(runtime, state);
    if (popup == nullptr) {
        return;
    }
    // On and off in turn: every item taken into the selection, then every one taken out.
    TimeFrames(state, runtime, [popup] { popup->OnTouchSelectAll(); });
    state.counters["selected"] = static_cast<double>(ui::EquipmentInventoryPopup::Selection().size());
}
BENCHMARK(BM_EquipmentInventory1000SelectAll)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_VillageList3000Rebuilt(benchmark::State& state) {
    engine::Runtime runtime;
    StartUi(runtime);
    ui::HoldItems(kVillageItems, kVillageItems, 0);
    auto* popup = Open<ui::VillageUpdradePopup>(runtime, ui::ZrPopupType::VillageUpdradePopup);
    if (popup == nullptr) {
        state.SkipWithError("no village popup");
        return;
    }
    // The rune and the equipment tab in turn, 3,000 materials each.
    bool runes = false;
    TimeFrames(state, runtime, [popup, &runes] {
        runes = !runes;
        if (runes) {
            popup->OnTouchTab1();
        } else {
            popup->OnTouchTab2();
        }
    });
    state.counters["rows"] = static_cast<double>(popup->Rows().size());
}
BENCHMARK(BM_VillageList3000Rebuilt)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EquipmentInventory1000Scrolled(benchmark::State& state) {
    engine::Runtime runtime;
    ui::EquipmentInventoryPopup* popup = OpenFullInventory(runtime, state);
    if (popup == nullptr) {
        return;
    }
    ui::UIReuseScrollView* view = popup->Grid->m_ReuseScrollView.Get();
    const size_t objects = runtime.ObjectCount();
    for (auto _ : state) {
        view->MoveRelative({0, 53, 0});  // a third of a row each frame
        runtime.Tick(kFrame);
    }
    state.counters["objects_made"] =
        static_cast<double>(runtime.ObjectCount()) - static_cast<double>(objects);
    state.counters["rows_scrolled"] = view->transform()->LocalPosition().y / 156.0f;
}
BENCHMARK(BM_EquipmentInventory1000Scrolled)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
