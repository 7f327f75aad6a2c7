/*
 * Turns integers and floating-point numbers into little-endian bytes of the wrapped stream and
 * back. The public overloads only pick the type, which sets the byte count in the two templates,
 * so reads must follow the order and types of the writes.
 */
#include "framework/save/zr_binary_stream.h"

#include <array>

#include "framework/save/little_endian.h"

namespace framework {
namespace {

template <typename T>
void WriteValue(MemoryStream& stream, T value) {
    std::array<uint8_t, sizeof(T)> bytes;
    little_endian::Encode<T>(value, bytes);
    stream.Write(bytes);
}

template <typename T>
T ReadValue(MemoryStream& stream) {
    std::array<uint8_t, sizeof(T)> bytes{};  // fresh and zeroed: missing bytes read as 0
    // The result is not checked: an int32 with the single byte 05 left gives 5.
    stream.Read(bytes);
    return little_endian::Decode<T>(bytes);
}

}  // namespace

void ZrBinaryStream::Write(int32_t val) {
    WriteValue(m_stream, val);
}
void ZrBinaryStream::Write(int64_t val) {
    WriteValue(m_stream, val);
}
void ZrBinaryStream::Write(float val) {
    WriteValue(m_stream, val);
}
void ZrBinaryStream::Write(double val) {
    WriteValue(m_stream, val);
}

int32_t ZrBinaryStream::ReadInt32() {
    return ReadValue<int32_t>(m_stream);
}
int64_t ZrBinaryStream::ReadInt64() {
    return ReadValue<int64_t>(m_stream);
}
float ZrBinaryStream::ReadSingle() {
    return ReadValue<float>(m_stream);
}
double ZrBinaryStream::ReadDouble() {
    return ReadValue<double>(m_stream);
}

}  // namespace framework
