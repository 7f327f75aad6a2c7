/*
 * Loads a table's bytes, checks the row count at their head, then gives out rows either in
 * sequence through gotoRow or by computed offset through Seek. m_currentRow doubles as the open
 * flag: it stays negative until prepare succeeds, and Length, gotoRow, RequireRowSize and Seek
 * call prepare when they find it so. Both ways of reading move the same stream, so a Seek also
 * changes where gotoRow goes on.
 */
#include "framework/data/data_file.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/resources.h"
#include "framework/data/data_file_error.h"

namespace framework {

DataFile::DataFile(std::string fname)
    : DataFile(std::move(fname), [](const std::string& path) { return engine::Resources::Load(path); }) {}

DataFile::DataFile(std::string fname, Loader loader)
    : m_fileName(std::move(fname)), m_loader(std::move(loader)) {}

void DataFile::prepare() {
    prepareReader();
    m_currentRow = 0;
}

bool DataFile::prepareReader() {
    // Cleared before anything can throw, so a failed reload leaves the table unopened instead of
    // half replaced.
    m_currentRow = -1;
    m_rowCount = 0;
    m_reader.reset();
    // Row readers given out by an earlier Seek point into this stream and must not be used after a
    // reload.
    m_memStream.reset();
    std::optional<std::vector<uint8_t>> bytes = m_loader ? m_loader(m_fileName) : std::nullopt;
    if (!bytes) {
        throw DataFileError(fmt::format("Data file not found: {}", m_fileName));
    }
    auto stream = std::make_unique<MemoryStream>(std::move(*bytes));
    BinaryReader reader(*stream);
    int32_t rowCount = 0;
    try {
        rowCount = reader.ReadInt32();
    } catch (const DataFileError& error) {
        throw DataFileError(fmt::format("{}: no row count ({})", m_fileName, error.what()));
    }
    if (rowCount < 0) {
        throw DataFileError(fmt::format("{}: negative row count {}", m_fileName, rowCount));
    }
    // Every row takes at least one byte: a count beyond the bytes is a corrupt table, and taking
    // it at its word would have readers size their rows for it.
    if (static_cast<size_t>(rowCount) > stream->Remaining()) {
        throw DataFileError(
            fmt::format("{}: {} rows cannot fit in {} bytes", m_fileName, rowCount, stream->Remaining()));
    }
    // The members are filled only once every check has passed. m_reader must be built on the
    // stream now owned by m_memStream, as it keeps just a pointer to it.
    m_memStream = std::move(stream);
    m_reader.emplace(*m_memStream);
    m_rowCount = rowCount;
    return true;
}

int32_t DataFile::Length() {
    if (!IsOpened()) {
        prepare();
    }
    return m_rowCount;
}

void DataFile::gotoRow(int32_t idx) {
    if (!IsOpened()) {
        prepare();
    }
    if (idx >= m_rowCount) {
        return;
    }
    try {
        // Skipped rows still go through readRow, because only reading their columns moves the
        // stream to the next row; readRow must therefore consume the whole row even when
        // isTrueRead is false. From row 0, gotoRow(2) reads rows 0 and 1 with false and row 2 with
        // true, and leaves m_currentRow at 3.
        while (m_currentRow < idx) {
            RowReaderFromFile reader(m_currentRow, *m_reader);
            readRow(reader, false);
            ++m_currentRow;
        }
        RowReaderFromFile reader(m_currentRow, *m_reader);
        readRow(reader, true);
        ++m_currentRow;
    } catch (const DataFileError& error) {
        throw DataFileError(fmt::format("{} row {}: {}", m_fileName, m_currentRow, error.what()));
    }
}

void DataFile::RequireRowSize(int32_t rowSize) {
    if (!IsOpened()) {
        prepare();
    }
    // Multiplied in 64 bits, where two 32-bit factors cannot overflow. The 4 bytes of the row
    // count are not row data: 3 rows of 8 bytes need 24, which a 28-byte table just holds.
    const uint64_t needed = static_cast<uint64_t>(m_rowCount) * static_cast<uint64_t>(std::max(rowSize, 0));
    const uint64_t held = m_memStream->Length() - 4;
    if (needed > held) {
        throw DataFileError(fmt::format("{}: {} rows of {} bytes cannot fit in {} bytes", m_fileName,
                                        m_rowCount, rowSize, held));
    }
}

std::unique_ptr<RowReaderFromFile> DataFile::Seek(int32_t rowIndex, int32_t rowSize) {
    if (rowIndex < 0) {
        return nullptr;
    }
    if (!IsOpened()) {
        prepare();
    }
    if (rowIndex >= m_rowCount) {
        return nullptr;
    }
    // Rows begin after the 4-byte count, so row 2 of a table with 12-byte rows starts at 4 + 2 *
    // 12 = 28.
    m_memStream->SetPosition(4 + static_cast<size_t>(rowIndex) * static_cast<size_t>(rowSize));
    m_currentRow = rowIndex;
    return std::make_unique<RowReaderFromFile>(rowIndex, BinaryReader(*m_memStream));
}

}  // namespace framework
