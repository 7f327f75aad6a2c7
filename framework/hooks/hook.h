#pragma once
// Hook<R(Args...)>: a point where code lets the code above it take part without knowing it (the
// director ticking a feature, a model telling whoever listens, a model asking a later feature for
// a value). Entries are installed one at a time; each Install gives back the handle that removes
// exactly that entry, so installing one entry never replaces or clears another.
//
// - Hook<void(Args...)> runs every installed entry, in the order they were installed; with none
//   it does nothing.
// - Hook<R(Args...)> asks the entry installed last; with none it answers its neutral value: R{}
//   unless the hook is made with another, which its owner documents. Removing the last entry lets
//   the one before answer again.
//
// Main thread only. An entry may install or remove entries while the hook runs: one installed
// during a call first runs at the next call, one removed never runs again.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/hooks/hook_handle.h"

namespace framework {

template <typename Signature>
class Hook;

template <typename R, typename... Args>
class Hook<R(Args...)> {
    static_assert(!std::is_reference_v<R>, "a hook answers by value");
    static constexpr bool kAnswers = !std::is_void_v<R>;
    struct NoValue {};
    using Neutral = std::conditional_t<kAnswers, R, NoValue>;

public:
    using Function = std::function<R(Args...)>;

    Hook() : m_entries(std::make_shared<Entries>(Neutral{})) {}
    template <typename V = Neutral>
    requires(kAnswers&& std::is_convertible_v<V, R>) explicit Hook(V neutral)
        : m_entries(std::make_shared<Entries>(Neutral(std::move(neutral)))) {}
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    // An empty function installs nothing (the handle is empty).
    [[nodiscard]] HookHandle Install(Function function) {
        if (!function) {
            return {};
        }
        const uint64_t id = ++m_entries->lastId;
        m_entries->list.push_back(std::make_unique<Entry>(Entry{id, std::move(function), false}));
        return HookHandle(m_entries, id);
    }

    bool IsInstalled() const {
        for (const auto& entry : m_entries->list) {
            if (!entry->removed) {
                return true;
            }
        }
        return false;
    }

    R operator()(Args... args) const {
        // Held for the call: an entry may even remove the object that owns the hook.
        std::shared_ptr<Entries> entries = m_entries;
        Calling calling(*entries);
        if constexpr (kAnswers) {
            for (size_t i = entries->list.size(); i > 0; --i) {
                Entry* entry = entries->list[i - 1].get();
                if (!entry->removed) {
                    return entry->function(args...);
                }
            }
            return entries->neutral;
        } else {
            const size_t count = entries->list.size();
            for (size_t i = 0; i < count; ++i) {
                Entry* entry = entries->list[i].get();
                if (!entry->removed) {
                    entry->function(args...);
                }
            }
        }
    }

private:
    struct Entry {
        uint64_t id;
        Function function;
        bool removed;
    };

    // Entries are kept apart from the hook so that handles may outlive it. While a call runs, a
    // removed entry is only marked (it may be the one running) and leaves the list afterwards.
    struct Entries : HookHandle::Entries {
        explicit Entries(Neutral value) : neutral(std::move(value)) {}

        std::vector<std::unique_ptr<Entry>> list;
        uint64_t lastId = 0;
        int32_t calls = 0;
        [[no_unique_address]] Neutral neutral;

        void Remove(uint64_t id) override {
            for (auto& entry : list) {
                if (entry->id == id) {
                    entry->removed = true;
                }
            }
            Compact();
        }
        bool Holds(uint64_t id) const override {
            for (const auto& entry : list) {
                if (entry->id == id && !entry->removed) {
                    return true;
                }
            }
            return false;
        }
        void Compact() {
            if (calls == 0) {
                std::erase_if(list, [](const std::unique_ptr<Entry>& entry) { return entry->removed; });
            }
        }
    };

    struct Calling {
        explicit Calling(Entries& entries) : m_entries(entries) { ++m_entries.calls; }
        ~Calling() {
            --m_entries.calls;
            m_entries.Compact();
        }
        Entries& m_entries;
    };

    std::shared_ptr<Entries> m_entries;
};

}  // namespace framework
