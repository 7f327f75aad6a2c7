#pragma once
// PerRun<T>(): a value of T that belongs to the current engine run. A new Runtime (tests make
// many) finds it value-initialised again, as the objects it may point to are gone. Main thread.

#include <cstdint>

#include "engine/runtime/runtime.h"

namespace engine {

template <typename T>
T& PerRun() {
    static uint64_t run = 0;
    static T value{};
    const Runtime* runtime = Runtime::Current();
    const uint64_t id = runtime != nullptr ? runtime->Id() : 0;
    if (run != id) {
        run = id;
        value = T{};
    }
    return value;
}

}  // namespace engine
