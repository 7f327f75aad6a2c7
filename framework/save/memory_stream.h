#pragma once
// A growable in-memory byte stream with one position for reading and writing: what saved records
// are written into and read back from, and what a packaged table is read through.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace framework {

class MemoryStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    // Copies up to dst.size() bytes from the position on and moves past them; gives how many
    // were copied (fewer at the end of the stream).
    size_t Read(std::span<uint8_t> dst);
    // Writes at the position, overwriting and extending as needed, and moves past the bytes.
    void Write(std::span<const uint8_t> src);

    size_t Position() const { return m_position; }
    // A position past the end is allowed; reading there gives nothing, writing fills the gap with 0.
    void SetPosition(size_t position) { m_position = position; }
    size_t Length() const { return m_bytes.size(); }
    size_t Remaining() const { return m_position < m_bytes.size() ? m_bytes.size() - m_position : 0; }

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
    size_t m_position = 0;
};

}  // namespace framework
