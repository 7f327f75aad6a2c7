#include "framework/save/memory_stream.h"

#include <algorithm>
#include <cstring>

namespace framework {

size_t MemoryStream::Read(std::span<uint8_t> dst) {
    size_t count = std::min(dst.size(), Remaining());
    if (count > 0) {
        std::memcpy(dst.data(), m_bytes.data() + m_position, count);
    }
    m_position += count;
    return count;
}

void MemoryStream::Write(std::span<const uint8_t> src) {
    if (src.empty()) {
        return;
    }
    if (m_position + src.size() > m_bytes.size()) {
        m_bytes.resize(m_position + src.size());
    }
    std::memcpy(m_bytes.data() + m_position, src.data(), src.size());
    m_position += src.size();
}

}  // namespace framework
