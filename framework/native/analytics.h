#pragma once
// The analytics service: the user id, user properties and events. The desktop has no analytics
// service behind it: the default, until another is installed, writes each call to the log.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/hooks/port.h"

namespace framework {

class Analytics : public Port<Analytics> {
public:
    using Parameters = std::vector<std::pair<std::string, int64_t>>;

    // Desktop: each is logged.
    virtual void SetUserId(const std::string& id);
    virtual void SetUserProperty(const std::string& name, const std::string& value);
    virtual void LogEvent(const std::string& name, const Parameters& parameters);
};

}  // namespace framework
