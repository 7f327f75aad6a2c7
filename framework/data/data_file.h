#pragma once
// The reader of one packaged table ("Data/<name>"): a row count (signed 32-bit) followed by the
// rows back to back, little-endian, no header or padding. A subclass reads each row's columns in
// its layout through readRow. Opening is lazy: the first Length, gotoRow or Seek loads the bytes.
// Sequential reading only moves forward; rewind starts again at row 0.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/binary_reader.h"
#include "framework/data/row_reader_from_file.h"
#include "framework/save/memory_stream.h"

namespace framework {

class DataFile {
public:
    // Gives the raw bytes of a resource path, or none when there is no such resource.
    using Loader = std::function<std::optional<std::vector<uint8_t>>(const std::string& path)>;

    // Reads through the engine's resources.
    explicit DataFile(std::string fname);
    DataFile(std::string fname, Loader loader);
    virtual ~DataFile() = default;
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Opens the table (loading its bytes anew) and starts at row 0. Raises DataFileError when
    // the resource is missing, or its row count is negative or more than its bytes could hold
    // (every row takes at least a byte); the table then stays unopened.
    virtual void prepare();
    // Reads one row's columns through reader and keeps what the table needs.
    virtual void readRow(RowReader& reader, bool isTrueRead) = 0;
    virtual void LoadData() { prepare(); }
    virtual void ParseData() {}

    bool prepareReader();
    void rewind() { prepare(); }
    int32_t Length();
    bool IsOpened() const { return m_currentRow >= 0; }
    int32_t CurrentRow() const { return m_currentRow; }
    const std::string& FileName() const { return m_fileName; }

    // Reads the rows not yet read up to idx: those before idx with isTrueRead false, then one
    // more with true. Nothing happens when idx is at or beyond the row count.
    void gotoRow(int32_t idx);
    // For a table whose rows all have rowSize bytes: raises DataFileError (opening the table
    // first) unless its rows fit its bytes.
    void RequireRowSize(int32_t rowSize);
    // Enters a table whose rows all have rowSize bytes at rowIndex; none for a row outside it.
    std::unique_ptr<RowReaderFromFile> Seek(int32_t rowIndex, int32_t rowSize);

protected:
    std::string m_fileName;
    int32_t m_rowCount = 0;
    int32_t m_currentRow = -1;
    std::unique_ptr<MemoryStream> m_memStream;
    std::optional<BinaryReader> m_reader;

private:
    Loader m_loader;
};

}  // namespace framework
