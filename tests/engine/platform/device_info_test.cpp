/*
 * Checks how locale names map to languages, which environment variables decide the language, and
 * how the device and the app describe themselves.
 */
#include "engine/platform/device_info.h"
#include "tests/support/scoped_env.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::DeviceInfo;
using engine::SystemLanguage;

TEST(DeviceInfo, LocaleNamesMapToLanguages) {
    // Encoding and modifier do not matter, and the language part must match whole. For Chinese the
    // script outranks the region: zh-Hant-CN is Traditional although zh_CN is Simplified. Other
    // languages, C and an empty name give English.
    const std::vector<std::pair<const char*, SystemLanguage>> cases = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"ko", SystemLanguage::Korean},
        {"ja_JP.eucJP@euro", SystemLanguage::Japanese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"fr_FR", SystemLanguage::English},
        {"kok_IN", SystemLanguage::English},  // Konkani, not Korean
        {"C", SystemLanguage::English},
        {"", SystemLanguage::English},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(DeviceInfo::LanguageOfLocale(locale), language) << locale;
    }
}

TEST(DeviceInfo, LanguageFollowsLocalePrecedence) {
    testing_support::ScopedEnv lang("LANG", "ja_JP.UTF-8");
    // Both variables are cleared because a value from the surrounding environment could outrank
    // LANG.
    testing_support::ScopedEnv messages("LC_MESSAGES", std::nullopt);
    testing_support::ScopedEnv all("LC_ALL", std::nullopt);
    EXPECT_EQ(DeviceInfo::Language(), SystemLanguage::Japanese);
    // LANG still says Japanese, so a Korean answer shows that LC_ALL goes first and that the
    // language is worked out anew on each call.
    all.Set("ko_KR.UTF-8");
    EXPECT_EQ(DeviceInfo::Language(), SystemLanguage::Korean);
    EXPECT_EQ(DeviceInfo::LanguageName(DeviceInfo::Language()), "Korean");
}

TEST(DeviceInfo, DescribesTheDeviceAndTheApp) {
    EXPECT_FALSE(DeviceInfo::DeviceModel().empty());
    // Finding the text at position 0 means that the name starts with it.
    EXPECT_EQ(DeviceInfo::OperatingSystem().rfind("Linux", 0), 0u);
    EXPECT_EQ(DeviceInfo::PackageId(), "com.herotown.game");
    EXPECT_NE(DeviceInfo::AppVersion(), "0.0.0");  // the build's own version, not the fallback
}

}  // namespace
