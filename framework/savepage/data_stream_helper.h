#pragma once
// Where the save page is kept. The page lives in the preferences as "SaveData" (its bytes in
// Base64) next to "SaveDataChecksum" (the MD5 hex of that text); both are always written together
// and the preferences are flushed at once. An older way of storing left the raw page in the file
// "zrfwsvf.dat" of the persistent data folder: it is read as a second source, never written.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/memory_stream.h"

namespace framework {

// One place a page was found, with its bytes.
struct SaveSource {
    std::string Name;
    MemoryStream Stream;
};

class DataStreamHelper {
public:
    static constexpr const char* SaveDataKey = "SaveData";
    static constexpr const char* ChecksumKey = "SaveDataChecksum";
    static constexpr const char* ActionCountKey = "ac";
    static constexpr const char* LegacyFileName = "zrfwsvf.dat";

    // Stores the page bytes; false (logged) when the preferences could not be flushed.
    static bool SaveData(std::span<const uint8_t> saveData);
    // Stores the page given as Base64 text; false (logged) when the text is not valid Base64.
    static bool SaveData(std::string_view b64EncodedData);

    // The page sources in order: the preferences page when its checksum matches, then the legacy
    // file when it exists. Empty when there is none.
    static std::vector<SaveSource> GetStreams();
    static bool HasSaveData();

    // Whether the preferences hold a page text, readable or not.
    static bool HasStoredText();
    // Copies the stored page text and its checksum to a new file of the persistent data folder
    // that no later save touches, unless an earlier copy holds the same; gives its path (none when
    // there is nothing to keep or the copy failed, logged).
    static std::optional<std::filesystem::path> KeepAside();

    static std::filesystem::path LegacyFile();
};

}  // namespace framework
