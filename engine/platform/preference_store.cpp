#include "engine/platform/preference_store.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/log.h"
#include "engine/digest/utf8_text.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/paths.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr int kFileFormat = 1;

// Floats that JSON numbers cannot hold are written as texts.
Json FloatToJson(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return double(value);
}

std::optional<float> FloatFromJson(const Json& json) {
    if (json.is_number()) {
        return float(json.get<double>());
    }
    if (json == "NaN") {
        return std::nanf("");
    }
    if (json == "Infinity") {
        return INFINITY;
    }
    if (json == "-Infinity") {
        return -INFINITY;
    }
    return std::nullopt;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : m_file(std::move(file)) {
    Paths::EnsurePrivateFolder(m_file.parent_path().empty() ? std::filesystem::path(".")
                                                            : m_file.parent_path());
    Load();
}

std::filesystem::path PreferenceStore::BackupFile() const {
    std::filesystem::path backup = m_file;
    backup += ".bak";
    return backup;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_values.find(key);
    const auto* value = it == m_values.end() ? nullptr : std::get_if<int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_values.find(key);
    const auto* value = it == m_values.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_values.find(key);
    const auto* value = it == m_values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    std::lock_guard lock(m_mutex);
    m_values.insert_or_assign(std::string(key), value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(m_mutex);
    m_values.insert_or_assign(std::string(key), value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!Utf8::IsValid(value) || !Utf8::IsValid(key)) {
        // The file is UTF-8 JSON; invalid bytes would be replaced by U+FFFD when saved.
        Log::Warning(
            "preference \"{}\" holds text that is not UTF-8; it is saved with replacement characters",
            Utf8::ReplaceInvalid(key));
    }
    std::lock_guard lock(m_mutex);
    m_values.insert_or_assign(std::string(key), std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    return m_values.find(key) != m_values.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(m_mutex);
    if (const auto it = m_values.find(key); it != m_values.end()) {
        m_values.erase(it);
    }
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(m_mutex);
    m_values.clear();
}

std::string PreferenceStore::Serialize() const {
    Json ints = Json::object();
    Json floats = Json::object();
    Json texts = Json::object();
    for (const auto& [key, value] : m_values) {
        if (const auto* i = std::get_if<int32_t>(&value)) {
            ints[key] = *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            floats[key] = FloatToJson(*f);
        } else {
            texts[key] = std::get<std::string>(value);
        }
    }
    const Json root = {{"format", kFileFormat}, {"ints", ints}, {"floats", floats}, {"texts", texts}};
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool PreferenceStore::Save() {
    std::lock_guard lock(m_mutex);
    const std::string bytes = Serialize();
    const std::optional<std::filesystem::path> keep =
        m_fileIsGood ? std::optional<std::filesystem::path>(BackupFile()) : std::nullopt;
    if (!AtomicFile::Write(m_file, bytes, keep)) {
        Log::Error("preferences were not saved to {}", m_file.string());
        return false;
    }
    m_fileIsGood = true;
    return true;
}

void PreferenceStore::Load() {
    std::lock_guard lock(m_mutex);
    m_values.clear();
    m_fileIsGood = false;
    std::error_code ignored;
    if (std::filesystem::remove(AtomicFile::TemporaryPath(m_file), ignored)) {
        Log::Warning("removed an unfinished preferences write next to {}", m_file.string());
    }
    if (LoadFrom(m_file, true)) {
        m_fileIsGood = true;
        return;
    }
    const bool mainExists = std::filesystem::exists(m_file, ignored);
    if (LoadFrom(BackupFile(), !mainExists)) {
        Log::Warning("preferences restored from the previous copy {}", BackupFile().string());
        return;
    }
    if (mainExists) {
        Log::Error("preferences in {} and its previous copy are lost; starting empty", m_file.string());
    }
}

bool PreferenceStore::LoadFrom(const std::filesystem::path& file, bool quietWhenMissing) {
    std::string error;
    const std::optional<std::string> bytes = AtomicFile::Read(file, &error);
    if (!bytes) {
        if (!(quietWhenMissing && !std::filesystem::exists(file))) {
            Log::Error("cannot read preferences {}: {}", file.string(), error);
        }
        return false;
    }
    const Json root = Json::parse(*bytes, nullptr, false);
    if (root.is_discarded() || !root.is_object() || root.value("format", 0) != kFileFormat) {
        Log::Error("preferences file {} is torn or not a preferences file ({} bytes)", file.string(),
                   bytes->size());
        return false;
    }
    std::map<std::string, Value, std::less<>> values;
    const Json empty = Json::object();
    const Json& ints = root.contains("ints") ? root["ints"] : empty;
    const Json& floats = root.contains("floats") ? root["floats"] : empty;
    const Json& texts = root.contains("texts") ? root["texts"] : empty;
    if (!ints.is_object() || !floats.is_object() || !texts.is_object()) {
        Log::Error("preferences file {} has a damaged layout", file.string());
        return false;
    }
    for (const auto& [key, value] : ints.items()) {
        if (!value.is_number_integer() || value.get<int64_t>() < INT32_MIN ||
            value.get<int64_t>() > INT32_MAX) {
            Log::Error("preferences file {}: integer \"{}\" is damaged", file.string(), key);
            return false;
        }
        values.insert_or_assign(key, value.get<int32_t>());
    }
    for (const auto& [key, value] : floats.items()) {
        const std::optional<float> f = FloatFromJson(value);
        if (!f) {
            Log::Error("preferences file {}: float \"{}\" is damaged", file.string(), key);
            return false;
        }
        values.insert_or_assign(key, *f);
    }
    for (const auto& [key, value] : texts.items()) {
        if (!value.is_string()) {
            Log::Error("preferences file {}: text \"{}\" is damaged", file.string(), key);
            return false;
        }
        values.insert_or_assign(key, value.get<std::string>());
    }
    m_values = std::move(values);
    return true;
}

}  // namespace engine
