#pragma once
// A model's answer to a view that asks whether an action may happen now: allowed, or refused with
// the text key of the reason the view shows (empty where there is nothing to tell the player).
// The view asks and shows the answer; the model's own operation decides again and pays.

#include <string>
#include <utility>

namespace game {

class CheckResult {
public:
    static CheckResult Allowed() { return CheckResult(true, {}); }
    static CheckResult Refused(std::string reasonKey = {}) {
        return CheckResult(false, std::move(reasonKey));
    }

    bool IsAllowed() const { return m_allowed; }
    explicit operator bool() const { return m_allowed; }
    // The reason's text key; empty when allowed or when no reason is shown.
    const std::string& ReasonKey() const { return m_reasonKey; }
    bool RefusedFor(const std::string& reasonKey) const { return !m_allowed && m_reasonKey == reasonKey; }

private:
    CheckResult(bool allowed, std::string reasonKey)
        : m_allowed(allowed), m_reasonKey(std::move(reasonKey)) {}

    bool m_allowed;
    std::string m_reasonKey;
};

}  // namespace game
