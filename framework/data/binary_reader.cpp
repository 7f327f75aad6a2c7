/*
 * Decodes little-endian numbers and length-prefixed UTF-8 texts from a stream, one after another.
 * The number readers share the Read template, and ReadString16 takes its length through ReadInt16.
 * Data that ends too early raises DataFileError with the offset.
 */
#include "framework/data/binary_reader.h"

#include <fmt/format.h>
#include <utf8.h>

#include <array>
#include <span>

#include "framework/data/data_file_error.h"
#include "framework/save/little_endian.h"

namespace framework {

template <typename T>
T BinaryReader::Read() {
    std::array<uint8_t, sizeof(T)> bytes;
    // Taken before the read moves the position, so the error names where the value began.
    size_t start = m_stream->Position();
    if (m_stream->Read(bytes) != sizeof(T)) {
        throw DataFileError(fmt::format("Unexpected end of data: {} bytes wanted at offset {} of {}",
                                        sizeof(T), start, m_stream->Length()));
    }
    return little_endian::Decode<T>(bytes);
}

int32_t BinaryReader::ReadInt32() {
    return Read<int32_t>();
}
int64_t BinaryReader::ReadInt64() {
    return Read<int64_t>();
}
float BinaryReader::ReadSingle() {
    return Read<float>();
}
double BinaryReader::ReadDouble() {
    return Read<double>();
}
int16_t BinaryReader::ReadInt16() {
    return Read<int16_t>();
}
uint8_t BinaryReader::ReadByte() {
    return Read<uint8_t>();
}

std::string BinaryReader::ReadString16() {
    int16_t count = ReadInt16();
    if (count < 0) {
        // The count's two bytes are already consumed, so stepping back 2 points at the count
        // itself.
        throw DataFileError(
            fmt::format("Negative text length {} at offset {}", count, m_stream->Position() - 2));
    }
    // A text cut off by the end of the data is a broken table, not a shorter text.
    if (static_cast<size_t>(count) > m_stream->Remaining()) {
        throw DataFileError(fmt::format("Unexpected end of data: text of {} bytes at offset {} of {}", count,
                                        m_stream->Position(), m_stream->Length()));
    }
    // The length was checked against the remaining bytes, so the read below can fill the whole
    // text.
    std::string text(static_cast<size_t>(count), '\0');
    m_stream->Read(std::span<uint8_t>(reinterpret_cast<uint8_t*>(text.data()), text.size()));
    if (!utf8::is_valid(text.begin(), text.end())) {
        // Bad sequences become U+FFFD, three bytes in UTF-8, so the result can be longer than
        // count.
        return utf8::replace_invalid(text);
    }
    return text;
}

}  // namespace framework
