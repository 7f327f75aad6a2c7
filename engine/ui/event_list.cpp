#include "engine/ui/event_list.h"

#include <algorithm>

namespace engine {

void EventList::Set(Handler handler, std::string name) {
    m_entries.clear();
    Add(std::move(handler), std::move(name));
}

void EventList::Add(Handler handler, std::string name, bool oneShot) {
    if (handler) {
        m_entries.push_back({std::move(handler), std::move(name), oneShot, m_nextSerial++});
    }
}

bool EventList::Remove(std::string_view name) {
    auto removed = std::erase_if(m_entries, [&](const Entry& e) { return e.name == name; });
    return removed > 0;
}

bool EventList::Contains(std::string_view name) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.name == name; });
}

std::vector<std::string> EventList::Names() const {
    std::vector<std::string> names;
    for (const Entry& e : m_entries) {
        names.push_back(e.name);
    }
    return names;
}

void EventList::Invoke() {
    // Run a snapshot, so handlers that edit the list (or destroy its owner's state) are safe.
    std::vector<Entry> snapshot = m_entries;
    std::vector<unsigned> spent;
    for (const Entry& e : snapshot) {
        if (e.oneShot) {
            spent.push_back(e.serial);
        }
    }
    if (!spent.empty()) {
        std::erase_if(m_entries, [&](const Entry& e) {
            return std::find(spent.begin(), spent.end(), e.serial) != spent.end();
        });
    }
    for (Entry& e : snapshot) {
        e.handler();
    }
}

}  // namespace engine
