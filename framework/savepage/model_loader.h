#pragma once
// Loads the game's table-backed models at start, after the save page has been read: first every
// model reads its tables, then every model parses what it read, one routine at a time on the data
// manager's object. Progress climbs by 50/n percent per finished step (n models, 2n steps) and is
// shown by the loading screen. When all is done the data manager hears LoadCompleted; when a
// model's routine ends by an error it hears ModelLoadFailed instead and loading goes no further.

#include <cstdint>

#include "engine/routines/routine.h"

namespace framework {

class DataManagerCore;

class ModelLoader {
public:
    // The progress in whole percent, never above 100.
    static int32_t Progress();
    // The raw figure.
    static float RawProgress();

    static engine::Routine LoadAllDatas(DataManagerCore& manager);

private:
    static float& progress();
};

}  // namespace framework
