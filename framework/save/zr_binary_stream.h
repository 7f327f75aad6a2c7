#pragma once
// A small reader and writer of little-endian numbers over a stream, remembering the format version
// it was made with. Unlike the record reads, a read at the end of the stream does not fail: the
// bytes that are missing read as 0.

#include <cstdint>

#include "framework/save/memory_stream.h"

namespace framework {

class ZrBinaryStream {
public:
    ZrBinaryStream(MemoryStream& stream, int32_t localVersion)
        : m_stream(stream), m_localVersion(localVersion) {}

    int32_t LocalVersion() const { return m_localVersion; }

    void Write(int32_t val);
    void Write(int64_t val);
    void Write(float val);
    void Write(double val);

    int32_t ReadInt32();
    int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();

private:
    MemoryStream& m_stream;
    int32_t m_localVersion;
};

}  // namespace framework
