#pragma once
// A list of handlers run together: a button's clicks, a tween's finish, a toggle's change. Each
// handler may carry a name (the operation it stands for, such as "ClosePopup"), so lists can be
// checked and edited by name. A handler can be added once (it leaves the list after its first
// run). Handlers may change the list while it runs; changes apply from the next run.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class EventList {
public:
    using Handler = std::function<void()>;

    // Replaces every handler with this one.
    void Set(Handler handler, std::string name = {});
    void Add(Handler handler, std::string name = {}, bool oneShot = false);
    // Removes the handlers of that name; true when there was one.
    bool Remove(std::string_view name);
    void Clear() { m_entries.clear(); }

    bool Empty() const { return m_entries.empty(); }
    size_t Size() const { return m_entries.size(); }
    bool Contains(std::string_view name) const;
    std::vector<std::string> Names() const;

    void Invoke();

private:
    struct Entry {
        Handler handler;
        std::string name;
        bool oneShot = false;
        unsigned serial = 0;
    };
    std::vector<Entry> m_entries;
    unsigned m_nextSerial = 1;
};

}  // namespace engine
