// The table packer over any layout and source: the text before the first NUL byte is the
// layout, the rest the tab-separated source. A fault is a PackError naming where it is; a
// source that packs starts with a row count that is not negative.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "data/packer/layout.h"
#include "data/packer/pack_error.h"
#include "data/packer/table_packer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    if (split == std::string_view::npos) {
        return 0;
    }
    try {
        const packer::Layout layout = packer::ParseLayout(input.substr(0, split), "fuzz.layout");
        const std::vector<uint8_t> packed = packer::PackTable(layout, input.substr(split + 1), "fuzz.tsv");
        int32_t rows = -1;
        if (packed.size() < sizeof rows) {
            __builtin_trap();
        }
        std::memcpy(&rows, packed.data(), sizeof rows);
        if (rows < 0) {
            __builtin_trap();
        }
    } catch (const packer::PackError&) {
    }
    return 0;
}
