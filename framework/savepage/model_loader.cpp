/*
 * Loads the game's models in two passes and tells the manager when both are done. Each step runs
 * as a routine of the manager and is awaited before the next starts; the first failure is reported
 * and ends the work, so LoadCompleted is not reached. The progress figure is shared and starts
 * from 0 in a new engine run.
 */
#include "framework/savepage/model_loader.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "framework/savepage/data_manager_core.h"
#include "framework/singleton/model_base.h"
#include "framework/singleton/type_name.h"

namespace framework {

// The figure belongs to one engine run (tests make a fresh runtime per case).
float& ModelLoader::progress() {
    static float value = 0.0f;
    static uint64_t runtimeId = 0;
    engine::Runtime* runtime = engine::Runtime::Current();
    uint64_t id = runtime != nullptr ? runtime->Id() : 0;
    if (id != runtimeId) {
        runtimeId = id;
        value = 0.0f;
    }
    return value;
}

int32_t ModelLoader::Progress() {
    // Rounding in the added steps can pass 100, hence the cap; the cast drops the fraction, so
    // 62.5 shows as 62.
    return static_cast<int32_t>(std::min(progress(), 100.0f));
}

float ModelLoader::RawProgress() {
    return progress();
}

engine::Routine ModelLoader::LoadAllDatas(DataManagerCore& manager) {
    std::vector<IModelBase*> models = manager.GetModels();
    const int32_t n = static_cast<int32_t>(models.size());
    // Each pass is worth 50: four models give 12.5 a step, so 50 after loading and 100 after
    // parsing. Without models loading completes at once and the figure does not move.
    const float step = n > 0 ? 50.0f / static_cast<float>(n) : 0.0f;
    // A model that fails leaves the game without its data: loading stops there, unfinished.
    auto failed = [&manager](const engine::RoutineHandle& handle, IModelBase& model) {
        if (!handle.Failed()) {
            return false;
        }
        manager.ModelLoadFailed(detail::SimpleTypeName(typeid(model)) + ": " + handle.Error());
        return true;
    };
    for (IModelBase* model : models) {
        engine::RoutineHandle handle = manager.StartRoutine(model->loadDataFile());
        co_await handle;
        if (failed(handle, *model)) {
            co_return;
        }
        progress() += step;
    }
    // A separate pass, so that no model parses before all have loaded.
    for (int32_t i = 0; i < n; ++i) {
        engine::Log::Info("LoadAllDatas {0}, {1}", i, n);
        engine::RoutineHandle handle = manager.StartRoutine(models[i]->parseData());
        co_await handle;
        if (failed(handle, *models[i])) {
            co_return;
        }
        progress() += step;
    }
    manager.LoadCompleted();
}

}  // namespace framework
