#pragma once
// Sets or unsets one environment variable for a scope and gives back what it held before (its
// value, or its absence), so a test never leaves the process environment changed for the next.

#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace testing_support {

class ScopedEnv {
public:
    // value nullopt unsets the variable for the scope.
    ScopedEnv(std::string name, const std::optional<std::string>& value) : m_name(std::move(name)) {
        if (const char* old = ::getenv(m_name.c_str())) {
            m_old = old;
        }
        Set(value);
    }
    ~ScopedEnv() { Restore(); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    // Changes the value inside the scope; the end of the scope still gives back the old one.
    void Set(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(m_name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(m_name.c_str());
        }
    }

    // Gives back the value from before the scope now.
    void Restore() const { Set(m_old); }

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

// The time zone (TZ) for a scope; the C library reads it again on each change.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& zone) : m_zone("TZ", zone) { ::tzset(); }
    ~ScopedTimeZone() {
        m_zone.Restore();
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    void Set(const std::string& zone) const {
        m_zone.Set(zone);
        ::tzset();
    }

private:
    ScopedEnv m_zone;
};

}  // namespace testing_support
