#pragma once
// Reads the columns of one table row in the order of the table's row layout.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace framework {

class RowReader {
public:
    virtual ~RowReader() = default;

    virtual int32_t getInt() = 0;
    virtual std::vector<int32_t> getIntArray(int32_t num) = 0;
    virtual int64_t getLong() = 0;
    virtual float getFloat() = 0;
    virtual double getDouble() = 0;
    // None only after the row was finished.
    virtual std::optional<std::string> getString() = 0;
    virtual int16_t getShort() = 0;
    // An unsigned byte, 0..255.
    virtual int32_t getByte() = 0;
};

}  // namespace framework
