#include "framework/save/status.h"

#include <fmt/format.h>
#include <utf8.h>

#include <array>

#include "engine/core/log.h"
#include "framework/save/little_endian.h"
#include "framework/save/save_data_error.h"

namespace framework {
namespace {

// Fills the first `width` bytes of the buffer from the stream, or raises when it ends early.
std::span<const uint8_t> ReadExact(MemoryStream& stream, std::span<uint8_t> buffer, size_t width) {
    if (buffer.size() < width) {
        throw SaveDataError(
            fmt::format("Scratch buffer of {} bytes is too small for {}", buffer.size(), width));
    }
    size_t got = stream.Read(buffer.first(width));
    if (got != width) {
        throw SaveDataError(fmt::format("Saved data ended early: {} of {} bytes at offset {}", got, width,
                                        stream.Position() - got));
    }
    return buffer.first(width);
}

template <typename T>
T ReadValue(MemoryStream& stream, std::span<uint8_t> buffer) {
    auto bytes = ReadExact(stream, buffer, sizeof(T));
    return little_endian::Decode<T>(bytes.first<sizeof(T)>());
}

template <typename T>
void WriteValue(MemoryStream& stream, T value) {
    std::array<uint8_t, sizeof(T)> bytes;
    little_endian::Encode<T>(value, bytes);
    stream.Write(bytes);
}

}  // namespace

void Status::Load(MemoryStream& stream, SecValueDouble& var, std::span<uint8_t> buffer) {
    var.SetValue(ReadValue<double>(stream, buffer));
}
void Status::Load(MemoryStream& stream, SecValueFloat& var, std::span<uint8_t> buffer) {
    var.SetValue(ReadValue<float>(stream, buffer));
}
void Status::Load(MemoryStream& stream, SecValueInt32& var, std::span<uint8_t> buffer) {
    var.SetValue(ReadValue<int32_t>(stream, buffer));
}
void Status::Load(MemoryStream& stream, SecValueInt64& var, std::span<uint8_t> buffer) {
    var.SetValue(ReadValue<int64_t>(stream, buffer));
}

int32_t Status::LoadInt(MemoryStream& stream, std::span<uint8_t> buffer) {
    return ReadValue<int32_t>(stream, buffer);
}
int64_t Status::LoadLong(MemoryStream& stream, std::span<uint8_t> buffer) {
    return ReadValue<int64_t>(stream, buffer);
}
float Status::LoadFloat(MemoryStream& stream, std::span<uint8_t> buffer) {
    return ReadValue<float>(stream, buffer);
}

std::string Status::LoadString(MemoryStream& stream, std::span<uint8_t> buffer) {
    int32_t count = ReadValue<int32_t>(stream, buffer);
    if (count < 0) {
        throw SaveDataError(fmt::format("Saved text has a negative length {}", count));
    }
    if (static_cast<size_t>(count) > stream.Remaining()) {
        throw SaveDataError(fmt::format("Saved text of {} bytes runs past the end ({} bytes left)", count,
                                        stream.Remaining()));
    }
    std::string text(static_cast<size_t>(count), '\0');
    stream.Read(std::span<uint8_t>(reinterpret_cast<uint8_t*>(text.data()), text.size()));
    if (!utf8::is_valid(text.begin(), text.end())) {
        return utf8::replace_invalid(text);
    }
    return text;
}

void Status::Save(MemoryStream& stream, double var) {
    WriteValue(stream, var);
}
void Status::Save(MemoryStream& stream, const SecValueDouble& var) {
    WriteValue(stream, var.Value());
}
void Status::Save(MemoryStream& stream, float var) {
    WriteValue(stream, var);
}
void Status::Save(MemoryStream& stream, const SecValueFloat& var) {
    WriteValue(stream, var.Value());
}
void Status::Save(MemoryStream& stream, int32_t var) {
    WriteValue(stream, var);
}
void Status::Save(MemoryStream& stream, const SecValueInt32& var) {
    WriteValue(stream, var.Value());
}
void Status::Save(MemoryStream& stream, int64_t var) {
    WriteValue(stream, var);
}
void Status::Save(MemoryStream& stream, const SecValueInt64& var) {
    WriteValue(stream, var.Value());
}

void Status::Save(MemoryStream& stream, std::string_view value) {
    WriteValue(stream, static_cast<int32_t>(value.size()));
    stream.Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(value.data()), value.size()));
}

void Status::CheckSignature(MemoryStream& stream, uint32_t Signature, std::span<uint8_t> buff) {
    uint32_t read = LoadSignature(stream, buff);
    if (read != Signature) {
        std::string message = fmt::format("Incompatible SaveData. Wrong Signature {0}", read);
        engine::Log::Error(message);
        throw SaveDataError(message);
    }
}

uint32_t Status::LoadSignature(MemoryStream& stream, std::span<uint8_t> buffer) {
    return ReadValue<uint32_t>(stream, buffer);
}

void Status::SaveSignature(MemoryStream& stream, uint32_t val) {
    WriteValue(stream, val);
}

}  // namespace framework
