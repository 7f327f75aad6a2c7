#pragma once
// The byte layout of a save page (little-endian):
//   0     4   L, the primary record's length (signed 32-bit)
//   4     4   V, the page's format version (signed 32-bit)
//   8     L   the primary record as its Save writes it
//   8+L       zeros up to byte 4096
//   4096      the other records back to back, each as its Save writes it
// The primary record has room for 4088 bytes; a longer one is refused rather than let spill into
// the other records.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "framework/save/memory_stream.h"
#include "framework/savepage/page.h"

namespace framework {

class SavePage {
public:
    static constexpr int32_t SlaveOffset = 4096;
    static constexpr int32_t HeaderSize = 8;
    static constexpr int32_t MaxPrimarySize = SlaveOffset - HeaderSize;

    struct Header {
        int32_t PrimaryLength = 0;
        int32_t FormatVersion = 0;
    };

    // The page bytes of these records written as format version `version`, or the reason they
    // could not be built.
    static std::variant<std::vector<uint8_t>, std::string> Build(const Page& page, int32_t version);

    // Reads L and V from the stream's start; bytes missing at the end read as 0.
    static Header ReadHeader(MemoryStream& stream);
    // The L bytes of the primary record, or SaveDataError when L is negative, above 4088 or runs
    // past the stream.
    static MemoryStream PrimaryBytes(MemoryStream& stream, const Header& header);
    // Loads each slave record in order from byte 4096; false at the first that does not load.
    // Errors of the records pass through.
    static bool LoadSlaves(MemoryStream& stream, const Page& page);
};

}  // namespace framework
