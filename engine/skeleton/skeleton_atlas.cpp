#include "engine/skeleton/skeleton_atlas.h"

#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/routines/jobs.h"

namespace engine {

namespace {

// An atlas's files as read and decoded.
struct AtlasFiles {
    std::optional<std::string> sprites;
    std::optional<Image> picture;
};

std::optional<Image> DecodeAtlasPicture(const std::string& name) {
    const auto picture = Resources::Load(name + ".png");
    return picture ? Image::LoadPng(*picture) : std::nullopt;
}

AtlasFiles ReadAtlasFiles(const std::string& name) {
    return AtlasFiles{Resources::LoadText(name + ".json"), DecodeAtlasPicture(name)};
}

// Which atlases were loaded or asked for, and those still decoding on a worker. Only the main
// thread reaches it; a worker writes only its own promise.
struct AtlasLoads {
    std::set<std::string, std::less<>> tried;
    std::map<std::string, std::future<AtlasFiles>, std::less<>> coming;
};

AtlasLoads& Loads() {
    static AtlasLoads loads;
    return loads;
}

void Register(const std::string& name, AtlasFiles files) {
    if (files.picture && files.sprites) {
        // The picture is on the disk: it need not stay in memory once uploaded.
        auto source = [name] { return DecodeAtlasPicture(name); };
        if (auto atlas = Atlas::FromJson(name, *files.sprites, std::move(*files.picture), source)) {
            Atlases::Register(std::move(atlas));
        }
    } else {
        Log::Error("skeleton atlas {} not found", name);
    }
}

}  // namespace

Atlas& SkeletonAtlas(std::string_view name) {
    AtlasLoads& loads = Loads();
    // Looked up by view first: a skeleton drawn each frame makes no name string.
    if (!loads.tried.contains(name) && loads.tried.emplace(name).second) {
        const std::string file(name);
        if (auto coming = loads.coming.find(name); coming != loads.coming.end()) {
            AtlasFiles files = coming->second.get();
            loads.coming.erase(coming);
            Register(file, std::move(files));
        } else {
            Register(file, ReadAtlasFiles(file));
        }
    }
    return Atlases::Get(name);
}

void PrefetchSkeletonAtlases(const std::vector<std::string>& names) {
    AtlasLoads& loads = Loads();
    for (const std::string& name : names) {
        if (loads.tried.contains(name) || loads.coming.contains(name)) {
            continue;
        }
        loads.coming.emplace(name,
                             detail::ResultOnWorker<AtlasFiles>([name] { return ReadAtlasFiles(name); }));
    }
}

bool UploadOneDecodedAtlas(Renderer& renderer) {
    AtlasLoads& loads = Loads();
    for (auto& [name, coming] : loads.coming) {
        if (coming.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            // A copy: loading the atlas takes its entry away.
            const std::string file = name;
            SkeletonAtlas(file).Picture().Get(renderer);
            return true;
        }
    }
    return false;
}

}  // namespace engine
