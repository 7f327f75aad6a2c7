/*
 * Turns the compiler's encoded type names into readable ones; the short form is cut from the full
 * one.
 */
#include "framework/singleton/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace framework::detail {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string SimpleTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    // The last "::" outside template arguments.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') {
            ++depth;
        } else if (full[i] == '>') {
            --depth;
        } else if (depth == 0 && full[i] == ':' && full[i + 1] == ':') {
            // For "a::B<c::D>" start becomes 3 and the "::" at depth 1 is passed over, giving
            // "B<c::D>".
            start = i + 2;
        }
    }
    return full.substr(start);
}

}  // namespace framework::detail
