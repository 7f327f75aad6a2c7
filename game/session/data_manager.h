#pragma once
// The game's data manager: which records make up the save page of each format version and in
// which order, which table-backed models load at start, and what happens at start, on a first
// play, before a save and after loading. Every page is written as format version 6; pages of
// versions 0 to 6 are read.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/savepage/data_manager_base.h"

namespace game {

class DataManager : public framework::DataManagerBase<DataManager> {
public:
    static constexpr int32_t FormatVersion = 6;

    std::optional<framework::Page> GetFileFormat(int32_t version) override;
    std::vector<framework::IModelBase*> GetModels() override;
    void MakeStatusAsFirstPlay() override {}
    void SetupModelAsFirstPlay() override;
    void StartInitialize() override;
    int32_t SaveDataGlobalVersion() override { return FormatVersion; }
    void BeforeSave() override {}
    void SaveDataLoadFinished(int32_t /*formatVersion*/) override {}
    void LoadCompleted() override { DataManagerBase::LoadCompleted(); }

    // The page of a format version for the live records; none outside 0..6.
    static std::optional<framework::Page> FileFormat(int32_t version);
};

}  // namespace game
