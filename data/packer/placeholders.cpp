/*
 * Walks a text pattern once from left to right, checking its braces and collecting the argument
 * numbers. ScanPlaceholders stops at the first fault and returns it with its byte offset. Numbers
 * found before a fault stay in the result, so a caller has to look at the fault first.
 */
#include "data/packer/placeholders.h"

namespace packer {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

PlaceholderScan ScanPlaceholders(std::string_view pattern) {
    PlaceholderScan scan;
    auto fail = [&scan](size_t at, std::string fault) {
        scan.fault = std::move(fault);
        scan.faultOffset = at;
        return scan;
    };
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '}') {
            // A doubled brace is a literal: "{{0}}" goes through both pair checks and yields no
            // argument number.
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                i += 2;
                continue;
            }
            return fail(i, "a lone '}' (write '}}' for a brace)");
        }
        if (c != '{') {
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            i += 2;
            continue;
        }
        // Keeps the offset of the brace, so that faults such as a missing end point at the
        // placeholder's start.
        size_t open = i++;
        if (i >= pattern.size() || !IsDigit(pattern[i])) {
            return fail(open, "a placeholder must start with an argument number (write '{{' for a brace)");
        }
        int index = 0;
        while (i < pattern.size() && IsDigit(pattern[i])) {
            index = index * 10 + (pattern[i] - '0');
            // Tested at each digit, so index can't overflow however long the run is: "100" fails
            // at its third digit, while 99 passes.
            if (index > 99) {
                return fail(open, "argument number too large");
            }
            ++i;
        }
        while (i < pattern.size() && pattern[i] == ' ') {
            ++i;
        }
        if (i < pattern.size() && pattern[i] == ',') {
            ++i;
            while (i < pattern.size() && pattern[i] == ' ') {
                ++i;
            }
            if (i < pattern.size() && pattern[i] == '-') {
                ++i;
            }
            if (i >= pattern.size() || !IsDigit(pattern[i])) {
                return fail(open, "an alignment must be a number");
            }
            while (i < pattern.size() && IsDigit(pattern[i])) {
                ++i;
            }
            while (i < pattern.size() && pattern[i] == ' ') {
                ++i;
            }
        }
        if (i < pattern.size() && pattern[i] == ':') {
            // The specifier runs to the first '}', so doubling doesn't escape a brace here: in
            // "{0:a}}" the second one is a lone brace.
            while (i < pattern.size() && pattern[i] != '}') {
                if (pattern[i] == '{') {
                    return fail(i, "a '{' inside a format specifier");
                }
                ++i;
            }
        }
        if (i >= pattern.size() || pattern[i] != '}') {
            return fail(open, "an unclosed placeholder");
        }
        ++i;
        // The numbers form a set, so a repeated one counts once and their order in the text
        // doesn't matter.
        scan.indices.insert(index);
    }
    return scan;
}

}  // namespace packer
