/*
 * Clock, device id, range, digest and amount-text helpers. The device id is the only state kept
 * between calls: one function-local string that the getter, the setter and the check share. Both
 * amount overloads run the same template, so both widths group alike.
 */
#include "framework/util/util.h"

#include <chrono>
#include <ctime>

#include "engine/digest/digest.h"
#include "engine/text/format.h"

namespace framework {
namespace {

// Milliseconds from 0001-01-01 to the Unix epoch.
constexpr int64_t kEpochOffsetMs = 62'135'596'800'000;

std::string& DeviceId() {
    static std::string id = "unknown";
    return id;
}

template <typename Int>
std::string AmountText(Int amount) {
    std::string digits = engine::Format("{0}", amount);
    if (amount < 1000) {
        return digits;
    }
    const size_t count = digits.size();
    // Length of the leading group, 1 to 3: 1234567 has 7 digits, so one digit precedes the first
    // comma, giving 1,234,567. A remainder of 0 must become 3, or --group would wrap the unsigned
    // counter.
    size_t group = count % 3 == 0 ? 3 : count % 3;
    std::string text;
    text.reserve(count + count / 3);
    for (size_t i = 0; i < count; ++i) {
        text.push_back(digits[i]);
        if (i + 1 < count && --group == 0) {
            text.push_back(',');
            group = 3;
        }
    }
    return text;
}

}  // namespace

int64_t Util::GetTickCount() {
    using namespace std::chrono;
    int64_t unixMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(unixMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff counts seconds east of UTC, so UTC+2 adds 7,200,000 ms; the result jumps when the
    // zone or daylight saving changes.
    return unixMs + static_cast<int64_t>(local.tm_gmtoff) * 1000 + kEpochOffsetMs;
}

const std::string& Util::GetUniqueID() {
    return DeviceId();
}

void Util::SetUUID(std::string uuid) {
    DeviceId() = std::move(uuid);
}

bool Util::HasUniqueID() {
    return DeviceId() != "unknown";
}

std::vector<int32_t> Util::Range(int32_t from, int32_t to) {
    std::vector<int32_t> result;
    for (int64_t value = from; value < to; ++value) {
        result.push_back(static_cast<int32_t>(value));
    }
    return result;
}

std::string Util::MD5(std::string_view strToEncrypt) {
    return engine::Digest::MD5Hex(strToEncrypt);
}

std::string Util::ToAmountString(int32_t amount) {
    return AmountText(amount);
}

std::string Util::ToAmountString(int64_t amount) {
    return AmountText(amount);
}

}  // namespace framework
