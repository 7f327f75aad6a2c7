/*
 * Collects resource amounts so that each type has a single member, and applies ledger operations
 * to all of them. Every way of filling the set goes through the Add methods, which look for a
 * member of the type before appending one. Spending relies on that uniqueness, because each member
 * is checked against its ledger on its own.
 */
#include "game/core/zr_resource_set.h"

namespace game {

ZrResourceSet::ZrResourceSet(const ZrResource& resource) {
    Add(resource);
}

ZrResourceSet::ZrResourceSet(Types type, int64_t amount) {
    Add(type, amount);
}

ZrResourceSet::ZrResourceSet(std::initializer_list<ZrResource> resources) {
    for (const ZrResource& resource : resources) {
        Add(resource);
    }
}

ZrResourceSet::ZrResourceSet(const ZrResourceSet& other) {
    // Going through Add clones each member, which leaves ledger pointers behind.
    Add(other);
}

ZrResourceSet& ZrResourceSet::operator=(const ZrResourceSet& other) {
    if (this != &other) {
        ZrResourceSet copy(other);
        // The old members are replaced as a whole, so pointers taken from this set before an
        // assignment must not be used after it.
        m_members = std::move(copy.m_members);
    }
    return *this;
}

bool ZrResourceSet::Add(const ZrResource* resource) {
    if (resource == nullptr) {
        return false;
    }
    if (ZrResource* member = Get(resource->Type())) {
        member->AddAmount(*resource);
    } else {
        // Appending to a deque leaves existing elements in place, which keeps pointers handed out
        // by Get usable. A vector could move them.
        m_members.push_back(resource->Clone());
    }
    return true;
}

bool ZrResourceSet::Add(const ZrResourceSet& set) {
    // Adding a set into itself doubles it; iterate over a snapshot of the current size.
    const size_t count = set.m_members.size();
    for (size_t i = 0; i < count; ++i) {
        Add(&set.m_members[i]);
    }
    return true;
}

bool ZrResourceSet::Add(Types type, int64_t amount) {
    if (ZrResource* member = Get(type)) {
        member->AddAmount(amount);
    } else {
        m_members.emplace_back(type, amount);
    }
    return true;
}

ZrResource* ZrResourceSet::Get(Types type) {
    for (ZrResource& member : m_members) {
        if (member.Type() == type) {
            return &member;
        }
    }
    return nullptr;
}

const ZrResource* ZrResourceSet::Get(Types type) const {
    // The search changes nothing, and the result is handed back as a pointer to const.
    return const_cast<ZrResourceSet*>(this)->Get(type);
}

ZrResource* ZrResourceSet::Get() {
    ZrResource* lowest = nullptr;
    for (ZrResource& member : m_members) {
        const int32_t value = ToInt(member.Type());
        // Types outside the real range can be held as plain amounts but are never chosen here,
        // even when they are the only members.
        if (value < 0 || value >= ToInt(Types::NumberOfTypes)) {
            continue;
        }
        if (lowest == nullptr || value < ToInt(lowest->Type())) {
            lowest = &member;
        }
    }
    return lowest;
}

void ZrResourceSet::DoAct(const std::function<void(ZrResource&)>& callback) {
    for (ZrResource& member : m_members) {
        callback(member);
    }
}

void ZrResourceSet::DoAct(const std::function<void(const ZrResource&)>& callback) const {
    for (const ZrResource& member : m_members) {
        callback(member);
    }
}

// Not const, since asking a member may bind it to its ledger.
bool ZrResourceSet::IsEnoughForConsume() {
    for (ZrResource& member : m_members) {
        if (!member.IsEnoughForConsume()) {
            return false;
        }
    }
    return true;
}

void ZrResourceSet::Earn() {
    for (ZrResource& member : m_members) {
        member.Earn();
    }
}

void ZrResourceSet::Buy() {
    for (ZrResource& member : m_members) {
        member.Buy();
    }
}

void ZrResourceSet::Consume() {
    // All members are checked before the first is spent, so a shortage in a later one cannot leave
    // the price half paid. Two separate members of 60 of one type would each pass against a
    // balance of 100, which is why types must not repeat.
    if (!IsEnoughForConsume()) {
        return;
    }
    for (ZrResource& member : m_members) {
        member.Consume();
    }
}

}  // namespace game
