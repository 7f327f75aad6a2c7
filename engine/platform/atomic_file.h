#pragma once
// Durable whole-file writes: the bytes go to a temporary file in the same folder, which is
// flushed to disk and then renamed over the target, so a reader sees the old file or the new
// one, never a mix. Files are owner-only (0600).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Writes the bytes as the file's new content. When keepPrevious names a path, the file's
    // current content ends there (so it survives as the previous copy): the bytes are written
    // into that path and the two files trade names in one step (where the file system cannot,
    // the file is moved there before the new one takes its name). On failure the error is
    // logged, the old file stays as it was and false comes back.
    static bool Write(const std::filesystem::path& file, std::string_view bytes,
                      const std::optional<std::filesystem::path>& keepPrevious = std::nullopt);

    // The whole content of a file; none when it is missing or cannot be read (the reason goes
    // to error when given).
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string* error = nullptr);

    // The temporary file a write to this file uses.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& file);
};

}  // namespace engine
