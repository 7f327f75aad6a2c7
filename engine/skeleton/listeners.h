#pragma once
// A list of callbacks that can be added to and removed from by id, also while it is being
// called: a callback removed during a call is not called afterwards, one added is called from
// the next call on.

#include <cstdint>
#include <functional>
#include <memory>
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
        m_entries.push_back(std::make_shared<Entry>(Entry{id, std::move(callback), true}));
        return id;
    }

    void Remove(Id id) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->alive = false;
                m_entries.erase(it);
                return;
            }
        }
    }

    void Clear() {
        for (auto& entry : m_entries) {
            entry->alive = false;
        }
        m_entries.clear();
    }

    bool Empty() const { return m_entries.empty(); }

    void operator()(Args... args) const {
        if (m_entries.empty()) {
            return;
        }
        const auto snapshot = m_entries;
        for (const auto& entry : snapshot) {
            if (entry->alive) {
                entry->callback(args...);
            }
        }
    }

private:
    struct Entry {
        Id id;
        Callback callback;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;
    Id m_lastId = 0;
};

}  // namespace engine
