#include "engine/skeleton/skeleton_atlas.h"

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/routines/jobs.h"

namespace engine {

namespace {

// An atlas's files as they are read on the workers: the sprite list apart from the picture, so
// that the atlas can be made while its picture still decodes.
using PictureOnItsWay = std::shared_ptr<std::future<std::optional<Image>>>;
struct ComingAtlas {
    std::future<std::optional<std::string>> sprites;
    // Shared by the atlas's picture slot and the upload ahead; taken once.
    PictureOnItsWay picture;
};

std::optional<Image> DecodeAtlasPicture(const std::string& name) {
    const auto picture = Resources::Load(name + ".png");
    return picture ? Image::LoadPng(*picture) : std::nullopt;
}

ComingAtlas ReadOnWorker(const std::string& name) {
    return ComingAtlas{
        detail::ResultOnWorker<std::optional<std::string>>(
            [name] { return Resources::LoadText(name + ".json"); }),
        std::make_shared<std::future<std::optional<Image>>>(
            detail::ResultOnWorker<std::optional<Image>>([name] { return DecodeAtlasPicture(name); }))};
}

// Decoded and not taken yet.
bool Ready(const PictureOnItsWay& picture) {
    return picture->valid() && picture->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Which atlases were loaded or asked for, those still read on a worker, and those made before
// their picture had arrived. Only the main thread reaches it; a worker writes only its promises.
struct AtlasLoads {
    std::set<std::string, std::less<>> tried;
    std::map<std::string, ComingAtlas, std::less<>> coming;
    std::map<std::string, PictureOnItsWay, std::less<>> arriving;
};

AtlasLoads& Loads() {
    static AtlasLoads loads;
    return loads;
}

void ReportMissing(const std::string& name) {
    Log::Error("skeleton atlas {} not found", name);
}

void Register(const std::string& name, std::optional<std::string> sprites, std::optional<Image> picture) {
    if (!picture || !sprites) {
        ReportMissing(name);
        return;
    }
    // The picture is on the disk: it need not stay in memory once uploaded.
    auto source = [name] { return DecodeAtlasPicture(name); };
    if (auto atlas = Atlas::FromJson(name, *sprites, std::move(*picture), source)) {
        Atlases::Register(std::move(atlas));
    }
}

// The atlas made from its sprite list now, its picture taken when first looked at (drawn).
void RegisterArriving(const std::string& name, const std::string& sprites, PictureOnItsWay picture) {
    auto source = [name] { return DecodeAtlasPicture(name); };
    std::unique_ptr<Atlas> atlas = Atlas::FromJson(name, sprites, Image(), source);
    if (!atlas) {
        return;
    }
    atlas->Picture().SetComingPicture(
        [name, picture] {
            std::optional<Image> arrived = picture->get();
            if (!arrived) {
                ReportMissing(name);
            }
            return arrived;
        },
        source);
    Atlases::Register(std::move(atlas));
    Loads().arriving.emplace(name, std::move(picture));
}

void Take(const std::string& name, ComingAtlas coming) {
    std::optional<std::string> sprites = coming.sprites.get();
    if (sprites && !Ready(coming.picture)) {
        RegisterArriving(name, *sprites, std::move(coming.picture));
        return;
    }
    Register(name, std::move(sprites), coming.picture->get());
}

}  // namespace

Atlas& SkeletonAtlas(std::string_view name) {
    AtlasLoads& loads = Loads();
    // Looked up by view first: a skeleton drawn each frame makes no name string.
    if (!loads.tried.contains(name) && loads.tried.emplace(name).second) {
        const std::string file(name);
        if (auto coming = loads.coming.find(name); coming != loads.coming.end()) {
            ComingAtlas files = std::move(coming->second);
            loads.coming.erase(coming);
            Take(file, std::move(files));
        } else {
            Register(file, Resources::LoadText(file + ".json"), DecodeAtlasPicture(file));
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
        loads.coming.emplace(name, ReadOnWorker(name));
    }
}

bool UploadOneDecodedAtlas(Renderer& renderer) {
    AtlasLoads& loads = Loads();
    for (auto& [name, coming] : loads.coming) {
        if (Ready(coming.picture)) {
            // A copy: loading the atlas takes its entry away.
            const std::string file = name;
            SkeletonAtlas(file).Picture().Get(renderer);
            return true;
        }
    }
    for (auto it = loads.arriving.begin(); it != loads.arriving.end();) {
        if (!Ready(it->second)) {
            ++it;
            continue;
        }
        TextureSlot& picture = Atlases::Get(it->first).Picture();
        it = loads.arriving.erase(it);
        if (!picture.IsMadeOn(renderer)) {
            picture.Get(renderer);
            return true;
        }
    }
    return false;
}

}  // namespace engine
