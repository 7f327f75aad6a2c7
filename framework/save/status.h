#pragma once
// The base of every saved record, and the typed read and write operations records use.
//
// A record is written as: signature (unsigned 32-bit), format version (signed 32-bit), then its
// fields in a fixed order, little-endian, with no padding, length or end marker. A field added
// in a later version is always written, and read only when the saved version is above the last
// version without it.
//
// Every read fails with SaveDataError when the stream ends before the value does, so a cut-short
// record never yields made-up values. `buffer` is the record's scratch array (at least 8 bytes).
//
// A record that overrides Load(stream) or Save(stream) hides the helpers of the same name; add
// `using Status::Load; using Status::Save;` to the record's class to call them unqualified.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/save/memory_stream.h"
#include "framework/values/sec_value.h"

namespace framework {

class Status {
public:
    // The scratch array size a record's Load uses.
    static constexpr size_t BufferSize = 10;

    virtual ~Status() = default;

    // Gives every field its default; called once when the record's instance is made.
    virtual void Initialize() = 0;
    // Reads the record from the stream's position; true when read, SaveDataError otherwise.
    virtual bool Load(MemoryStream& stream) = 0;
    // Sets the record's version to its current format and writes it at the stream's position.
    virtual void Save(MemoryStream& stream) = 0;
    // Returns the record's state to its defaults.
    virtual void Reset() = 0;

    static void Load(MemoryStream& stream, SecValueDouble& var, std::span<uint8_t> buffer);
    static void Load(MemoryStream& stream, SecValueFloat& var, std::span<uint8_t> buffer);
    static void Load(MemoryStream& stream, SecValueInt32& var, std::span<uint8_t> buffer);
    static void Load(MemoryStream& stream, SecValueInt64& var, std::span<uint8_t> buffer);
    static int32_t LoadInt(MemoryStream& stream, std::span<uint8_t> buffer);
    static int64_t LoadLong(MemoryStream& stream, std::span<uint8_t> buffer);
    static float LoadFloat(MemoryStream& stream, std::span<uint8_t> buffer);
    // A signed 32-bit byte count, then that many bytes of UTF-8 (invalid bytes become U+FFFD).
    static std::string LoadString(MemoryStream& stream, std::span<uint8_t> buffer);

    static void Save(MemoryStream& stream, double var);
    static void Save(MemoryStream& stream, const SecValueDouble& var);
    static void Save(MemoryStream& stream, float var);
    static void Save(MemoryStream& stream, const SecValueFloat& var);
    static void Save(MemoryStream& stream, int32_t var);
    static void Save(MemoryStream& stream, const SecValueInt32& var);
    static void Save(MemoryStream& stream, int64_t var);
    static void Save(MemoryStream& stream, const SecValueInt64& var);
    static void Save(MemoryStream& stream, std::string_view value);

protected:
    // Reads the signature; a different value logs and raises
    // "Incompatible SaveData. Wrong Signature {0}" with the value read.
    void CheckSignature(MemoryStream& stream, uint32_t Signature, std::span<uint8_t> buff);
    static uint32_t LoadSignature(MemoryStream& stream, std::span<uint8_t> buffer);
    static void SaveSignature(MemoryStream& stream, uint32_t val);
};

}  // namespace framework
