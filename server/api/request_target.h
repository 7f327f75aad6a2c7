#pragma once
// The parts of a request target: its path and its query's parameters, percent-decoded. A
// malformed escape is refused with BadRequest rather than passed on half-decoded.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

struct RequestTarget {
    std::string path;
    // In the order sent; a key may repeat (the router refuses that for its parameters).
    std::vector<std::pair<std::string, std::string>> query;
};

// "%XX" becomes its byte; with plusIsSpace, "+" becomes a space (as in a query).
std::string PercentDecode(std::string_view text, bool plusIsSpace);
// "/path?a=1&b=x%20y": empty pieces are skipped, a key without "=" has the value "".
RequestTarget ParseTarget(std::string_view target);

}  // namespace server
