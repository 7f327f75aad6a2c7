#pragma once
// The engine log: info, warning and error lines. Lines go to standard error through spdlog and,
// while a LogCapture is alive, into that capture too, so tests can read what was logged. A test
// that expects an error declares it by capturing the log while it happens.

#include <fmt/format.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // Lines below this level are not printed (they still reach captures). Tests keep the
    // console quiet with LogLevel::Error.
    static void SetConsoleLevel(LogLevel level);

    // Once kept, each error line logged while no LogCapture is alive is also held until taken:
    // the test programs fail the running test on one (a test that expects an error captures it).
    static void KeepUncapturedErrors(bool keep);
    static std::vector<std::string> TakeUncapturedErrors();
};

// Records every line logged while it lives (on any thread). Captures nest: each sees every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // True when some line of the level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    friend class Log;
    void Add(LogLevel level, std::string_view text);

    mutable std::mutex m_mutex;
    std::vector<LogLine> m_lines;
};

}  // namespace engine
