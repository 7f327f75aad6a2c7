#pragma once

#include <deque>
#include <functional>
#include <initializer_list>

#include "game/core/zr_resource.h"

namespace game {

// A bundle of resource amounts keyed by type: a price of several resources, or a reward. At most
// one member per type; members are enumerated in the order their types were first added.
//
// The set keeps its own copies of what is added to it: adding into one set never changes another
// set, the resource that was added, or a shared constant reward. Pointers to members stay valid
// for the set's lifetime (members are never removed).
class ZrResourceSet {
public:
    using Types = ZrResourceTypes;

    ZrResourceSet() = default;
    explicit ZrResourceSet(const ZrResource& resource);
    ZrResourceSet(Types type, int64_t amount);
    ZrResourceSet(std::initializer_list<ZrResource> resources);

    // A copy is a deep copy: its members are new resources, unbound to ledgers.
    ZrResourceSet(const ZrResourceSet& other);
    ZrResourceSet& operator=(const ZrResourceSet& other);
    ZrResourceSet(ZrResourceSet&&) noexcept = default;
    ZrResourceSet& operator=(ZrResourceSet&&) noexcept = default;

    // Adds the amount into the member of the same type, or keeps a copy of the resource as the
    // member of its type. nullptr changes nothing and gives false.
    bool Add(const ZrResource* resource);
    bool Add(const ZrResource& resource) { return Add(&resource); }
    // Adds every member of the other set, in that set's order.
    bool Add(const ZrResourceSet& set);
    bool Add(Types type, int64_t amount);

    // The member of that type, or nullptr.
    ZrResource* Get(Types type);
    const ZrResource* Get(Types type) const;
    // The member with the lowest type value in 0..95, or nullptr.
    ZrResource* Get();

    int32_t Size() const { return static_cast<int32_t>(m_members.size()); }

    void DoAct(const std::function<void(ZrResource&)>& callback);
    void DoAct(const std::function<void(const ZrResource&)>& callback) const;

    // True when every member is enough to spend; stops at the first that is not. Empty is enough.
    bool IsEnoughForConsume();
    void Earn();
    void Buy();
    // Spends every member, or nothing at all when any member is not enough.
    void Consume();

private:
    std::deque<ZrResource> m_members;
};

}  // namespace game
