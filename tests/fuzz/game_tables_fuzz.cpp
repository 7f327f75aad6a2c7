// The packaged tables through every reader the game has for one: the first byte picks the
// reader, the rest are the table's bytes. A table a reader cannot read raises the table error
// (or is logged and left without rows by the readers that go on); nothing else may come out.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/data/data_file_error.h"
#include "tests/support/game_table_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto& readers = testing_support::GameTableReaders();
    const testing_support::GameTableReader& reader = readers[data[0] % readers.size()];
    const std::vector<uint8_t> table(data + 1, data + size);
    try {
        reader.read(table);
    } catch (const framework::DataFileError&) {
        if (!reader.raises) {
            __builtin_trap();  // this reader promises to log and go on
        }
    }
    return 0;
}
