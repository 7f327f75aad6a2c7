#pragma once
// Declares the errors a test expects the log to take while this lives: each error line must hold
// one of the texts given, and at least one must come (unless they may come). Errors declared so do not fail
// the test (see unexpected_error_listener.h); any other error logged meanwhile does, here.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace testing_support {

class ExpectedErrors {
public:
    ExpectedErrors(std::initializer_list<std::string> texts) : m_texts(texts) {}
    // Errors that come or not as what earlier tests left behind has it (a text table loaded or
    // not): none need come.
    struct MayCome {};
    ExpectedErrors(MayCome, std::initializer_list<std::string> texts) : m_texts(texts), m_mustCome(false) {}
    ~ExpectedErrors() {
        bool any = false;
        for (const engine::LogLine& line : m_capture.Lines()) {
            if (line.level != engine::LogLevel::Error) {
                continue;
            }
            any = true;
            const bool declared = std::any_of(m_texts.begin(), m_texts.end(), [&](const std::string& text) {
                return line.text.find(text) != std::string::npos;
            });
            EXPECT_TRUE(declared) << "an error was logged that the test did not expect: " << line.text;
        }
        EXPECT_TRUE(any || !m_mustCome) << "the error the test expects was not logged: " << m_texts.front();
    }
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;

    const engine::LogCapture& Capture() const { return m_capture; }

private:
    std::vector<std::string> m_texts;
    bool m_mustCome = true;
    engine::LogCapture m_capture;
};

}  // namespace testing_support
