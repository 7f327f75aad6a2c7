#include "engine/skeleton/skeleton_library.h"

#include <fmt/format.h>

#include <future>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/routines/jobs.h"

namespace engine {

namespace {

// The files read, and those still being read on a worker. Only the main thread reaches it.
struct SkeletonFiles {
    std::map<std::string, SkeletonDataResult, std::less<>> read;
    std::map<std::string, std::future<SkeletonDataResult>, std::less<>> coming;
};

SkeletonFiles& Files() {
    static SkeletonFiles files;
    return files;
}

SkeletonDataResult Read(const std::string& path) {
    SkeletonDataResult result;
    if (const auto text = Resources::LoadText(path)) {
        result = ReadSkeletonData(*text);
        if (!result) {
            result.error = fmt::format("skeleton {}: {}", path, result.error);
        }
    } else {
        result.error = fmt::format("skeleton {}: no such resource", path);
    }
    return result;
}

}  // namespace

SkeletonDataResult SkeletonLibrary::Load(std::string_view path) {
    SkeletonFiles& files = Files();
    if (const auto it = files.read.find(path); it != files.read.end()) {
        return it->second;
    }
    SkeletonDataResult result;
    if (auto coming = files.coming.find(path); coming != files.coming.end()) {
        result = coming->second.get();
        files.coming.erase(coming);
    } else {
        result = Read(std::string(path));
    }
    if (!result) {
        Log::Error(result.error);
    }
    files.read.emplace(std::string(path), result);
    return result;
}

void SkeletonLibrary::Prefetch(const std::vector<std::string>& paths) {
    SkeletonFiles& files = Files();
    for (const std::string& path : paths) {
        if (files.read.contains(path) || files.coming.contains(path)) {
            continue;
        }
        files.coming.emplace(path, detail::ResultOnWorker<SkeletonDataResult>([path] { return Read(path); }));
    }
}

void SkeletonLibrary::Clear() {
    SkeletonFiles& files = Files();
    files.coming.clear();
    files.read.clear();
}

}  // namespace engine
