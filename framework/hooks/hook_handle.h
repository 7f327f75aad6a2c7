#pragma once
// HookHandle: what installing an entry in a Hook gives back. It removes exactly that entry, when
// asked or when it goes away, and never touches another. It may outlive its hook (then removing
// does nothing). HookHandles keeps every handle of one owner (the game's start-up, a view, a test)
// so that all it installed goes away with it.

#include <cstdint>
#include <memory>
#include <vector>

namespace framework {

class HookHandle {
public:
    // What a hook keeps its entries in; a handle reaches it weakly.
    class Entries {
    public:
        virtual ~Entries() = default;
        virtual void Remove(uint64_t id) = 0;
        virtual bool Holds(uint64_t id) const = 0;
    };

    HookHandle() = default;
    HookHandle(std::weak_ptr<Entries> entries, uint64_t id) : m_entries(std::move(entries)), m_id(id) {}
    HookHandle(HookHandle&& other) noexcept;
    HookHandle& operator=(HookHandle&& other) noexcept;
    HookHandle(const HookHandle&) = delete;
    HookHandle& operator=(const HookHandle&) = delete;
    ~HookHandle() { Remove(); }

    void Remove();
    bool IsInstalled() const;

private:
    std::weak_ptr<Entries> m_entries;
    uint64_t m_id = 0;
};

class HookHandles {
public:
    HookHandles() = default;
    HookHandles(HookHandles&&) = default;
    HookHandles& operator=(HookHandles&& other) noexcept;
    HookHandles(const HookHandles&) = delete;
    HookHandles& operator=(const HookHandles&) = delete;
    ~HookHandles() { RemoveAll(); }

    HookHandles& operator+=(HookHandle handle);
    HookHandles& operator+=(HookHandles&& handles);
    // The newest first, so a stacked answer gives way in the order it was put on.
    void RemoveAll();
    size_t Count() const { return m_handles.size(); }

private:
    std::vector<HookHandle> m_handles;
};

}  // namespace framework
