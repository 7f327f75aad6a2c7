/*
 * Compares a stored day number with the session clock's today. MarkToday writes the number,
 * IsNewer reads it, and Load and Save carry it through the status stream. Year, month and day are
 * packed in that order, so plain integer comparison follows the calendar: 20240307 is less than
 * 20240308.
 */
#include "framework/time/year_month_date_checker.h"

#include <array>

#include "engine/core/log.h"
#include "framework/save/status.h"
#include "framework/time/session_clock.h"

namespace framework {

bool YearMonthDateChecker::IsNewer() const {
    if (!checker) {
        return true;
    }
    const SessionClock* clock = SessionClock::Current();
    if (clock == nullptr) {
        return false;
    }
    std::optional<int32_t> today = clock->TodayNumber();
    return today.has_value() && checker->Value() < *today;
}

void YearMonthDateChecker::MarkToday() {
    const SessionClock* clock = SessionClock::Current();
    std::optional<int32_t> today = clock != nullptr ? clock->TodayNumber() : std::nullopt;
    if (!today) {
        engine::Log::Warning("Day marker not set: the server clock is not known");
        return;
    }
    if (!checker) {
        checker.emplace(*today);
    } else {
        checker->SetValue(*today);
    }
}

void YearMonthDateChecker::Load(MemoryStream& stream) {
    // After loading a value is present, so even a stored 0 needs a known clock before IsNewer can
    // be true.
    checker.emplace(0);
    std::array<uint8_t, Status::BufferSize> buffer{};
    Status::Load(stream, *checker, buffer);
}

void YearMonthDateChecker::Save(MemoryStream& stream) const {
    Status::Save(stream, checker ? checker->Value() : 0);
}

std::optional<int32_t> YearMonthDateChecker::Stored() const {
    return checker ? std::optional<int32_t>(checker->Value()) : std::nullopt;
}

}  // namespace framework
