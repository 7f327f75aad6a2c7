#pragma once
// Reads little-endian columns from a stream. Reading past the end of the bytes raises
// DataFileError; nothing is ever made up.

#include <cstdint>
#include <string>

#include "framework/save/memory_stream.h"

namespace framework {

class BinaryReader {
public:
    explicit BinaryReader(MemoryStream& stream) : m_stream(&stream) {}

    int32_t ReadInt32();
    int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();
    int16_t ReadInt16();
    uint8_t ReadByte();
    // A signed 16-bit byte count, then that many bytes of UTF-8 (invalid bytes become U+FFFD).
    std::string ReadString16();

    MemoryStream& Stream() const { return *m_stream; }

private:
    template <typename T>
    T Read();

    MemoryStream* m_stream;
};

}  // namespace framework
