/*
 * Walks a nickname one code point at a time, rejecting it at the first direction control and
 * otherwise requiring one code point that is not a space. An empty nickname therefore fails.
 */
#include "server/endpoints/nicknames.h"

#include <utf8.h>

#include <cstdint>

namespace server {
namespace {

bool IsSpace(uint32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool IsDirectionControl(uint32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

bool IsShownNickname(std::string_view nick) {
    // Must come before the loop, because utf8::next throws on malformed input.
    if (!utf8::is_valid(nick.begin(), nick.end())) {
        return false;
    }
    bool visible = false;
    for (auto it = nick.begin(); it != nick.end();) {
        uint32_t c = utf8::next(it, nick.end());
        if (IsDirectionControl(c)) {
            return false;
        }
        visible = visible || !IsSpace(c);
    }
    return visible;
}

}  // namespace server
