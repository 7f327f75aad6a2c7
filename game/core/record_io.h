#pragma once
// The two directions of a saved record's fields. A record writes its fields once, in a template
// `Transfer(io, version)`, and runs it with a Reader to load or a Writer to save, so the order of
// the two can never drift apart. A field added in a later version is gated by `version` on both
// sides: loading an old record skips it, saving as that old version leaves it out.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/save/memory_stream.h"
#include "framework/save/save_data_error.h"
#include "framework/save/status.h"
#include "framework/values/sec_value.h"

namespace game::record_io {

class Reader {
public:
    static constexpr bool Loading = true;

    explicit Reader(framework::MemoryStream& stream) : m_stream(stream) {}

    void I32(framework::SecValueInt32& value) { framework::Status::Load(m_stream, value, m_buffer); }
    void I64(framework::SecValueInt64& value) { framework::Status::Load(m_stream, value, m_buffer); }
    void F32(framework::SecValueFloat& value) { framework::Status::Load(m_stream, value, m_buffer); }
    void F64(framework::SecValueDouble& value) { framework::Status::Load(m_stream, value, m_buffer); }
    void Int(int32_t& value) { value = framework::Status::LoadInt(m_stream, m_buffer); }
    void Long(int64_t& value) { value = framework::Status::LoadLong(m_stream, m_buffer); }
    void Float(float& value) { value = framework::Status::LoadFloat(m_stream, m_buffer); }
    void Text(std::string& value) { value = framework::Status::LoadString(m_stream, m_buffer); }

    // Reads a count of entries of at least entryBytes bytes each. A negative count, or one the rest
    // of the stream cannot hold, fails as saved data that cannot be read.
    int32_t Count(int32_t /*written*/, size_t entryBytes, const char* what) {
        const int32_t count = framework::Status::LoadInt(m_stream, m_buffer);
        if (count < 0 || static_cast<size_t>(count) * entryBytes > m_stream.Remaining()) {
            std::string text = fmt::format("Incompatible SaveData. {} count {} with {} bytes left", what,
                                           count, m_stream.Remaining());
            engine::Log::Error(text);
            throw framework::SaveDataError(text);
        }
        return count;
    }

    framework::MemoryStream& Stream() { return m_stream; }
    std::span<uint8_t> Buffer() { return m_buffer; }

private:
    framework::MemoryStream& m_stream;
    std::array<uint8_t, framework::Status::BufferSize> m_buffer{};
};

class Writer {
public:
    static constexpr bool Loading = false;

    explicit Writer(framework::MemoryStream& stream) : m_stream(stream) {}

    void I32(const framework::SecValueInt32& value) { framework::Status::Save(m_stream, value); }
    void I64(const framework::SecValueInt64& value) { framework::Status::Save(m_stream, value); }
    void F32(const framework::SecValueFloat& value) { framework::Status::Save(m_stream, value); }
    void F64(const framework::SecValueDouble& value) { framework::Status::Save(m_stream, value); }
    void Int(int32_t value) { framework::Status::Save(m_stream, value); }
    void Long(int64_t value) { framework::Status::Save(m_stream, value); }
    void Float(float value) { framework::Status::Save(m_stream, value); }
    void Text(const std::string& value) { framework::Status::Save(m_stream, std::string_view(value)); }

    int32_t Count(int32_t written, size_t /*entryBytes*/, const char* /*what*/) {
        framework::Status::Save(m_stream, written);
        return written;
    }

    framework::MemoryStream& Stream() { return m_stream; }

private:
    framework::MemoryStream& m_stream;
};

}  // namespace game::record_io
