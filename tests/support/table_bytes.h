#pragma once
// Builds the bytes of a packaged table by hand: a row count, then columns appended in order.

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace testsupport {

class TableBytes {
public:
    explicit TableBytes(int32_t rowCount) { Int(rowCount); }

    TableBytes& Int(int32_t v) { return Raw(&v, 4); }
    TableBytes& Long(int64_t v) { return Raw(&v, 8); }
    TableBytes& Float(float v) { return Raw(&v, 4); }
    TableBytes& Double(double v) { return Raw(&v, 8); }
    TableBytes& Short(int16_t v) { return Raw(&v, 2); }
    TableBytes& Byte(uint8_t v) { return Raw(&v, 1); }
    TableBytes& Str(std::string_view text) {
        Short(static_cast<int16_t>(text.size()));
        return Raw(text.data(), text.size());
    }

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    // The machines we build on are little-endian, like the format.
    TableBytes& Raw(const void* data, size_t size) {
        size_t at = m_bytes.size();
        m_bytes.resize(at + size);
        if (size > 0) {
            std::memcpy(m_bytes.data() + at, data, size);
        }
        return *this;
    }
    std::vector<uint8_t> m_bytes;
};

}  // namespace testsupport
