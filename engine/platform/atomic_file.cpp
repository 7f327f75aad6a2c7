#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string ErrnoText() {
    return std::strerror(errno);
}

// Closes a descriptor when it leaves scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    // Closes now, reporting whether the close succeeded (it can report a late write error).
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= size_t(written);
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.Get() >= 0 && ::fsync(fd.Get()) == 0;
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

namespace {

// Writes the bytes to the file (made or emptied, owner-only) and flushes them to the disk; the
// reason when that failed.
std::optional<std::string> WriteSynced(const std::filesystem::path& file, std::string_view bytes) {
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.Get() < 0) {
        return "cannot create " + file.string() + ": " + ErrnoText();
    }
    // An earlier file of the same name may have had other permissions.
    const bool ok = ::fchmod(fd.Get(), 0600) == 0 && WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
    const std::string reason = ErrnoText();
    if (!fd.Close() || !ok) {
        return "cannot write " + file.string() + ": " + (ok ? ErrnoText() : reason);
    }
    return std::nullopt;
}

void SyncFolderOf(const std::filesystem::path& file) {
    if (!SyncFolder(file.parent_path())) {
        // The new content is in place; only its survival of a power cut is in doubt.
        Log::Warning("cannot flush the folder of {}: {}", file.string(), ErrnoText());
    }
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes,
                       const std::optional<std::filesystem::path>& keepPrevious) {
    // Keeping the previous copy costs one step of the folder: the new bytes go into the previous
    // copy's file, which then trades places with the file. Until the trade the file is whole;
    // a previous copy cut short by a crash is only the copy.
    if (keepPrevious && ::access(file.c_str(), F_OK) == 0 && !WriteSynced(*keepPrevious, bytes) &&
        ::renameat2(AT_FDCWD, keepPrevious->c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0) {
        SyncFolderOf(file);
        return true;
    }
    // No file yet, or a previous copy that cannot be written or a file system that cannot trade
    // two names: a temporary file, and the names moved one by one.
    const std::filesystem::path temporary = TemporaryPath(file);
    if (const std::optional<std::string> failure = WriteSynced(temporary, bytes)) {
        Log::Error("{}", *failure);
        ::unlink(temporary.c_str());
        return false;
    }
    if (keepPrevious && ::rename(file.c_str(), keepPrevious->c_str()) != 0 && errno != ENOENT) {
        Log::Error("cannot keep the previous {} as {}: {}", file.string(), keepPrevious->string(),
                   ErrnoText());
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        Log::Error("cannot replace {}: {}", file.string(), ErrnoText());
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(file);
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file, std::string* error) {
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (error) {
            *error = ErrnoText();
        }
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (error) {
                *error = ErrnoText();
            }
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        content.append(buffer, size_t(got));
    }
    return content;
}

}  // namespace engine
