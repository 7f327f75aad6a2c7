/*
 * Turns a page's live records into one block of bytes and back. Build fills the block out of
 * order, because the length at byte 0 is known only once the primary record has been saved.
 * Reading relies on fixed offsets: ReadHeader yields the length that PrimaryBytes checks and cuts
 * out, while LoadSlaves starts at byte 4096 whatever that length is. Build reports failure as
 * text, PrimaryBytes by throwing.
 */
#include "framework/savepage/save_page.h"

#include <fmt/format.h>

#include <exception>

#include "framework/save/save_data_error.h"
#include "framework/save/zr_binary_stream.h"

namespace framework {

std::variant<std::vector<uint8_t>, std::string> SavePage::Build(const Page& page, int32_t version) {
    try {
        if (page.Primary == nullptr) {
            return fmt::format("No page layout for format version {}", version);
        }
        MemoryStream stream;
        ZrBinaryStream writer(stream, 0);
        stream.SetPosition(4);
        writer.Write(version);

        // The record is saved to a stream of its own so that its size is known before any of it
        // reaches the page: 4088 bytes end exactly at byte 4096, 4089 are refused.
        MemoryStream primary;
        page.Primary->Save(primary);
        if (primary.Length() > static_cast<size_t>(MaxPrimarySize)) {
            return fmt::format("The primary record of {} bytes does not fit the {} bytes of the page",
                               primary.Length(), MaxPrimarySize);
        }
        stream.SetPosition(HeaderSize);
        stream.Write(primary.Bytes());

        MemoryStream slaves;
        for (Status* record : page.Slave) {
            record->Save(slaves);
        }
        stream.SetPosition(SlaveOffset);
        stream.Write(slaves.Bytes());

        stream.SetPosition(0);
        writer.Write(static_cast<int32_t>(primary.Length()));
        return stream.Bytes();
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

SavePage::Header SavePage::ReadHeader(MemoryStream& stream) {
    stream.SetPosition(0);
    ZrBinaryStream reader(stream, 0);
    Header header;
    header.PrimaryLength = reader.ReadInt32();
    header.FormatVersion = reader.ReadInt32();
    return header;
}

MemoryStream SavePage::PrimaryBytes(MemoryStream& stream, const Header& header) {
    // This has to come before the cast to size_t below, which would turn a negative length into an
    // enormous allocation.
    if (header.PrimaryLength < 0 || header.PrimaryLength > MaxPrimarySize) {
        throw SaveDataError(
            fmt::format("Incompatible SaveData. Primary record length {}", header.PrimaryLength));
    }
    stream.SetPosition(HeaderSize);
    std::vector<uint8_t> bytes(static_cast<size_t>(header.PrimaryLength));
    if (stream.Read(bytes) != bytes.size()) {
        throw SaveDataError(
            fmt::format("Incompatible SaveData. The page ends inside its primary record of {} bytes",
                        header.PrimaryLength));
    }
    return MemoryStream(std::move(bytes));
}

bool SavePage::LoadSlaves(MemoryStream& stream, const Page& page) {
    stream.SetPosition(SlaveOffset);
    for (Status* record : page.Slave) {
        // No lengths are stored between these records, so each Load must consume exactly what its
        // Save wrote, or the next record starts at the wrong byte.
        if (!record->Load(stream)) {
            return false;
        }
    }
    return true;
}

}  // namespace framework
