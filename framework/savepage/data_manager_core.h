#pragma once
// The data manager: the one scene object that owns the save page at run time. At start it reads
// the page from the first source that loads (with the server check-in), drives the model loader,
// sets the models up for a first play when there was no save, and from then on saves the page
// every 20 s of real time, when the game pauses, when the app quits and when asked. The game
// derives its own manager from DataManagerBase<T>, which supplies the page layouts, the models and
// the hooks below.
//
// Loading never mixes two saves or writes a new game over a stored page: every record returns to
// its initial state before a source is read; a source whose primary record does not load fails
// like any other; a stored page that nothing could read is kept aside before a new game starts.
// Waits on the server are bounded; on time-out the failure path runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "framework/json/zr_json.h"
#include "framework/savepage/cloud_save_result.h"
#include "framework/savepage/data_stream_helper.h"
#include "framework/savepage/page.h"

namespace framework {

class IModelBase;

enum class LoadResult : int32_t { Failed = 0, Succeed = 1, NeedReload = 2 };

class DataManagerCore : public engine::Behaviour {
public:
    static constexpr float AutoSaveInterval = 20.0f;
    static constexpr float CloudLoadHold = 60.0f;
    // How long the load waits for the server's check-in before it takes the failure path.
    static constexpr float CheckInTimeout = 30.0f;

    // The live data manager (none until the first one wakes).
    static DataManagerCore* Current();

    bool IsLoadCompleted() const { return m_isLoadCompleted; }
    // Why loading stopped, when a model could not load (the loading screen shows it); none
    // otherwise.
    const std::optional<std::string>& LoadFailure() const { return m_loadFailure; }
    bool IsApplyingCloudLoad() const { return m_isApplyingCloudLoad; }
    bool IsInBackground() const { return m_bIsInBackground; }

    bool HasSaveData() const { return DataStreamHelper::HasSaveData(); }
    // Saves now. Without force nothing happens before loading has completed; nothing at all
    // within 60 s of a cloud load's start, nor once its page has been stored (until the restart
    // that reads it). True when a page was built and stored.
    bool SaveData(bool force);
    double TimeSpendAfterLastSaveData() const;

    // A forced save, then the stored page bytes; none when anything fails.
    std::optional<std::vector<uint8_t>> GetSavedData();
    // Starts loading the cloud copy (applied at the next start); false when the cloud cannot be
    // used.
    bool CloudLoad(std::function<void(CloudSaveResult)> handler);
    // Saves locally and uploads the page; false when the cloud cannot be used or no page can be
    // built.
    bool CloudSave(std::function<void(CloudSaveResult)> handler);

    // The page bytes of the live records in the current format; none (reported once a run) when
    // they cannot be built.
    std::optional<std::vector<uint8_t>> MakeSaveData();

    // The reply of a check-in: 1 when it brought the server's page (now stored), -1 without a
    // reply (the app then quits), else the reply's result.
    static int32_t handleCheckinResponse(const ZrJson* resp);

    // The game's answers.
    virtual std::optional<Page> GetFileFormat(int32_t version) = 0;
    virtual std::vector<IModelBase*> GetModels() = 0;
    virtual void MakeStatusAsFirstPlay() = 0;
    virtual void SetupModelAsFirstPlay() = 0;
    virtual void StartInitialize() = 0;
    virtual int32_t SaveDataGlobalVersion() = 0;
    virtual void BeforeSave() = 0;
    virtual void SaveDataLoadFinished(int32_t formatVersion) = 0;
    // Marks loading complete; the autosave clock restarts. An override calls this one.
    virtual void LoadCompleted();
    // A model could not load: start-up stops with the error reported and the game data notice
    // that quits. Loading never completes, so nothing is saved and the stored page stays as it is.
    void ModelLoadFailed(const std::string& error);
    // The text key of that notice.
    static constexpr const char* GameDataErrorKey = "GameDataError";

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The start-up load: every source in order, with check-in and at most one reload.
    engine::Routine LoadData();

private:
    struct CheckInOutcome;

    engine::Routine LoadSource(MemoryStream& stream, bool needCheckin, LoadResult& result);
    engine::Routine RunCheckIn(bool hasSaveFile, std::shared_ptr<CheckInOutcome> outcome);
    engine::Routine WaitForModels(bool isFirstPlay);
    void AfterLoad(bool isFirstPlay);
    // Every record of the current layout back to its initial state.
    void ResetRecords();
    void KeepStoredPageAside();
    void ReportBuildFailure(const std::string& error);

    bool m_isLoadCompleted = false;
    bool m_isApplyingCloudLoad = false;
    bool m_cloudPageStored = false;
    double cloudLoadTryTime = 0.0;
    double m_lastSavedTime = 0.0;
    bool m_bIsInBackground = false;
    bool m_bSentErrorLog = false;
    bool m_keptAside = false;
    std::optional<std::string> m_loadFailure;
    bool m_isInstance = false;
};

}  // namespace framework
