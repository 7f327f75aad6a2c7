#pragma once
// The game's preferences: one process-wide PreferenceStore in the per-user data folder
// ("prefs.json"), opened on first use. Values live in memory; Save writes them (the runtime also
// saves at quit).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/preference_store.h"

namespace engine {

class Preferences {
public:
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();
    // Saves when a store is open; opens nothing. The runtime calls this when the app quits, so
    // a run that never touched its preferences leaves no file behind.
    static bool SaveIfOpen();

    // Replaces the process-wide store by the one in this file (tests, tools); unsaved values of
    // the old store are dropped.
    static void Open(const std::filesystem::path& file);
    // Forgets the store; the next use opens the default file again (for the data folder then set).
    static void Close();

    static PreferenceStore& Store();
    static std::filesystem::path DefaultFile();
};

}  // namespace engine
