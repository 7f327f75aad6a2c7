/*
 * Keeps typed values in one map under one mutex and moves them to and from a JSON file with a
 * section per kind. Setters change memory only; Save turns the map into text and hands it to
 * AtomicFile, naming the backup path when the current file is known to be good. Load runs from the
 * constructor, tries the main file and then the backup, and takes over a file's values only once
 * the whole file has proved readable. The flag m_fileIsGood links the two directions: loading or
 * saving the main file sets it, and the next save reads it.
 */
#include "engine/platform/preference_store.h"

#include <fmt/format.h>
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

// The kinds in the order of PreferenceStore::Value's alternatives.
enum class Kind { Int, Float, Text };

// Copies plain stretches in one append and stops only at bytes that need an escape. Bytes of 0x80
// and above pass through untouched, which is why the text must already be valid UTF-8.
void AppendQuoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    size_t run = 0;  // start of the bytes not yet copied
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        out.append(text, run, i - run);
        run = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 0x0F]);
        }
    }
    out.append(text, run, text.size() - run);
    out.push_back('"');
}

// Floats that JSON numbers cannot hold are written as texts.
void AppendFloat(std::string& out, float value) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else {
        // Widening to double first prints enough digits to get the same float back: 0.1f is
        // written as 0.10000000149011612, and narrowing that on load gives 0.1f again.
        out += fmt::format("{}", double(value));
    }
}

// The counterpart of AppendFloat. Any JSON number is accepted, whole ones too, since a float such
// as 2 may be written without a fraction; texts other than the three special names give nothing.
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
    // A missing folder is made owner-only; a folder that exists is left as its owner set it.
    std::error_code error;
    const std::filesystem::path folder = m_file.parent_path();
    // A bare file name has an empty parent path, and then there is no folder to make.
    if (!folder.empty() && !std::filesystem::exists(folder, error)) {
        Paths::EnsurePrivateFolder(folder);
    }
    Load();
}

std::filesystem::path PreferenceStore::BackupFile() const {
    std::filesystem::path backup = m_file;
    // Appends to the full name, so prefs.json becomes prefs.json.bak; replacing the extension
    // would lose the .json.
    backup += ".bak";
    return backup;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_values.find(key);
    // get_if gives null when the key holds another kind, so a missing key and a wrong kind both
    // end in the default. The other getters work the same way.
    const auto* value = it == m_values.end() ? nullptr : std::get_if<int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_values.find(key);
    const auto* value = it == m_values.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

// Returns a copy, because the stored text may be changed or erased by another thread once the lock
// is released.
std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_values.find(key);
    const auto* value = it == m_values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    Put(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    // The file is UTF-8 JSON, so bytes that are not UTF-8 are replaced (by U+FFFD) right away:
    // what reads back is the same before and after a save.
    if (!Utf8::IsValid(value)) {
        Log::Warning("preference \"{}\" was given text that is not UTF-8; invalid bytes were replaced",
                     Utf8::ReplaceInvalid(key));
        Put(key, Utf8::ReplaceInvalid(value));
    } else {
        Put(key, std::string(value));
    }
}

// The way in for all setters. The name is checked and any warning logged before the lock is taken,
// and assigning replaces the old value whatever its kind, so setting a float under a key that held
// an integer leaves just the float.
void PreferenceStore::Put(std::string_view key, Value value) {
    std::string name(key);
    if (!Utf8::IsValid(key)) {
        name = Utf8::ReplaceInvalid(key);
        Log::Warning("preference key \"{}\" is not UTF-8; invalid bytes were replaced", name);
    }
    std::lock_guard lock(m_mutex);
    m_values.insert_or_assign(std::move(name), std::move(value));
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

// Takes no lock: the caller must hold m_mutex, as Save does. The mutex is not recursive, so
// locking again here would hang. An otherwise empty store with one integer gives
// {"format":1,"ints":{"a":5},"floats":{},"texts":{}}.
std::string PreferenceStore::Serialize() const {
    // Written by hand rather than through a JSON document: saves are frequent and large (the
    // save page), and keys and texts are valid UTF-8 here (see SetString), so only quotes,
    // backslashes and control characters need escaping.
    size_t size = 64;
    for (const auto& [key, value] : m_values) {
        // Only an estimate to avoid regrowing the buffer: 32 bytes per entry for quotes,
        // separators and a number, and an eighth of each text for escapes. The string still grows
        // if this falls short.
        size += key.size() + 32;
        if (const auto* text = std::get_if<std::string>(&value)) {
            size += text->size() + text->size() / 8;
        }
    }
    std::string out;
    out.reserve(size);
    out += "{\"format\":" + std::to_string(kFileFormat);
    for (const Kind kind : {Kind::Int, Kind::Float, Kind::Text}) {
        out += kind == Kind::Int ? ",\"ints\":{" : kind == Kind::Float ? ",\"floats\":{" : ",\"texts\":{";
        bool first = true;
        for (const auto& [key, value] : m_values) {
            // Relies on Kind listing its values in the order of the variant's alternatives;
            // reordering one without the other would put values in the wrong section.
            if (Kind(value.index()) != kind) {
                continue;
            }
            if (!first) {
                out.push_back(',');
            }
            first = false;
            AppendQuoted(out, key);
            out.push_back(':');
            if (const auto* i = std::get_if<int32_t>(&value)) {
                out += std::to_string(*i);
            } else if (const auto* f = std::get_if<float>(&value)) {
                AppendFloat(out, *f);
            } else {
                AppendQuoted(out, std::get<std::string>(value));
            }
        }
        out.push_back('}');
    }
    out.push_back('}');
    return out;
}

// Holds the lock through the file write, so the saved state is one consistent moment and other
// threads' reads and changes wait until it ends.
bool PreferenceStore::Save() {
    std::lock_guard lock(m_mutex);
    const std::string bytes = Serialize();
    // A backup is asked for only when the main file was loaded or written successfully by this
    // store; otherwise a torn file could push out the one good copy.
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
    // A temporary file still there at opening is left from a write that did not finish. Its
    // content is not used; the main file or the backup holds the last complete state.
    if (std::filesystem::remove(AtomicFile::TemporaryPath(m_file), ignored)) {
        Log::Warning("removed an unfinished preferences write next to {}", m_file.string());
    }
    if (LoadFrom(m_file, true)) {
        m_fileIsGood = true;
        return;
    }
    const bool mainExists = std::filesystem::exists(m_file, ignored);
    // When the main file is missing too, a missing backup is just a first start and stays quiet;
    // when the main file was there but unusable, it is worth an error. m_fileIsGood stays false
    // after a restore, so the next save leaves this backup in place.
    if (LoadFrom(BackupFile(), !mainExists)) {
        Log::Warning("preferences restored from the previous copy {}", BackupFile().string());
        return;
    }
    if (mainExists) {
        Log::Error("preferences in {} and its previous copy are lost; starting empty", m_file.string());
    }
}

// Needs m_mutex held by the caller. Values are gathered in a local map and moved into m_values at
// the very end, so a file refused halfway changes nothing and Load can go on to the backup.
bool PreferenceStore::LoadFrom(const std::filesystem::path& file, bool quietWhenMissing) {
    std::string error;
    const std::optional<std::string> bytes = AtomicFile::Read(file, &error);
    if (!bytes) {
        if (!(quietWhenMissing && !std::filesystem::exists(file))) {
            Log::Error("cannot read preferences {}: {}", file.string(), error);
        }
        return false;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // turns into a failed load.
    const Json root = Json::parse(*bytes, nullptr, false);
    if (root.is_discarded() || !root.is_object() || root.value("format", 0) != kFileFormat) {
        Log::Error("preferences file {} is torn or not a preferences file ({} bytes)", file.string(),
                   bytes->size());
        return false;
    }
    std::map<std::string, Value, std::less<>> values;
    // Stands in for a section the file lacks, which then counts as empty. The contains checks
    // matter because root is const, and indexing a const object with a missing key is undefined.
    const Json empty = Json::object();
    const Json& ints = root.contains("ints") ? root["ints"] : empty;
    const Json& floats = root.contains("floats") ? root["floats"] : empty;
    const Json& texts = root.contains("texts") ? root["texts"] : empty;
    if (!ints.is_object() || !floats.is_object() || !texts.is_object()) {
        Log::Error("preferences file {} has a damaged layout", file.string());
        return false;
    }
    for (const auto& [key, value] : ints.items()) {
        // The range is checked at 64 bits before narrowing: 2147483648 is one above INT32_MAX and
        // is refused rather than wrapped. One bad entry rejects the whole file, so the backup gets
        // its chance instead of a partial load.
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
        // If a key appears in more than one section, the later section wins, in the order ints,
        // floats, texts.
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
