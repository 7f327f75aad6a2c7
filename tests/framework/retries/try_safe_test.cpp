#include "framework/retries/try_safe.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "tests/support/expected_errors.h"

namespace {

using framework::TrySafe;

TEST(TrySafe, RetriesUntilSuccessOrFiveRunsAndLogsEachError) {
    testing_support::ExpectedErrors expected{"TrySafe: run"};
    struct Case {
        int failures;
        bool result;
        int runs;
    };
    for (Case c : {Case{0, true, 1}, Case{3, true, 4}, Case{5, false, 5}, Case{100, false, 5}}) {
        SCOPED_TRACE(c.failures);
        engine::LogCapture capture;
        int runs = 0;
        int handled = 0;
        bool ok = TrySafe::Try(
            [&] {
                if (++runs <= c.failures) {
                    throw std::runtime_error("not yet");
                }
            },
            [&](const std::exception& e) {
                EXPECT_STREQ(e.what(), "not yet");
                ++handled;
            });
        EXPECT_EQ(ok, c.result);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(handled, std::min(c.failures, 5));
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), static_cast<size_t>(handled));
    }
    // No handler, and an error that is not a std::exception.
    EXPECT_FALSE(TrySafe::Try([] { throw 42; }));
}

}  // namespace
