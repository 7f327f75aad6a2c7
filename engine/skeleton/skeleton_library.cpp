#include "engine/skeleton/skeleton_library.h"

#include <fmt/format.h>

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace engine {

namespace {

std::map<std::string, SkeletonDataResult, std::less<>>& Cache() {
    static std::map<std::string, SkeletonDataResult, std::less<>> cache;
    return cache;
}

}  // namespace

SkeletonDataResult SkeletonLibrary::Load(std::string_view path) {
    auto& cache = Cache();
    if (const auto it = cache.find(path); it != cache.end()) {
        return it->second;
    }
    SkeletonDataResult result;
    if (const auto text = Resources::LoadText(path)) {
        result = ReadSkeletonData(*text);
        if (!result) {
            result.error = fmt::format("skeleton {}: {}", path, result.error);
        }
    } else {
        result.error = fmt::format("skeleton {}: no such resource", path);
    }
    if (!result) {
        Log::Error(result.error);
    }
    cache.emplace(std::string(path), result);
    return result;
}

void SkeletonLibrary::Clear() {
    Cache().clear();
}

}  // namespace engine
