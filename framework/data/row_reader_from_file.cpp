/*
 * Each getter reads from the table's shared stream until m_bMarked is set, then answers a fixed
 * value. Columns must be asked for in layout order and with their stored widths, or every later
 * read is shifted.
 */
#include "framework/data/row_reader_from_file.h"

#include <fmt/format.h>

#include "framework/data/data_file_error.h"

namespace framework {

int32_t RowReaderFromFile::getInt() {
    return m_bMarked ? -1 : m_reader.ReadInt32();
}

std::vector<int32_t> RowReaderFromFile::getIntArray(int32_t num) {
    // Checked before the cast, which would turn a negative count into a huge size.
    if (num < 0) {
        throw DataFileError(fmt::format("Negative column count {} in row {}", num, m_currentRow));
    }
    std::vector<int32_t> values(static_cast<size_t>(num), -1);
    if (!m_bMarked) {
        for (auto& value : values) {
            value = m_reader.ReadInt32();
        }
    }
    return values;
}

int64_t RowReaderFromFile::getLong() {
    return m_bMarked ? -1 : m_reader.ReadInt64();
}
float RowReaderFromFile::getFloat() {
    return m_bMarked ? -1.0f : m_reader.ReadSingle();
}
double RowReaderFromFile::getDouble() {
    return m_bMarked ? -1.0 : m_reader.ReadDouble();
}

std::optional<std::string> RowReaderFromFile::getString() {
    if (m_bMarked) {
        return std::nullopt;
    }
    return m_reader.ReadString16();
}

int16_t RowReaderFromFile::getShort() {
    return m_bMarked ? int16_t{-1} : m_reader.ReadInt16();
}
// Widened to 32 bits so that -1 for a finished row differs from the byte 255.
int32_t RowReaderFromFile::getByte() {
    return m_bMarked ? -1 : m_reader.ReadByte();
}

}  // namespace framework
