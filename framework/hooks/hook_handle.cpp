/*
 * Implements the ownership of installed hook entries: a handle names its entry by a weak pointer
 * and an id, and moving it passes on the duty to remove that entry. HookHandles gathers such
 * handles and removes them together.
 */
#include "framework/hooks/hook_handle.h"

namespace framework {

HookHandle::HookHandle(HookHandle&& other) noexcept
    : m_entries(std::move(other.m_entries)), m_id(other.m_id) {
    other.m_entries.reset();
    other.m_id = 0;
}

HookHandle& HookHandle::operator=(HookHandle&& other) noexcept {
    if (this != &other) {
        // The entry held so far is removed first; otherwise it would stay installed with no handle
        // left to remove it.
        Remove();
        m_entries = std::move(other.m_entries);
        m_id = other.m_id;
        other.m_entries.reset();
        other.m_id = 0;
    }
    return *this;
}

void HookHandle::Remove() {
    // The lock keeps the entry store alive during the call, and fails when the hook is gone.
    if (std::shared_ptr<Entries> entries = m_entries.lock()) {
        entries->Remove(m_id);
    }
    m_entries.reset();
    m_id = 0;
}

bool HookHandle::IsInstalled() const {
    std::shared_ptr<Entries> entries = m_entries.lock();
    return entries != nullptr && entries->Holds(m_id);
}

HookHandles& HookHandles::operator=(HookHandles&& other) noexcept {
    if (this != &other) {
        RemoveAll();
        m_handles = std::move(other.m_handles);
        other.m_handles.clear();
    }
    return *this;
}

HookHandles& HookHandles::operator+=(HookHandle handle) {
    m_handles.push_back(std::move(handle));
    return *this;
}

HookHandles& HookHandles::operator+=(HookHandles&& handles) {
    for (HookHandle& handle : handles.m_handles) {
        m_handles.push_back(std::move(handle));
    }
    handles.m_handles.clear();
    return *this;
}

void HookHandles::RemoveAll() {
    // Popped one by one because a vector promises no newest-first order when it destroys its
    // elements.
    while (!m_handles.empty()) {
        m_handles.back().Remove();
        m_handles.pop_back();
    }
}

}  // namespace framework
