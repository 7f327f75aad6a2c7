#pragma once
// Named integer, float and text settings kept in memory and saved as one JSON file.
//
// Saving writes the file durably (see AtomicFile) and keeps the file it replaces as
// "<file>.bak". Loading reads the file; when it is missing, torn or unreadable the previous copy
// is read instead, and what happened is logged. Nothing is written until Save.

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    // Opens the store kept in this file, loading what it holds.
    explicit PreferenceStore(std::filesystem::path file);

    // A key holds one kind of value; reading it as another kind gives the default. Keys and texts
    // are UTF-8; invalid bytes are replaced by U+FFFD (and a warning logged).
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the values to the file; false (and an error logged) when it could not be written.
    bool Save();

    const std::filesystem::path& File() const { return m_file; }
    std::filesystem::path BackupFile() const;

private:
    using Value = std::variant<int32_t, float, std::string>;

    void Put(std::string_view key, Value value);
    void Load();
    bool LoadFrom(const std::filesystem::path& file, bool quietWhenMissing);
    std::string Serialize() const;

    std::filesystem::path m_file;
    mutable std::mutex m_mutex;
    std::map<std::string, Value, std::less<>> m_values;
    // Whether the file on disk holds a good state, which the next save keeps as the backup. A
    // torn file is never moved over a good backup.
    bool m_fileIsGood = false;
};

}  // namespace engine
