#pragma once
// The outcome of a skeleton operation that can be refused: ok, or the reason as text.

#include <string>
#include <utility>

namespace engine {

struct SkeletonResult {
    bool ok = true;
    std::string error;

    static SkeletonResult Ok() { return {}; }
    static SkeletonResult Fail(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace engine
