#pragma once
// SavedRecord<T>: the shared Load and Save of a saved record type T. T gives its `Signature`, its
// `CurrentVersion`, its Initialize and one template `Transfer(io, version)` that reads or writes
// its fields in order (see record_io.h). T may hide `BeforeLoad()` and `AfterLoad(version)` to
// clear collections before reading and rebuild derived state after.

#include <cstdint>

#include "framework/save/memory_stream.h"
#include "framework/singleton/status_holder.h"
#include "game/core/record_io.h"

namespace game {

template <typename T>
class SavedRecord : public framework::StatusHolder<T> {
public:
    bool Load(framework::MemoryStream& stream) override {
        record_io::Reader reader(stream);
        this->CheckSignature(stream, T::Signature, reader.Buffer());
        framework::Status::Load(stream, this->LocalVersion, reader.Buffer());
        const int32_t version = this->LocalVersion.Value();
        T& self = static_cast<T&>(*this);
        self.BeforeLoad();
        self.Transfer(reader, version);
        self.AfterLoad(version);
        return true;
    }

    void Save(framework::MemoryStream& stream) override {
        this->LocalVersion.SetValue(T::CurrentVersion);
        SaveAsVersion(stream, T::CurrentVersion);
    }

    // Writes the record as a record of an older version held it (the fields of later versions
    // left out). Save writes the current version; this serves the readers of old saves.
    void SaveAsVersion(framework::MemoryStream& stream, int32_t version) {
        framework::Status::SaveSignature(stream, T::Signature);
        framework::Status::Save(stream, version);
        record_io::Writer writer(stream);
        static_cast<T&>(*this).Transfer(writer, version);
    }

    void Reset() override {}

    void BeforeLoad() {}
    void AfterLoad(int32_t /*version*/) {}
};

}  // namespace game
