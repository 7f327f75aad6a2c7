#pragma once
// A small stand-in page for the data manager's tests: a primary record (a number, a text and an
// optional filler), two other records and a manager whose format 0 holds the primary and one
// record, format 1 all three, with scripted models.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "framework/savepage/data_manager_base.h"
#include "framework/singleton/model_base.h"
#include "framework/singleton/status_holder.h"

namespace savepage_test {

using framework::MemoryStream;

class FakePrimary : public framework::StatusHolder<FakePrimary> {
public:
    static constexpr uint32_t Signature = 0x11110001u;
    void Initialize() override {
        value = 0;
        name.clear();
        filler = 0;
    }
    bool Load(MemoryStream& stream) override {
        std::array<uint8_t, BufferSize> buffer{};
        CheckSignature(stream, Signature, buffer);
        Status::Load(stream, LocalVersion, buffer);
        value = LoadInt(stream, buffer);
        name = LoadString(stream, buffer);
        return true;
    }
    void Save(MemoryStream& stream) override {
        SaveSignature(stream, Signature);
        Status::Save(stream, int32_t{0});
        Status::Save(stream, value);
        Status::Save(stream, std::string_view(name + std::string(filler, 'x')));
    }
    void Reset() override {}

    int32_t value = 0;
    std::string name;
    size_t filler = 0;
};

template <uint32_t Sig>
class FakeRecord : public framework::StatusHolder<FakeRecord<Sig>> {
public:
    static constexpr uint32_t Signature = Sig;
    void Initialize() override { amount = 0; }
    bool Load(MemoryStream& stream) override {
        std::array<uint8_t, framework::Status::BufferSize> buffer{};
        this->CheckSignature(stream, Signature, buffer);
        framework::Status::Load(stream, this->LocalVersion, buffer);
        amount = framework::Status::LoadLong(stream, buffer);
        return true;
    }
    void Save(MemoryStream& stream) override {
        framework::Status::SaveSignature(stream, Signature);
        framework::Status::Save(stream, int32_t{0});
        framework::Status::Save(stream, amount);
    }
    void Reset() override {}

    int64_t amount = 0;
};

using FakeSlave = FakeRecord<0x22220002u>;
using FakeLate = FakeRecord<0x33330003u>;

class FakeModel : public framework::IModelBase {
public:
    explicit FakeModel(std::vector<int32_t>& seen) : m_seen(seen) {}
    engine::Routine loadDataFile() override;
    engine::Routine parseData() override;

private:
    std::vector<int32_t>& m_seen;
};

class TestManager : public framework::DataManagerBase<TestManager> {
public:
    static constexpr int32_t Version = 1;

    static framework::Page FullPage() {
        return {&FakePrimary::Instance(), {&FakeLate::Instance(), &FakeSlave::Instance()}};
    }

    std::optional<framework::Page> GetFileFormat(int32_t version) override {
        if (version == 0) {
            return framework::Page{&FakePrimary::Instance(), {&FakeSlave::Instance()}};
        }
        if (version == 1) {
            return FullPage();
        }
        return std::nullopt;
    }
    std::vector<framework::IModelBase*> GetModels() override { return models; }
    void MakeStatusAsFirstPlay() override {}
    void SetupModelAsFirstPlay() override { ++firstPlays; }
    void StartInitialize() override {}
    int32_t SaveDataGlobalVersion() override { return Version; }
    void BeforeSave() override { ++saves; }
    void SaveDataLoadFinished(int32_t formatVersion) override { loadedVersion = formatVersion; }

    static inline std::vector<framework::IModelBase*> models;
    int firstPlays = 0;
    int saves = 0;
    int32_t loadedVersion = -1;
};

}  // namespace savepage_test
