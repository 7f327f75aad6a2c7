/*
 * Runs the save page through a session: finds stored pages, checks in with the server, fills the
 * records from the first source that loads, has the models loaded, then saves at intervals and on
 * pause or quit. Awake starts LoadData, which tries sources through LoadSource and ends in
 * AfterLoad; the model loader later calls LoadCompleted, and that flag opens unforced saving.
 * Start-up steps are routines that wait for one another, while check-in and cloud answers arrive
 * through callbacks. SaveData and CloudLoad share flags that keep a downloaded page from being
 * overwritten.
 */
#include "framework/savepage/data_manager_core.h"

#include <exception>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/digest/digest.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "framework/report/webhook_reporter.h"
#include "framework/request/zr_request_parameters.h"
#include "framework/save/save_data_error.h"
#include "framework/savepage/model_loader.h"
#include "framework/savepage/save_page.h"
#include "framework/savepage/save_services.h"
#include "framework/text/text_manager.h"

namespace framework {
namespace {

// The live data manager of the current engine run.
engine::Ref<DataManagerCore>& LiveInstance() {
    static engine::Ref<DataManagerCore> instance;
    static uint64_t runtimeId = 0;
    engine::Runtime* runtime = engine::Runtime::Current();
    uint64_t id = runtime != nullptr ? runtime->Id() : 0;
    // A new runtime id drops the reference kept from the earlier run, so the first manager to wake
    // in the new run is not taken for a duplicate.
    if (id != runtimeId) {
        runtimeId = id;
        instance.Reset();
    }
    return instance;
}

double Now() {
    return engine::Time::RealtimeSinceStartup();
}

void ShowNetworkError() {
    SaveServices::ShowQuitNotice(TextManager::Get("NetworkError"));
}

}  // namespace

// Shared by RunCheckIn, its callbacks and the caller. The shared pointer keeps it alive for a
// callback that comes after the routine has ended, and abandoned tells that callback to do
// nothing.
struct DataManagerCore::CheckInOutcome {
    bool finished = false;
    bool succeeded = false;
    bool abandoned = false;
    int32_t reply = 0;
};

DataManagerCore* DataManagerCore::Current() {
    return LiveInstance().Get();
}

void DataManagerCore::Awake() {
    DataManagerCore* live = Current();
    // A duplicate leaves before m_isInstance is set, so its update, pause and quit handlers do
    // nothing and its SaveData returns false.
    if (live != nullptr && live != this) {
        engine::Destroy(this);
        return;
    }
    LiveInstance() = engine::Ref<DataManagerCore>(this);
    m_isInstance = true;
    gameObject()->DontDestroyOnLoad();
    StartInitialize();
    try {
        TextManager::LoadScript(1.0f);
    } catch (const std::exception& error) {
        engine::Log::Error("The text table could not be loaded: {}", error.what());
    }
    m_isLoadCompleted = false;
    StartRoutine(LoadData());
}

engine::Routine DataManagerCore::LoadData() {
    bool reloaded = false;
    std::vector<SaveSource> sources = DataStreamHelper::GetStreams();
    const bool hasSaveData = !sources.empty();
    if (DataStreamHelper::HasStoredText() && (sources.empty() || sources.front().Name != "preferences")) {
        // The stored page cannot be read: keep it before a check-in answer or a new game replaces it.
        KeepStoredPageAside();
    }

    if (sources.empty()) {
        auto outcome = std::make_shared<CheckInOutcome>();
        // hasSaveData stays false on this path, so LoadSource does not check in a second time for
        // the page just stored.
        co_await RunCheckIn(false, outcome);
        if (!outcome->succeeded) {
            // Without the server's word a device without a page cannot tell a new player from a
            // returning one; the player is told and the app ends.
            engine::Log::Error("The check-in of a device without a save page failed");
            ShowNetworkError();
            co_return;
        }
        if (outcome->reply == 1) {
            sources = DataStreamHelper::GetStreams();
        }
    }

    bool loaded = false;
    size_t index = 0;
    while (index < sources.size()) {
        LoadResult result = LoadResult::Failed;
        co_await LoadSource(sources[index].Stream, hasSaveData, result);
        if (result == LoadResult::Succeed) {
            loaded = true;
            break;
        }
        if (result == LoadResult::NeedReload) {
            // One reload is allowed, with the sources listed afresh from index 0. A second request
            // ends start-up with the notice instead of looping.
            if (reloaded) {
                ShowNetworkError();
                co_return;
            }
            reloaded = true;
            sources = DataStreamHelper::GetStreams();
            index = 0;
            continue;
        }
        engine::Log::Warning("The save page from the {} could not be loaded", sources[index].Name);
        ++index;
    }

    if (!loaded) {
        // The last source tried may have left records partly filled, so they are reset again
        // before a first play.
        ResetRecords();
        if (!sources.empty()) {
            KeepStoredPageAside();
        }
    }
    AfterLoad(!loaded);
}

// Fills the records from one source in the order header, layout, primary record, check-in, slave
// records, so a page the server replaces is dropped before its slaves are read. result refers to
// the caller's variable and stays Failed on each early exit except the reload.
engine::Routine DataManagerCore::LoadSource(MemoryStream& stream, bool needCheckin, LoadResult& result) {
    result = LoadResult::Failed;
    ResetRecords();

    std::optional<Page> page;
    SavePage::Header header;
    bool primaryLoaded = false;
    bool sourceFailed = false;
    try {
        header = SavePage::ReadHeader(stream);
        page = GetFileFormat(header.FormatVersion);
        if (!page) {
            throw SaveDataError("Incompatible SaveData. No page layout for format version " +
                                std::to_string(header.FormatVersion));
        }
        MemoryStream primary = SavePage::PrimaryBytes(stream, header);
        // Caught apart from the outer handler: a broken primary record must still reach the
        // check-in, where the server can send a page, while an unreadable header ends this source
        // at once.
        try {
            primaryLoaded = page->Primary->Load(primary);
        } catch (const std::exception& error) {
            engine::Log::Error("The primary record did not load: {}", error.what());
        }
    } catch (const std::exception& error) {
        engine::Log::Error("The save page cannot be read: {}", error.what());
        sourceFailed = true;
    }
    if (sourceFailed) {
        co_return;
    }

    // The count that came with a server page waits in the preferences until a primary record
    // loads. It is handed over before the check-in below and its key deleted, so it is applied
    // once; without a service it stays stored.
    if (primaryLoaded && engine::Preferences::HasKey(DataStreamHelper::ActionCountKey)) {
        if (ICheckInService* session = SaveServices::CheckIn()) {
            session->SetActionCount(engine::Preferences::GetInt(DataStreamHelper::ActionCountKey));
            engine::Preferences::DeleteKey(DataStreamHelper::ActionCountKey);
        }
    }

    if (needCheckin) {
        auto outcome = std::make_shared<CheckInOutcome>();
        // The server is told there is a save only if the primary record loaded. Any reply but 1,
        // like a time-out, leaves the local page to go on loading.
        co_await RunCheckIn(primaryLoaded, outcome);
        if (outcome->reply == 1) {
            result = LoadResult::NeedReload;
            co_return;
        }
    }

    if (!primaryLoaded) {
        co_return;
    }

    bool slavesLoaded = false;
    try {
        slavesLoaded = SavePage::LoadSlaves(stream, *page);
    } catch (const std::exception& error) {
        engine::Log::Error("A record of the save page did not load: {}", error.what());
    }
    if (!slavesLoaded) {
        co_return;
    }
    SaveDataLoadFinished(header.FormatVersion);
    result = LoadResult::Succeed;
}

// Waits until the second callback sets finished or the time is up; the caller sees a reply only if
// it came before that. Without a service the outcome is finished but not succeeded, with reply 0.
engine::Routine DataManagerCore::RunCheckIn(bool hasSaveFile, std::shared_ptr<CheckInOutcome> outcome) {
    ICheckInService* service = SaveServices::CheckIn();
    if (service == nullptr) {
        engine::Log::Error("No check-in service is installed");
        outcome->finished = true;
        co_return;
    }
    service->CheckIn(
        hasSaveFile,
        [outcome](std::shared_ptr<const ZrJson> reply) {
            if (!outcome->abandoned) {
                outcome->reply = handleCheckinResponse(reply.get());
            }
        },
        [outcome](bool succeeded) {
            if (!outcome->abandoned) {
                outcome->finished = true;
                outcome->succeeded = succeeded;
            }
        });
    // Counted in real time: asked at 12 s, the wait gives up at 42 s.
    const double deadline = Now() + CheckInTimeout;
    // A named wait: a temporary holding captures inside the co_await expression is not safe here.
    engine::WaitUntil answered{[outcome, deadline] { return outcome->finished || Now() >= deadline; }};
    co_await std::move(answered);
    if (!outcome->finished) {
        // From here a late answer is ignored, so it cannot store a server page while the game is
        // already going on without it.
        outcome->abandoned = true;
        engine::Log::Error("The check-in did not finish within {} s", CheckInTimeout);
    }
}

int32_t DataManagerCore::handleCheckinResponse(const ZrJson* resp) {
    if (resp == nullptr) {
        ShowNetworkError();
        return -1;
    }
    const int32_t result = resp->GetInt32("result");
    if (result != 1) {
        return result;
    }
    // Storing comes first, because a return of 1 makes the caller list the sources again. Bad
    // Base64 or a failed flush gives 0 and so no reload.
    if (!DataStreamHelper::SaveData(std::string_view(resp->GetString("bytes")))) {
        engine::Log::Error("The server's save page could not be stored");
        return 0;
    }
    if (resp->HasKey("action_count")) {
        // Kept in the preferences for now, because the page it came with has not been read yet;
        // LoadSource passes it on.
        engine::Preferences::SetInt(DataStreamHelper::ActionCountKey, resp->GetInt32("action_count"));
    }
    if (resp->HasKey("token")) {
        if (ICheckInService* session = SaveServices::CheckIn()) {
            session->SetToken(resp->GetString("token"));
        }
    }
    return 1;
}

// The two routines meet at m_isLoadCompleted: the loader ends by calling LoadCompleted, which sets
// it, and WaitForModels waits for it. After a model failure that wait does not end.
void DataManagerCore::AfterLoad(bool isFirstPlay) {
    StartRoutine(ModelLoader::LoadAllDatas(*this));
    StartRoutine(WaitForModels(isFirstPlay));
}

engine::Routine DataManagerCore::WaitForModels(bool isFirstPlay) {
    engine::WaitUntil loaded{[this] { return m_isLoadCompleted; }};
    co_await std::move(loaded);
    if (isFirstPlay) {
        SetupModelAsFirstPlay();
    }
    SaveServices::PrepareStartupViews();
}

void DataManagerCore::LoadCompleted() {
    m_isLoadCompleted = true;
    m_lastSavedTime = Now();
}

void DataManagerCore::ModelLoadFailed(const std::string& error) {
    m_loadFailure = error;
    engine::Log::Error("The game data could not be loaded, start-up stops: {}", error);
    std::string notice = error;
    // The lookup can throw, for instance when the text table did not load; the raw error is then
    // shown.
    try {
        notice = TextManager::Get(GameDataErrorKey);
    } catch (const std::exception& missing) {
        engine::Log::Error("{}", missing.what());
    }
    SaveServices::ShowQuitNotice(notice);
}

void DataManagerCore::ResetRecords() {
    std::optional<Page> page = GetFileFormat(SaveDataGlobalVersion());
    if (!page) {
        return;
    }
    if (page->Primary != nullptr) {
        page->Primary->Initialize();
    }
    for (Status* record : page->Slave) {
        record->Initialize();
    }
}

void DataManagerCore::KeepStoredPageAside() {
    if (m_keptAside) {
        return;
    }
    // Stays false when no copy was made, so a later call in the same run tries again.
    m_keptAside = DataStreamHelper::KeepAside().has_value();
}

// The guards come first, then BeforeSave gives the game its turn before the records are written.
// force passes only the loading guard, not the cloud hold.
bool DataManagerCore::SaveData(bool force) {
    if (!m_isInstance) {
        return false;
    }
    if (!force && !m_isLoadCompleted) {
        return false;
    }
    if (m_isApplyingCloudLoad) {
        // A downloaded page waits for the restart that reads it; the running game never writes
        // over it. A download still on its way holds saving for at most 60 s.
        if (m_cloudPageStored || Now() - cloudLoadTryTime < CloudLoadHold) {
            return false;
        }
        // Reached once the hold has run out: a download begun at 100 s refuses a save at 130 s but
        // not at 160 s. If its page is stored later, the callback sets the flag again.
        m_isApplyingCloudLoad = false;
    }
    BeforeSave();
    std::optional<std::vector<uint8_t>> bytes = MakeSaveData();
    if (!bytes) {
        return false;
    }
    const bool stored = DataStreamHelper::SaveData(std::span<const uint8_t>(*bytes));
    // Moved even when the store failed, so the autosave tries again after another interval and not
    // on the next fixed step.
    m_lastSavedTime = Now();
    return stored;
}

double DataManagerCore::TimeSpendAfterLastSaveData() const {
    return Now() - m_lastSavedTime;
}

std::optional<std::vector<uint8_t>> DataManagerCore::MakeSaveData() {
    const int32_t version = SaveDataGlobalVersion();
    std::optional<Page> page;
    try {
        page = GetFileFormat(version);
    } catch (const std::exception& error) {
        ReportBuildFailure(error.what());
        return std::nullopt;
    }
    // Build gives either the bytes or an error text. A version without a layout goes in as an
    // empty Page.
    std::variant<std::vector<uint8_t>, std::string> built = SavePage::Build(page.value_or(Page{}), version);
    if (std::string* error = std::get_if<std::string>(&built)) {
        ReportBuildFailure(*error);
        return std::nullopt;
    }
    return std::get<std::vector<uint8_t>>(std::move(built));
}

void DataManagerCore::ReportBuildFailure(const std::string& error) {
    engine::Log::Error("The save page could not be built: {}", error);
    if (!m_bSentErrorLog) {
        m_bSentErrorLog = true;
        Slack::PushLog(ZrRequestGetParameter::EscapeURL(error));
    }
}

std::optional<std::vector<uint8_t>> DataManagerCore::GetSavedData() {
    SaveData(true);
    if (!engine::Preferences::HasKey(DataStreamHelper::SaveDataKey)) {
        return std::nullopt;
    }
    return engine::Digest::Base64Decode(engine::Preferences::GetString(DataStreamHelper::SaveDataKey));
}

bool DataManagerCore::CloudLoad(std::function<void(CloudSaveResult)> handler) {
    ICloudSaveService* cloud = SaveServices::Cloud();
    if (cloud == nullptr || !cloud->CanUseCloud()) {
        return false;
    }
    // Set before the request, so that a callback that answers at once is not overwritten by these
    // lines.
    m_isApplyingCloudLoad = true;
    cloudLoadTryTime = Now();
    engine::Ref<DataManagerCore> self(this);
    cloud->LoadRequest([self, handler](CloudSaveResult result, std::vector<uint8_t> bytes) {
        bool stored = false;
        if (result == CloudSaveResult::LoadSuccess) {
            if (bytes.empty()) {
                // An empty copy would leave nothing to start from; the local page stays.
                engine::Log::Error("The cloud copy of the save page is empty and is not applied");
                result = CloudSaveResult::LoadFailed;
            } else {
                stored = DataStreamHelper::SaveData(std::span<const uint8_t>(bytes));
            }
        }
        // The answer can come after the manager is gone, so the reference is tested. A stored page
        // keeps saving held however much time passes; otherwise both flags clear and saving
        // resumes.
        if (self) {
            self->m_isApplyingCloudLoad = stored;
            self->m_cloudPageStored = stored;
        }
        if (handler) {
            handler(result);
        }
    });
    return true;
}

// handler is not called when the cloud cannot be used, but gets SaveFailed when no page can be
// built; both return false. After true, the upload's result comes through handler.
bool DataManagerCore::CloudSave(std::function<void(CloudSaveResult)> handler) {
    ICloudSaveService* cloud = SaveServices::Cloud();
    if (cloud == nullptr || !cloud->CanUseCloud()) {
        return false;
    }
    SaveData(false);
    std::optional<std::vector<uint8_t>> bytes = MakeSaveData();
    if (!bytes) {
        if (handler) {
            handler(CloudSaveResult::SaveFailed);
        }
        return false;
    }
    cloud->SaveRequest(std::move(*bytes), [handler](CloudSaveResult result) {
        if (handler) {
            handler(result);
        }
    });
    return true;
}

void DataManagerCore::FixedUpdate() {
    if (m_isInstance && m_isLoadCompleted && TimeSpendAfterLastSaveData() >= AutoSaveInterval) {
        SaveData(false);
    }
}

void DataManagerCore::OnApplicationPause(bool paused) {
    if (!m_isInstance) {
        return;
    }
    // The loading and cloud guards still apply, so a pause during loading writes nothing.
    if (paused) {
        SaveData(false);
    }
    m_bIsInBackground = paused;
}

void DataManagerCore::OnApplicationQuit() {
    if (m_isInstance && m_isLoadCompleted) {
        SaveData(false);
    }
}

}  // namespace framework
