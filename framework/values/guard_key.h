#pragma once
// Keys that hide a guarded number's bits in memory. Every guarded number draws its own key when
// it is built, so two equal values never share a stored pattern and a memory scan for a known
// amount finds nothing.

#include <cstdint>

namespace framework::detail {

// A non-zero key for the object at `owner`, mixed `rounds` times (at least once).
uint64_t MakeGuardKey(const void* owner, int32_t rounds);

}  // namespace framework::detail
