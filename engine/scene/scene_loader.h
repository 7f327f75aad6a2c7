#pragma once
// The runtime's scene registry and the queue of loads in progress.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/scene_manager.h"

namespace engine::detail {

class SceneWorld;

class SceneLoader {
public:
    void Register(std::string name, SceneManager::Builder builder);
    bool IsRegistered(std::string_view name) const;
    AsyncOperation Load(std::string_view name);
    // One frame of loading: the first load in the queue progresses or activates.
    void Advance(SceneWorld& world);
    // After a frame's updates: activates the first load when it has loaded and was allowed to
    // appear during this frame (true then).
    bool ActivateAllowedIn(SceneWorld& world, uint64_t frame);
    // Builds a registered scene at once; false for an unknown name.
    bool Activate(SceneWorld& world, std::string_view name);
    void Clear();

    const std::string& ActiveScene() const { return m_active; }
    void SetLoadFrames(int frames) { m_loadFrames = frames < 1 ? 1 : frames; }

private:
    void ActivateFirst(SceneWorld& world);

    std::map<std::string, SceneManager::Builder, std::less<>> m_builders;
    std::deque<std::shared_ptr<LoadState>> m_loads;
    std::string m_active;
    int m_loadFrames = 3;
};

}  // namespace engine::detail
