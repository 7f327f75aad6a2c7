#include "tests/support/unexpected_error_listener.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace testing_support {

namespace {

class UnexpectedErrorListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& /*test*/) override {
        // What was logged between tests (a suite's set-up, a worker finishing late) is no test's.
        for (const std::string& line : engine::Log::TakeUncapturedErrors()) {
            std::fprintf(stderr, "error logged outside any test: %s\n", line.c_str());
        }
    }
    void OnTestEnd(const ::testing::TestInfo& /*test*/) override {
        for (const std::string& line : engine::Log::TakeUncapturedErrors()) {
            ADD_FAILURE() << "an error was logged that the test did not expect (capture the log where "
                             "one is expected): "
                          << line;
        }
    }
};

}  // namespace

void InstallUnexpectedErrorListener() {
    engine::Log::KeepUncapturedErrors(true);
    // Appended after the result printer: GoogleTest tells the test's end to the listeners in the
    // reverse order, so a failure added here is printed with the test.
    ::testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedErrorListener);
}

}  // namespace testing_support
