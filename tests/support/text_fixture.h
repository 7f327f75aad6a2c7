#pragma once
// A fresh text table and language for each test: the preferences live in a private temporary
// folder, the language chosen in the run is forgotten and the text manager reads the given rows.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/preferences.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "tests/support/script_table.h"

namespace testsupport {

class TextFixture : public ::testing::Test {
protected:
    // No language given: none is chosen yet, as at start-up.
    void UseRows(const std::vector<ScriptRow>& rows, std::optional<framework::SupportedLanguages> language) {
        static const std::filesystem::path folder = [] {
            std::string pattern = (std::filesystem::temp_directory_path() / "herotown-text-XXXXXX").string();
            const char* made = mkdtemp(pattern.data());
            return std::filesystem::path(made ? made : ".");
        }();
        engine::Preferences::Open(folder / "prefs.json");
        engine::Preferences::DeleteAll();
        auto bytes = ScriptTable(rows);
        framework::TextManager::Instance().Reset(
            [bytes](const std::string&) -> std::optional<std::vector<uint8_t>> { return bytes; });
        framework::LocaleManager::ForgetRunLanguage();
        if (language) {
            framework::LocaleManager::ChangeLanguage(*language);
        }
    }
};

}  // namespace testsupport
