#pragma once
// The skeleton file: a readable JSON text. Top level: "skeleton" (name), "atlas", "bones",
// "slots", "skins", "events" and "animations", all lists in stored order. Colours are
// "rrggbbaa" hex texts. See the writer for the exact shape of every entry.

#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

struct SkeletonDataResult {
    std::shared_ptr<const SkeletonData> data;
    std::string error;  // what is wrong and where, when data is none
    explicit operator bool() const { return data != nullptr; }
};

SkeletonDataResult ReadSkeletonData(std::string_view text);
std::string WriteSkeletonData(const SkeletonData& data);

}  // namespace engine
