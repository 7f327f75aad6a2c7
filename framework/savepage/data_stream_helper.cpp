/*
 * Keeps the save page in the preferences as Base64 text with a checksum, and lists the places a
 * page can be read from. Saving sets both keys and then flushes; GetStreams accepts the text only
 * while it matches the checksum, and puts an older raw file after it. KeepAside can copy a page
 * that failed those checks to a numbered file before something replaces it.
 */
#include "framework/savepage/data_stream_helper.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/log.h"
#include "engine/digest/digest.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"

namespace framework {

bool DataStreamHelper::SaveData(std::span<const uint8_t> saveData) {
    std::string text = engine::Digest::Base64Encode(saveData);
    engine::Preferences::SetString(SaveDataKey, text);
    // The checksum covers the Base64 text, not the page bytes: 01 02 03 is stored as AQID, and the
    // MD5 is that of AQID. GetStreams must hash the same form.
    engine::Preferences::SetString(ChecksumKey, engine::Digest::MD5Hex(std::string_view(text)));
    if (!engine::Preferences::Save()) {
        engine::Log::Error("The save page could not be written to the preferences");
        return false;
    }
    return true;
}

bool DataStreamHelper::SaveData(std::string_view b64EncodedData) {
    // Decoding first rejects bad text before the stored page is touched.
    std::optional<engine::Bytes> bytes = engine::Digest::Base64Decode(b64EncodedData);
    if (!bytes) {
        engine::Log::Error("A save page of {} characters is not valid Base64", b64EncodedData.size());
        return false;
    }
    return SaveData(std::span<const uint8_t>(*bytes));
}

std::vector<SaveSource> DataStreamHelper::GetStreams() {
    std::vector<SaveSource> sources;
    if (engine::Preferences::HasKey(SaveDataKey) && engine::Preferences::HasKey(ChecksumKey)) {
        std::string text = engine::Preferences::GetString(SaveDataKey);
        std::string checksum = engine::Preferences::GetString(ChecksumKey);
        if (engine::Digest::MD5Hex(std::string_view(text)) == checksum) {
            if (std::optional<engine::Bytes> bytes = engine::Digest::Base64Decode(text)) {
                sources.push_back({"preferences", MemoryStream(std::move(*bytes))});
            }
        }
    }
    std::error_code error;
    std::filesystem::path file = LegacyFile();
    // This overload reports through error instead of throwing, and a failed query counts as no
    // file.
    if (std::filesystem::exists(file, error)) {
        std::string why;
        if (std::optional<std::string> content = engine::AtomicFile::Read(file, &why)) {
            // The file has no checksum, so damage shows only when the page is read.
            sources.push_back({"file", MemoryStream(std::vector<uint8_t>(content->begin(), content->end()))});
        } else {
            engine::Log::Error("The save file {} cannot be read: {}", file.string(), why);
        }
    }
    return sources;
}

bool DataStreamHelper::HasSaveData() {
    return !GetStreams().empty();
}

bool DataStreamHelper::HasStoredText() {
    return engine::Preferences::HasKey(SaveDataKey);
}

std::optional<std::filesystem::path> DataStreamHelper::KeepAside() {
    if (!HasStoredText()) {
        return std::nullopt;
    }
    std::string content = engine::Preferences::GetString(SaveDataKey);
    content += "\n";
    content += engine::Preferences::GetString(ChecksumKey);
    content += "\n";
    std::filesystem::path folder = engine::Paths::PersistentDataPath();
    std::error_code error;
    // Names run from 1 to 9999. If file 1 holds another page, file 2 is tried; a file that cannot
    // be read does not compare equal and is passed over too, so an existing copy is not
    // overwritten.
    for (int32_t n = 1; n < 10000; ++n) {
        std::filesystem::path target = folder / fmt::format("SaveData-unreadable-{}.txt", n);
        if (std::filesystem::exists(target, error)) {
            if (engine::AtomicFile::Read(target) == content) {
                // Kept already (an earlier start met the same page).
                return target;
            }
            continue;
        }
        if (!engine::AtomicFile::Write(target, content)) {
            return std::nullopt;
        }
        engine::Log::Warning("The stored save page could not be read; it is kept in {}", target.string());
        return target;
    }
    engine::Log::Error("The stored save page could not be read and there is no room to keep it");
    return std::nullopt;
}

std::filesystem::path DataStreamHelper::LegacyFile() {
    return engine::Paths::PersistentDataPath() / LegacyFileName;
}

}  // namespace framework
