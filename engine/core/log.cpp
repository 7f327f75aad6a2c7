/*
 * Sends each log line to the console and to every registered LogCapture. One shared state, guarded
 * by its mutex, holds the console logger, the list of live captures and the errors that no capture
 * saw. A LogCapture adds itself to that list when built and leaves it when destroyed; its own
 * mutex guards its lines. Write takes the shared mutex first and a capture's mutex second, and
 * code added here must keep that order.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    bool keepUncaptured = false;
    std::vector<std::string> uncaptured;
    std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_mt("herotown");
};

// Built on first use, so logging also works during the start-up of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    // Reached only by a value outside the enum, which then counts as an error.
    return spdlog::level::err;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The text is passed as an argument, not as the format, so braces in it print as they are.
    state.console->log(ToSpd(level), "{}", text);
    for (LogCapture* capture : state.captures) {
        capture->Add(level, text);
    }
    if (level == LogLevel::Error && state.captures.empty() && state.keepUncaptured) {
        state.uncaptured.emplace_back(text);
    }
}

// Turning this on or off also discards the errors held so far.
void Log::KeepUncapturedErrors(bool keep) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.keepUncaptured = keep;
    state.uncaptured.clear();
}

std::vector<std::string> Log::TakeUncapturedErrors() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return std::exchange(state.uncaptured, {});
}

void Log::SetConsoleLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.console->set_level(ToSpd(level));
}

LogCapture::LogCapture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
}

// Waits for the mutex Write holds, so no Add can be running on this capture once its address is
// off the list.
LogCapture::~LogCapture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, this);
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(m_mutex);
    m_lines.push_back({level, std::string(text)});
}

// Returns a copy, so the caller can walk it while other threads keep logging.
std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

// The match is a case-sensitive substring; an empty text matches any line of the level.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(m_mutex);
    return static_cast<size_t>(std::count_if(m_lines.begin(), m_lines.end(),
                                             [&](const LogLine& line) { return line.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

}  // namespace engine
