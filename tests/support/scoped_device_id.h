#pragma once
// Gives the process-wide device id a value for a scope and then the one it held before, so a
// test's device never shows in the pages or requests of the next.

#include <string>

#include "framework/util/util.h"

namespace testing_support {

class ScopedDeviceId {
public:
    explicit ScopedDeviceId(std::string id = "unknown") : m_old(framework::Util::GetUniqueID()) {
        framework::Util::SetUUID(std::move(id));
    }
    ~ScopedDeviceId() { framework::Util::SetUUID(m_old); }
    ScopedDeviceId(const ScopedDeviceId&) = delete;
    ScopedDeviceId& operator=(const ScopedDeviceId&) = delete;

private:
    std::string m_old;
};

}  // namespace testing_support
