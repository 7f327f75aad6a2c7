#pragma once
// Stands in for the analytics service while it lives and keeps every event logged to it.

#include <string>
#include <utility>
#include <vector>

#include "framework/hooks/hook_handle.h"
#include "framework/native/analytics.h"

namespace testing_support {

class RecordingAnalytics : public framework::Analytics {
public:
    RecordingAnalytics() : installed(Install(*this)) {}
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        events.emplace_back(name, parameters);
    }
    std::vector<std::pair<std::string, Parameters>> events;
    framework::HookHandle installed;
};

}  // namespace testing_support
