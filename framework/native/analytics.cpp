/*
 * Writes each analytics call to the engine log as one line and keeps nothing between calls.
 */
#include "framework/native/analytics.h"

#include "engine/core/log.h"

namespace framework {

void Analytics::SetUserId(const std::string& id) {
    engine::Log::Info("Analytics: user id {}", id);
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    engine::Log::Info("Analytics: user property {} = {}", name, value);
}

void Analytics::LogEvent(const std::string& name, const Parameters& parameters) {
    // Each pair brings its own leading space: level=3 appends " level=3", and an event without
    // parameters logs its bare name.
    std::string text;
    for (const auto& [key, value] : parameters) {
        text += fmt::format(" {}={}", key, value);
    }
    engine::Log::Info("Analytics: event {}{}", name, text);
}

}  // namespace framework
