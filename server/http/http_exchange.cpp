/*
 * Finds a request header by walking the fields in their stored order.
 */
#include "server/http/http_exchange.h"

#include <algorithm>
#include <cctype>

namespace server {

std::string HttpExchange::Header(std::string_view name) const {
    auto same = [name](const std::string& candidate) {
        return candidate.size() == name.size() &&
               std::equal(candidate.begin(), candidate.end(), name.begin(), [](char a, char b) {
                   // tolower is undefined for negative values, which a plain char above 127 can
                   // be, hence the casts.
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const auto& [key, value] : headers) {
        if (same(key)) {
            return value;
        }
    }
    return "";
}

}  // namespace server
