#pragma once
// The row reader of a packaged table: reads columns from the table's bytes until the row is
// finished; after FinishRow every getter gives its empty value (-1, -1.0, none, or -1s) and
// reads nothing.

#include "framework/data/binary_reader.h"
#include "framework/data/row_reader.h"

namespace framework {

class RowReaderFromFile : public RowReader {
public:
    RowReaderFromFile(int32_t row, BinaryReader reader) : m_currentRow(row), m_reader(reader) {}

    int32_t Row() const { return m_currentRow; }
    void FinishRow() { m_bMarked = true; }

    int32_t getInt() override;
    std::vector<int32_t> getIntArray(int32_t num) override;
    int64_t getLong() override;
    float getFloat() override;
    double getDouble() override;
    std::optional<std::string> getString() override;
    int16_t getShort() override;
    int32_t getByte() override;

private:
    int32_t m_currentRow;
    bool m_bMarked = false;
    BinaryReader m_reader;
};

}  // namespace framework
