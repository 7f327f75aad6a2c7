#pragma once
// A store of pooled skeletons per kind T (T only tells the stores apart), keyed by object template
// name: the template remembered for each name (the path of a registered object template) and
// the idle skeletons made from it, used as a stack. Stores belong to one engine run, as the
// skeletons in them do: a new engine::Runtime (tests make them) finds them empty.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battleview/units/skeleton_view.h"
#include "engine/runtime/runtime.h"

namespace battleview {

template <typename T>
class SkeletonList {
public:
    using FreeList = std::vector<engine::Ref<SkeletonView>>;

    // The idle skeletons of the name, created empty on first use.
    static FreeList& Get(std::string_view name) {
        Store& store = Current();
        auto it = store.free.find(name);
        if (it == store.free.end()) {
            it = store.free.emplace(std::string(name), FreeList()).first;
        }
        return it->second;
    }
    // The template remembered for the name, or none.
    static const std::string* GetObject(std::string_view name) {
        Store& store = Current();
        const auto it = store.templates.find(name);
        return it == store.templates.end() ? nullptr : &it->second;
    }
    static void SetObject(std::string_view name, std::string objectTemplate) {
        Current().templates[std::string(name)] = std::move(objectTemplate);
    }

private:
    struct Store {
        uint64_t runtime = 0;
        std::map<std::string, std::string, std::less<>> templates;
        std::map<std::string, FreeList, std::less<>> free;
    };
    static Store& Current() {
        static Store store;
        const engine::Runtime* runtime = engine::Runtime::Current();
        const uint64_t id = runtime != nullptr ? runtime->Id() : 0;
        if (store.runtime != id) {
            store = Store{id, {}, {}};
        }
        return store;
    }
};

}  // namespace battleview
