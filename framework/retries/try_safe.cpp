#include "framework/retries/try_safe.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace framework {
namespace {

void Report(const std::exception& error, int run, const std::function<void(const std::exception&)>& handler) {
    engine::Log::Error("TrySafe: run {} of {} failed: {}", run, TrySafe::kMaxRuns, error.what());
    if (handler) {
        handler(error);
    }
}

}  // namespace

bool TrySafe::Try(const std::function<void()>& task,
                  const std::function<void(const std::exception&)>& exceptionHandler) {
    for (int run = 1; run <= kMaxRuns; ++run) {
        try {
            task();
            return true;
        } catch (const std::exception& error) {
            Report(error, run, exceptionHandler);
        } catch (...) {
            Report(std::runtime_error("unknown error"), run, exceptionHandler);
        }
    }
    return false;
}

}  // namespace framework
