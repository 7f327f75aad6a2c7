#pragma once
// An ordered list of pairs searched linearly from either side. Keys are not unique: every lookup
// finds the earliest matching pair. A Find without a match throws KeyNotFoundError carrying the
// key's text.
//
// FindByFirst/FindBySecond (and the Contains pair) always work; the shorter Find and Contains
// overloads exist when the two types differ, so the side follows from the key's type.

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/containers/key_text.h"
#include "framework/containers/zr_tuple.h"

namespace framework {

class KeyNotFoundError : public std::out_of_range {
public:
    explicit KeyNotFoundError(const std::string& key) : std::out_of_range(key) {}
};

template <typename T1, typename T2>
class PairSet {
public:
    using Pair = ZrTuple<T1, T2>;

    int32_t size() const { return static_cast<int32_t>(m_list.size()); }

    // Throws std::out_of_range outside 0 .. size - 1.
    Pair& Get(int32_t idx) { return m_list.at(static_cast<size_t>(idx)); }
    const Pair& Get(int32_t idx) const { return m_list.at(static_cast<size_t>(idx)); }

    void Add(T1 first, T2 second) { m_list.emplace_back(std::move(first), std::move(second)); }

    const T2& FindByFirst(const T1& key) const {
        for (const Pair& pair : m_list) {
            if (pair.first == key) {
                return pair.second;
            }
        }
        throw KeyNotFoundError(detail::KeyText(key));
    }

    const T1& FindBySecond(const T2& key) const {
        for (const Pair& pair : m_list) {
            if (pair.second == key) {
                return pair.first;
            }
        }
        throw KeyNotFoundError(detail::KeyText(key));
    }

    bool ContainsFirst(const T1& key) const {
        for (const Pair& pair : m_list) {
            if (pair.first == key) {
                return true;
            }
        }
        return false;
    }

    bool ContainsSecond(const T2& key) const {
        for (const Pair& pair : m_list) {
            if (pair.second == key) {
                return true;
            }
        }
        return false;
    }

    // The side is the one whose type the key has (exactly, else by conversion, first side first).
    template <typename K>
    requires(!std::same_as<T1, T2>) decltype(auto) Find(const K& key) const {
        if constexpr (KeyIsFirst<K>()) {
            return FindByFirst(key);
        } else {
            return FindBySecond(key);
        }
    }
    template <typename K>
    requires(!std::same_as<T1, T2>) bool Contains(const K& key) const {
        if constexpr (KeyIsFirst<K>()) {
            return ContainsFirst(key);
        } else {
            return ContainsSecond(key);
        }
    }

    // New pairs with the same values, in order.
    PairSet Clone() const {
        PairSet copy;
        for (const Pair& pair : m_list) {
            copy.Add(pair.first, pair.second);
        }
        return copy;
    }

private:
    template <typename K>
    static constexpr bool KeyIsFirst() {
        using Key = std::remove_cvref_t<K>;
        if constexpr (std::same_as<Key, T1>) {
            return true;
        } else if constexpr (std::same_as<Key, T2>) {
            return false;
        } else {
            return std::is_convertible_v<const K&, T1>;
        }
    }

    std::vector<Pair> m_list;
};

}  // namespace framework
