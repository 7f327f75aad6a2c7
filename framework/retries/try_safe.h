#pragma once
// TrySafe.Try: runs an action up to five times until it succeeds, with no delay between runs.
// Each error is given to the handler (when there is one) and logged as an error.

#include <exception>
#include <functional>

namespace framework {

class TrySafe {
public:
    static constexpr int kMaxRuns = 5;

    // True as soon as a run succeeds; false after five failed runs. An error that is not a
    // std::exception reaches the handler as a std::runtime_error.
    static bool Try(const std::function<void()>& task,
                    const std::function<void(const std::exception&)>& exceptionHandler = {});
};

}  // namespace framework
