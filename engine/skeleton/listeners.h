#pragma once
// A list of callbacks that can be added to and removed from by id, also while it is being
// called: a callback removed during a call is not called afterwards, one added is called from
// the next call on (the next outermost one, when the list is called again from its own callback).
//
// A call walks the list in place, so that calling allocates nothing: what is added meanwhile
// waits in a list of its own, and what is removed is only marked until the outermost call ends.
// The owner must outlive its calls.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;
    using Id = std::uint32_t;

    Id Add(Callback callback) {
        const Id id = ++m_lastId;
        (m_calling > 0 ? m_added : m_entries).push_back(Entry{id, std::move(callback), true});
        return id;
    }

    void Remove(Id id) {
        for (std::vector<Entry>* list : {&m_entries, &m_added}) {
            for (auto it = list->begin(); it != list->end(); ++it) {
                if (it->id == id && it->alive) {
                    Drop(*list, it);
                    return;
                }
            }
        }
    }

    void Clear() {
        if (m_calling > 0) {
            for (Entry& entry : m_entries) {
                entry.alive = false;
            }
            m_added.clear();  // never called yet, so never in use
            m_swept = true;
            return;
        }
        m_entries.clear();
        m_added.clear();
    }

    // Room for this many listeners before adding one allocates.
    void Reserve(size_t count) { m_entries.reserve(count); }

    bool Empty() const {
        for (const std::vector<Entry>* list : {&m_entries, &m_added}) {
            for (const Entry& entry : *list) {
                if (entry.alive) {
                    return false;
                }
            }
        }
        return true;
    }

    void operator()(Args... args) const {
        if (m_entries.empty()) {
            return;
        }
        const Calling calling(*this);
        // Nothing is added to or taken out of the list during a call, so the entries stay put.
        const size_t count = m_entries.size();
        for (size_t i = 0; i < count; ++i) {
            const Entry& entry = m_entries[i];
            if (entry.alive) {
                entry.callback(args...);
            }
        }
    }

private:
    struct Entry {
        Id id;
        Callback callback;
        bool alive;
    };

    // Counts a call while it lasts, also when a callback throws.
    struct Calling {
        explicit Calling(const Listeners& owner) : list(owner) { ++list.m_calling; }
        ~Calling() {
            if (--list.m_calling == 0) {
                list.Settle();
            }
        }
        Calling(const Calling&) = delete;
        Calling& operator=(const Calling&) = delete;
        const Listeners& list;
    };

    void Drop(std::vector<Entry>& list, typename std::vector<Entry>::iterator it) {
        if (m_calling > 0 && &list == &m_entries) {
            it->alive = false;  // it may be the callback running now
            m_swept = true;
        } else {
            list.erase(it);
        }
    }

    // After the outermost call: the removed entries go, the added ones join.
    void Settle() const {
        if (m_swept) {
            std::erase_if(m_entries, [](const Entry& entry) { return !entry.alive; });
            m_swept = false;
        }
        for (Entry& entry : m_added) {
            m_entries.push_back(std::move(entry));
        }
        m_added.clear();
    }

    mutable std::vector<Entry> m_entries;
    mutable std::vector<Entry> m_added;
    mutable int m_calling = 0;
    mutable bool m_swept = false;
    Id m_lastId = 0;
};

}  // namespace engine
