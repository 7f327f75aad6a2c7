// The log's error lines that no capture heard: the test programs fail a test on them.
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Log, AnErrorNoCaptureHeardIsHeldUntilTakenAndACapturedOneIsNot) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    ASSERT_TRUE(engine::Log::TakeUncapturedErrors().empty());
    {
        engine::LogCapture capture;
        engine::Log::Error("expected {}", 1);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "expected 1"));
    }
    engine::Log::Warning("a warning is no error");
    EXPECT_TRUE(engine::Log::TakeUncapturedErrors().empty());

    engine::Log::Error("nobody heard {}", 2);
    EXPECT_EQ(engine::Log::TakeUncapturedErrors(), std::vector<std::string>{"nobody heard 2"});
    EXPECT_TRUE(engine::Log::TakeUncapturedErrors().empty());
}

}  // namespace
