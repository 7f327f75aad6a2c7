/*
 * Checks the request code and the device services that ZrUtil offers through a replaceable bridge.
 * The code is a hash over the action count, the user id and the device code, and the device code
 * depends on whether Init has run and succeeded. Bridge and user id are global state, so the
 * fixture resets them around each test. With a desktop bridge in place, the tests make a request,
 * call Drain to let the answers through, and then look at the result.
 */
#include "framework/native/zr_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/digest/digest.h"
#include "framework/native/desktop_native_bridge.h"
#include "framework/util/util.h"
#include "tests/framework/request/test_request_context.h"
#include "tests/support/temp_folder.h"

namespace {

using framework::DesktopNativeBridge;
using framework::ZrUtil;

// Computes the expected code separately. A SHA-1 digest has 20 bytes, which Base64 turns into 28
// characters ending in one '='.
std::string Sha1Base64(const std::string& text) {
    return engine::Digest::Base64Encode(engine::Digest::SHA1(engine::AsBytes(text)));
}

class ZrUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZrUtil::UseBridge(nullptr);
        framework::Util::SetUUID("unknown");
    }
    void TearDown() override {
        // The bridge's quit callback captures this fixture, so it must not stay installed after
        // the test.
        ZrUtil::UseBridge(nullptr);
        framework::Util::SetUUID("unknown");
    }

    std::shared_ptr<DesktopNativeBridge> MakeBridge(std::map<std::string, std::string> environment = {}) {
        // Bridges made within one test share the data folder, so a second one acts like a restart
        // of the same install.
        auto bridge = std::make_shared<DesktopNativeBridge>(DesktopNativeBridge::Options{
            folder.Path() / "data", std::move(environment), [this] { ++quits; }});
        ZrUtil::UseBridge(bridge);
        return bridge;
    }

    engine::Runtime runtime;
    testing_support::TestRequestContext context;
    testing_support::TempFolder folder;
    int quits = 0;
};

TEST_F(ZrUtilTest, CodeIs28Base64CharactersOverCountIdAndDeviceCodeAndChangesWithTheCount) {
    std::string before = ZrUtil::GetCode();
    EXPECT_EQ(before.size(), 28u);
    EXPECT_EQ(before.back(), '=');
    // Count 0, the id "unknown" and the code "empty" that stands before Init, joined without
    // separators.
    EXPECT_EQ(before, Sha1Base64("0unknownempty"));

    const std::string id = "0dddfd36-05f2-4a66-af25-d6f1dde8c354";
    framework::Util::SetUUID(id);
    context.actionCount = 41;
    std::string at41 = ZrUtil::GetCode();
    context.actionCount = 42;
    std::string at42 = ZrUtil::GetCode();
    EXPECT_NE(at41, at42);
    EXPECT_EQ(at42, Sha1Base64("42" + id + "empty"));
}

TEST_F(ZrUtilTest, InitThatCannotBeSetUpLeavesTheCodeFailed) {
    engine::LogCapture log;
    // No bridge is installed here, so Init cannot finish. It logs the failure and sets the code to
    // "failed", which GetCode still hashes like any other.
    ZrUtil::Init();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ZrUtil.Init failed"));
    EXPECT_FALSE(ZrUtil::Initialized());
    EXPECT_EQ(ZrUtil::Code(), "failed");
    EXPECT_EQ(ZrUtil::GetCode(), Sha1Base64("0unknownfailed"));
}

TEST_F(ZrUtilTest, DesktopDeviceCodeIsMadeOnceAndKeptPerInstall) {
    std::string first;
    {
        auto bridge = MakeBridge();
        EXPECT_EQ(ZrUtil::Code(), "empty");
        ZrUtil::Init();
        // The device code is looked at only after Drain has delivered the bridge's answer to Init.
        bridge->Drain();
        ASSERT_TRUE(ZrUtil::Initialized());
        first = ZrUtil::Code();
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(ZrUtil::GetCode(), Sha1Base64("0unknown" + first));
    }
    {
        auto bridge = MakeBridge();
        ZrUtil::Init();
        bridge->Drain();
        EXPECT_EQ(ZrUtil::Code(), first);
    }
    // Removing the stored file makes the install look new, so the next Init makes a different
    // code.
    std::filesystem::remove(folder.Path() / "data" / "device_code");
    auto bridge = MakeBridge();
    ZrUtil::Init();
    bridge->Drain();
    EXPECT_NE(ZrUtil::Code(), first);
}

TEST_F(ZrUtilTest, DesktopCountryAndPushTokenAnswerAtOnceTheCountryFromTheLocale) {
    // The region is the part after the underscore, up to a dot or an at sign; "C" has none and
    // gives an empty text.
    EXPECT_EQ(DesktopNativeBridge::CountryOfLocale("ko_KR.UTF-8"), "KR");
    EXPECT_EQ(DesktopNativeBridge::CountryOfLocale("sr_RS@latin"), "RS");
    EXPECT_EQ(DesktopNativeBridge::CountryOfLocale("C.UTF-8"), "");

    // An empty LC_ALL counts as not set, so LANG decides and gives JP.
    auto bridge = MakeBridge({{"LANG", "ja_JP.UTF-8"}, {"LC_ALL", ""}});
    std::string country;
    std::vector<std::string> tokens;
    ZrUtil::GetCountry([&](std::string answer) { country = std::move(answer); });
    ZrUtil::GetPushToken([&](std::string token) { tokens.push_back(std::move(token)); });
    bridge->Drain();
    EXPECT_EQ(country, "JP");
    // A desktop has no push service: it says so at once, with no token.
    EXPECT_EQ(tokens, std::vector<std::string>{""});

    // A locale that names no region, or none at all, still answers: an unknown region.
    for (const std::map<std::string, std::string>& environment :
         {std::map<std::string, std::string>{{"LANG", "C.UTF-8"}}, std::map<std::string, std::string>{}}) {
        bridge = MakeBridge(environment);
        // Cleared so that an answer from the round before cannot pass for a new one.
        country.clear();
        ZrUtil::GetCountry([&](std::string answer) { country = std::move(answer); });
        bridge->Drain();
        // Where CountryOfLocale gives an empty text, the caller of GetCountry receives this
        // constant instead.
        EXPECT_EQ(country, DesktopNativeBridge::kUnknownCountry);
    }
}

TEST_F(ZrUtilTest, PermissionAlreadyGrantedCallsBackOnceAndQuitReachesTheHandler) {
    engine::LogCapture log;
    auto bridge = MakeBridge();
    int granted = 0;
    ZrUtil::CheckTnkPermission([&] { ++granted; });
    bridge->Drain();
    // A counter rather than a flag, so a second callback would be noticed.
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "ZrUtil.CheckPermission : WRITE_EXTERNAL_STORAGE = True"));
    // Quit goes through the bridge to the handler from MakeBridge, which counts instead of ending
    // the process.
    ZrUtil::Quit();
    EXPECT_EQ(quits, 1);
}

}  // namespace
