#include <gtest/gtest.h>

#include <fstream>
#include <variant>

#include "engine/core/log.h"
#include "engine/digest/digest.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "framework/report/webhook_reporter.h"
#include "framework/save/zr_binary_stream.h"
#include "framework/savepage/data_stream_helper.h"
#include "framework/savepage/model_loader.h"
#include "framework/savepage/save_page.h"
#include "tests/framework/savepage/fake_page.h"
#include "tests/support/expected_errors.h"
#include "tests/support/save_test_env.h"

namespace savepage_test {
namespace {

using framework::DataStreamHelper;
using framework::SavePage;

std::vector<uint8_t> Build(const framework::Page& page, int32_t version) {
    auto built = SavePage::Build(page, version);
    EXPECT_TRUE(std::holds_alternative<std::vector<uint8_t>>(built));
    return std::get<std::vector<uint8_t>>(built);
}

// A page of the fake records holding these values.
std::vector<uint8_t> FakePageBytes(int32_t version, int32_t value, int64_t slave, int64_t late) {
    FakePrimary::Instance().value = value;
    FakePrimary::Instance().name = "hero";
    FakeSlave::Instance().amount = slave;
    FakeLate::Instance().amount = late;
    TestManager layouts;
    std::vector<uint8_t> bytes = Build(*layouts.GetFileFormat(version), version);
    FakePrimary::Instance().Initialize();
    FakeSlave::Instance().Initialize();
    FakeLate::Instance().Initialize();
    return bytes;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CountingReporter : public framework::WebhookReporter {
public:
    void Push(framework::SlackChannel, const std::string& message, const std::vector<std::string>&) override {
        messages.push_back(message);
    }
    std::vector<std::string> messages;
};

class DataManagerCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        TestManager::models.clear();
        FakePrimary::Instance().Initialize();
        FakeSlave::Instance().Initialize();
        FakeLate::Instance().Initialize();
    }

    TestManager* Start() {
        engine::GameObject* object = engine::GameObject::Create("DataManager");
        return object->AddComponent<TestManager>();
    }
    void Frames(int count, float delta = 0.02f) {
        for (int i = 0; i < count; ++i) {
            runtime.Tick(delta);
        }
    }
    std::filesystem::path Legacy() const { return env.folder.Path() / DataStreamHelper::LegacyFileName; }
    std::vector<std::filesystem::path> KeptFiles() const {
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(env.folder.Path())) {
            if (entry.path().filename().string().starts_with("SaveData-unreadable-")) {
                kept.push_back(entry.path());
            }
        }
        return kept;
    }

    testing_support::SaveTestEnv env;
    engine::Runtime runtime;
};

TEST_F(DataManagerCoreTest, PageHoldsThePrimaryAtEightZerosToTheSlavesAndTheSlavesBackToBack) {
    std::vector<uint8_t> bytes = FakePageBytes(1, 7, 5, 9);
    framework::MemoryStream stream(bytes);
    SavePage::Header header = SavePage::ReadHeader(stream);
    // signature, version, value, text "hero"
    EXPECT_EQ(header.PrimaryLength, 4 + 4 + 4 + 4 + 4);
    EXPECT_EQ(header.FormatVersion, 1);
    EXPECT_EQ(bytes[8], 0x01);
    EXPECT_EQ(bytes[11], 0x11);
    for (size_t i = 8 + header.PrimaryLength; i < 4096; ++i) {
        ASSERT_EQ(bytes[i], 0) << i;
    }
    // Two slave records of 16 bytes each, the late one first, nothing after them.
    ASSERT_EQ(bytes.size(), 4096u + 32u);
    EXPECT_EQ(bytes[4096], 0x03);
    EXPECT_EQ(bytes[4096 + 16], 0x02);
    EXPECT_EQ(bytes[4096 + 8], 9);
    EXPECT_EQ(bytes[4096 + 24], 5);
}

TEST_F(DataManagerCoreTest, APrimaryRecordTooLongForItsRoomIsRefusedAndReportedOnce) {
    testing_support::ExpectedErrors expected{"does not fit the"};
    CountingReporter reporter;
    framework::Slack::Install(&reporter);
    TestManager* manager = Start();
    Frames(3);
    ASSERT_TRUE(manager->IsLoadCompleted());
    ASSERT_TRUE(manager->SaveData(false));
    const std::string stored = engine::Preferences::GetString(DataStreamHelper::SaveDataKey);

    FakePrimary::Instance().filler = 5000;
    EXPECT_FALSE(manager->SaveData(false));
    EXPECT_FALSE(manager->SaveData(true));
    EXPECT_EQ(engine::Preferences::GetString(DataStreamHelper::SaveDataKey), stored);
    EXPECT_EQ(reporter.messages.size(), 1u);
    framework::Slack::Install(nullptr);
}

TEST_F(DataManagerCoreTest, ATamperedPreferencesPageFallsBackToTheLegacyFile) {
    DataStreamHelper::SaveData(std::span<const uint8_t>(FakePageBytes(1, 7, 5, 9)));
    WriteFile(Legacy(), FakePageBytes(0, 3, 4, 0));
    std::string text = engine::Preferences::GetString(DataStreamHelper::SaveDataKey);
    text[20] = text[20] == 'A' ? 'B' : 'A';
    engine::Preferences::SetString(DataStreamHelper::SaveDataKey, text);

    std::vector<framework::SaveSource> sources = DataStreamHelper::GetStreams();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].Name, "file");

    TestManager* manager = Start();
    Frames(3);
    EXPECT_EQ(FakePrimary::Instance().value, 3);
    EXPECT_EQ(FakeSlave::Instance().amount, 4);
    EXPECT_EQ(manager->loadedVersion, 0);
    EXPECT_EQ(manager->firstPlays, 0);
    // The unreadable text is kept before anything can write over it.
    ASSERT_EQ(KeptFiles().size(), 1u);
    EXPECT_TRUE(ReadFile(KeptFiles()[0]).starts_with(text));

    // A second start over the same page keeps no second copy.
    engine::Runtime restart;
    engine::GameObject::Create("DataManager")->AddComponent<TestManager>();
    restart.Tick(0.02f);
    EXPECT_EQ(KeptFiles().size(), 1u);
}

TEST_F(DataManagerCoreTest, ASourceWhosePrimaryRecordFailsCountsAsFailedAndTheNextIsRead) {
    testing_support::ExpectedErrors expected{"Wrong Signature"};
    std::vector<uint8_t> broken = FakePageBytes(1, 7, 5, 9);
    broken[8] = 0x99;  // the primary record's signature
    DataStreamHelper::SaveData(std::span<const uint8_t>(broken));
    WriteFile(Legacy(), FakePageBytes(0, 3, 4, 0));

    TestManager* manager = Start();
    Frames(3);
    EXPECT_EQ(FakePrimary::Instance().value, 3);
    EXPECT_EQ(FakeSlave::Instance().amount, 4);
    EXPECT_EQ(manager->loadedVersion, 0);
}

TEST_F(DataManagerCoreTest, EveryRecordStartsFromItsInitialStateForEachSource) {
    testing_support::ExpectedErrors expected{"Wrong Signature"};
    // The preferences page loads its primary and late records, then breaks in the last one.
    std::vector<uint8_t> broken = FakePageBytes(1, 7, 5, 9);
    broken[4096 + 16] = 0x77;
    DataStreamHelper::SaveData(std::span<const uint8_t>(broken));
    WriteFile(Legacy(), FakePageBytes(0, 3, 4, 0));

    Start();
    Frames(3);
    EXPECT_EQ(FakePrimary::Instance().value, 3);
    EXPECT_EQ(FakeLate::Instance().amount, 0) << "a record of the failed page leaked into the loaded one";
}

TEST_F(DataManagerCoreTest, AStoredPageNothingCanReadIsKeptAsideBeforeANewGame) {
    testing_support::ExpectedErrors expected{"Wrong Signature"};
    std::vector<uint8_t> broken = FakePageBytes(1, 7, 5, 9);
    broken[4096] = 0x55;
    DataStreamHelper::SaveData(std::span<const uint8_t>(broken));
    const std::string stored = engine::Preferences::GetString(DataStreamHelper::SaveDataKey);

    TestManager* manager = Start();
    Frames(3);
    ASSERT_TRUE(manager->IsLoadCompleted());
    EXPECT_EQ(manager->firstPlays, 1);
    EXPECT_EQ(FakePrimary::Instance().value, 0);
    ASSERT_EQ(KeptFiles().size(), 1u);

    FakePrimary::Instance().value = 42;
    ASSERT_TRUE(manager->SaveData(false));
    ASSERT_TRUE(manager->SaveData(false));
    EXPECT_NE(engine::Preferences::GetString(DataStreamHelper::SaveDataKey), stored);
    ASSERT_EQ(KeptFiles().size(), 1u);
    EXPECT_TRUE(ReadFile(KeptFiles()[0]).starts_with(stored + "\n"));
}

TEST_F(DataManagerCoreTest, AFirstPlayChecksInWithoutASaveAndSetsTheModelsUp) {
    TestManager* manager = Start();
    Frames(3);
    EXPECT_EQ(env.checkIn.calls, 1);
    EXPECT_FALSE(env.checkIn.lastHasSaveFile);
    EXPECT_TRUE(manager->IsLoadCompleted());
    EXPECT_EQ(manager->firstPlays, 1);
    EXPECT_TRUE(KeptFiles().empty());
}

TEST_F(DataManagerCoreTest, ACheckInThatNeverAnswersEndsInTheNetworkNoticeInsteadOfAHang) {
    testing_support::ExpectedErrors expected{"The check-in did not finish",
                                             "The check-in of a device without a save page failed"};
    env.checkIn.hang = true;
    TestManager* manager = Start();
    Frames(10, 1.0f / 3.0f);
    EXPECT_TRUE(env.quitNotices.empty());
    Frames(100, 1.0f / 3.0f);
    EXPECT_EQ(env.quitNotices.size(), 1u);
    EXPECT_FALSE(manager->IsLoadCompleted());
    // A late answer changes nothing.
    env.checkIn.pendingFinish(true);
    Frames(3);
    EXPECT_FALSE(manager->IsLoadCompleted());
}

TEST_F(DataManagerCoreTest, ACheckInThatNeverAnswersForALocalPageLetsTheLoadGoOn) {
    testing_support::ExpectedErrors expected{"The check-in did not finish"};
    DataStreamHelper::SaveData(std::span<const uint8_t>(FakePageBytes(1, 7, 5, 9)));
    env.checkIn.hang = true;
    TestManager* manager = Start();
    Frames(100, 1.0f / 3.0f);
    EXPECT_TRUE(manager->IsLoadCompleted());
    EXPECT_EQ(FakePrimary::Instance().value, 7);
    EXPECT_EQ(manager->firstPlays, 0);
}

TEST_F(DataManagerCoreTest, AServerPageReplacesTheLocalOneOnceAndASecondTimeEndsTheApp) {
    DataStreamHelper::SaveData(std::span<const uint8_t>(FakePageBytes(1, 7, 5, 9)));
    std::string server = engine::Digest::Base64Encode(FakePageBytes(1, 8, 6, 10));
    const std::string reply = R"({"result":1,"bytes":")" + server + R"(","action_count":12,"token":"t"})";
    env.checkIn.replies = {reply, R"({"result":0})"};

    TestManager* manager = Start();
    Frames(3);
    EXPECT_EQ(env.checkIn.calls, 2);
    EXPECT_EQ(FakePrimary::Instance().value, 8);
    EXPECT_EQ(env.checkIn.actionCount, 12);
    EXPECT_EQ(env.checkIn.token, "t");
    EXPECT_FALSE(engine::Preferences::HasKey(DataStreamHelper::ActionCountKey));
    EXPECT_TRUE(manager->IsLoadCompleted());

    testing_support::SaveTestEnv again;
    engine::Runtime second;
    DataStreamHelper::SaveData(std::span<const uint8_t>(FakePageBytes(1, 7, 5, 9)));
    again.checkIn.replies = {reply, reply};
    TestManager* other = engine::GameObject::Create("DataManager")->AddComponent<TestManager>();
    for (int i = 0; i < 3; ++i) {
        second.Tick(0.02f);
    }
    EXPECT_EQ(again.quitNotices.size(), 1u);
    EXPECT_FALSE(other->IsLoadCompleted());
}

TEST_F(DataManagerCoreTest, APageOfAnUnknownFormatVersionFailsAndTheNextSourceIsRead) {
    testing_support::ExpectedErrors expected{"No page layout for format version"};
    std::vector<uint8_t> future = FakePageBytes(1, 7, 5, 9);
    future[4] = 7;
    DataStreamHelper::SaveData(std::span<const uint8_t>(future));
    WriteFile(Legacy(), FakePageBytes(0, 3, 4, 0));
    TestManager* manager = Start();
    Frames(3);
    EXPECT_EQ(FakePrimary::Instance().value, 3);
    EXPECT_EQ(manager->loadedVersion, 0);
}

TEST_F(DataManagerCoreTest, AServerPageForADeviceWithoutOneIsStoredAndLoadedWithoutASecondCheckIn) {
    std::string server = engine::Digest::Base64Encode(FakePageBytes(1, 8, 6, 10));
    env.checkIn.replies = {R"({"result":1,"bytes":")" + server + R"("})"};
    TestManager* manager = Start();
    Frames(3);
    EXPECT_EQ(env.checkIn.calls, 1);
    EXPECT_EQ(FakePrimary::Instance().value, 8);
    EXPECT_EQ(manager->firstPlays, 0);
    EXPECT_TRUE(DataStreamHelper::HasSaveData());
}

TEST_F(DataManagerCoreTest, TheModelLoaderReadsEveryTableBeforeParsingAndCountsInElevenths) {
    std::vector<int32_t> seen;
    std::vector<std::unique_ptr<FakeModel>> owned;
    for (int i = 0; i < 11; ++i) {
        owned.push_back(std::make_unique<FakeModel>(seen));
        TestManager::models.push_back(owned.back().get());
    }
    engine::LogCapture log;
    TestManager* manager = Start();
    Frames(30);
    ASSERT_EQ(seen.size(), 22u);
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[1], 4);
    EXPECT_EQ(seen[10], 45);
    EXPECT_EQ(seen[11], 50);
    EXPECT_EQ(framework::ModelLoader::Progress(), 100);
    EXPECT_TRUE(manager->IsLoadCompleted());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LoadAllDatas 0, 11"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LoadAllDatas 10, 11"));
}

TEST_F(DataManagerCoreTest, TheAutosaveRunsEveryTwentySecondsOnPauseAndOnQuitButNeverBeforeLoading) {
    std::vector<int32_t> seen;
    FakeModel slow(seen);
    TestManager::models = {&slow};
    TestManager* manager = Start();
    ASSERT_FALSE(manager->IsLoadCompleted());
    runtime.SetApplicationPause(true);
    EXPECT_EQ(manager->saves, 0);
    runtime.SetApplicationPause(false);
    Frames(5);
    ASSERT_TRUE(manager->IsLoadCompleted());

    Frames(99, 0.2f);  // 19.8 s
    EXPECT_EQ(manager->saves, 0);
    Frames(2, 0.2f);
    EXPECT_EQ(manager->saves, 1);
    runtime.SetApplicationPause(true);
    EXPECT_EQ(manager->saves, 2);
    EXPECT_TRUE(manager->IsInBackground());
    runtime.NotifyApplicationQuit();
    EXPECT_EQ(manager->saves, 3);
}

TEST_F(DataManagerCoreTest, ACloudLoadHoldsEverySaveForSixtySecondsUnlessItFails) {
    class Cloud : public framework::ICloudSaveService {
    public:
        bool CanUseCloud() override { return true; }
        void LoadRequest(LoadHandler handler) override { pending = std::move(handler); }
        void SaveRequest(std::vector<uint8_t>, SaveHandler handler) override {
            handler(framework::CloudSaveResult::SaveSuccess);
        }
        LoadHandler pending;
    } cloud;
    framework::SaveServices::InstallCloud(&cloud);
    TestManager* manager = Start();
    Frames(3);
    ASSERT_TRUE(manager->CloudLoad(nullptr));
    EXPECT_FALSE(manager->SaveData(false));
    EXPECT_FALSE(manager->SaveData(true));
    Frames(59, 1.0f);
    EXPECT_FALSE(manager->SaveData(false));
    Frames(2, 1.0f);
    EXPECT_TRUE(manager->SaveData(false));

    ASSERT_TRUE(manager->CloudLoad(nullptr));
    cloud.pending(framework::CloudSaveResult::LoadFailed, {});
    EXPECT_FALSE(manager->IsApplyingCloudLoad());
    EXPECT_TRUE(manager->SaveData(false));
}

// A player who answers the restart question late must still find the restored game.
TEST_F(DataManagerCoreTest, ADownloadedPageWaitsUntouchedForTheRestartPastSixtySeconds) {
    class Cloud : public framework::ICloudSaveService {
    public:
        bool CanUseCloud() override { return true; }
        void LoadRequest(LoadHandler handler) override {
            handler(framework::CloudSaveResult::LoadSuccess, FakePageBytes(1, 42, 43, 44));
        }
        void SaveRequest(std::vector<uint8_t>, SaveHandler) override {}
    } cloud;
    framework::SaveServices::InstallCloud(&cloud);
    TestManager* manager = Start();
    Frames(3);
    ASSERT_TRUE(manager->CloudLoad(nullptr));
    const std::string downloaded = engine::Preferences::GetString(DataStreamHelper::SaveDataKey);
    Frames(90, 1.0f);  // autosaves come due every 20 s
    runtime.SetApplicationPause(true);
    EXPECT_FALSE(manager->SaveData(false));
    EXPECT_FALSE(manager->SaveData(true));
    EXPECT_TRUE(manager->IsApplyingCloudLoad());
    EXPECT_EQ(engine::Preferences::GetString(DataStreamHelper::SaveDataKey), downloaded);
    EXPECT_EQ(engine::Digest::Base64Decode(downloaded), std::optional(FakePageBytes(1, 42, 43, 44)));
}

TEST_F(DataManagerCoreTest, ASaveTornMidwayLosesNothingOfThePreviousPage) {
    testing_support::ExpectedErrors expected{"is torn or not a preferences file"};
    DataStreamHelper::SaveData(std::span<const uint8_t>(FakePageBytes(1, 7, 5, 9)));
    DataStreamHelper::SaveData(std::span<const uint8_t>(FakePageBytes(1, 8, 6, 10)));
    // The process dies while the next save's file is half written.
    std::string whole = ReadFile(env.PrefsFile());
    std::ofstream(env.PrefsFile(), std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
    env.ReopenPreferences();

    Start();
    Frames(3);
    EXPECT_EQ(FakePrimary::Instance().value, 7);
    EXPECT_EQ(FakeSlave::Instance().amount, 5);
    EXPECT_EQ(FakeLate::Instance().amount, 9);
}

TEST_F(DataManagerCoreTest, ALaterDataManagerRemovesItself) {
    TestManager* first = Start();
    TestManager* second = Start();
    EXPECT_EQ(TestManager::Instance(), first);
    Frames(3);
    EXPECT_EQ(TestManager::Instance(), first);
    EXPECT_EQ(env.checkIn.calls, 1);
    (void)second;
}

}  // namespace
}  // namespace savepage_test
