#pragma once
// Object templates for the skeleton files the resources list in "Prefab/Skeletons.json": each
// template path ("Prefab/Heros/heros_01") builds a root carrying a SkeletonAnimation loaded
// from that path, which `decorate` may then dress (the game adds its own components there).

#include <functional>

namespace engine {

class GameObject;
class SkeletonAnimation;

using SkeletonDecorator = std::function<void(GameObject& root, SkeletonAnimation& skeleton)>;

// Registers with the current runtime's templates; returns how many were registered (0, logged,
// when the index is missing or broken).
int RegisterSkeletonTemplates(SkeletonDecorator decorate = {});

}  // namespace engine
