#pragma once
// A growable array list that keeps its buffer between uses, for per-frame code (battle units,
// missiles): it grows geometrically with a floor of 32 slots, Clear keeps the buffer, and ToArray
// shares the buffer instead of copying it. Slots past the size that the list itself emptied hold
// the element type's default value. Item is checked against the capacity only, not the size.
//
// A list is a reference object: use Clone for a (shallow) copy.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace framework {

template <typename T>
class ZrList {
public:
    using Buffer = std::vector<T>;

    ZrList() = default;
    ZrList(int32_t capacity, bool fill)
        : buffer(std::make_shared<Buffer>(static_cast<size_t>(capacity < 0 ? 0 : capacity))),
          m_size(fill ? static_cast<int32_t>(buffer->size()) : 0) {}
    ZrList(ZrList&&) noexcept = default;
    ZrList& operator=(ZrList&&) noexcept = default;
    ZrList(const ZrList&) = delete;
    ZrList& operator=(const ZrList&) = delete;

    int32_t size() const { return m_size; }
    int32_t Capacity() const { return buffer ? static_cast<int32_t>(buffer->size()) : 0; }

    // Slot i of the buffer; throws std::out_of_range past the capacity or without a buffer.
    T& Item(int32_t i) { return Slots().at(Index(i)); }
    const T& Item(int32_t i) const { return Slots().at(Index(i)); }
    T& operator[](int32_t i) { return Item(i); }
    const T& operator[](int32_t i) const { return Item(i); }

    template <typename I>
    requires(std::is_integral_v<I> || std::is_enum_v<I>) T& Get(I idx) { return Item(ToIndex(idx)); }
    template <typename I>
    requires(std::is_integral_v<I> || std::is_enum_v<I>) const T& Get(I idx) const {
        return Item(ToIndex(idx));
    }

    void Add(T item) {
        if (!buffer || m_size == Capacity()) {
            AllocateMore();
        }
        (*buffer)[Index(m_size)] = std::move(item);
        ++m_size;
    }

    // Inserts before position index; an index outside 0 .. size - 1 appends.
    void Insert(int32_t index, T item) {
        if (!buffer || m_size == Capacity()) {
            AllocateMore();
        }
        if (index < 0 || index >= m_size) {
            Add(std::move(item));
            return;
        }
        Buffer& slots = *buffer;
        for (int32_t i = m_size; i > index; --i) {
            slots[Index(i)] = std::move(slots[Index(i - 1)]);
        }
        slots[Index(index)] = std::move(item);
        ++m_size;
    }

    int32_t IndexOf(const T& item) const {
        if (!buffer) {
            return -1;
        }
        for (int32_t i = 0; i < m_size; ++i) {
            if ((*buffer)[Index(i)] == item) {
                return i;
            }
        }
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    bool Remove(const T& item) {
        int32_t index = IndexOf(item);
        if (index < 0) {
            return false;
        }
        RemoveAt(index);
        return true;
    }

    void RemoveAt(int32_t index) {
        if (!buffer || index < 0 || index >= m_size) {
            return;
        }
        Buffer& slots = *buffer;
        --m_size;
        for (int32_t i = index; i < m_size; ++i) {
            slots[Index(i)] = std::move(slots[Index(i + 1)]);
        }
        slots[Index(m_size)] = T{};
    }

    T PopBack() {
        if (m_size <= 0) {
            return T{};
        }
        --m_size;
        T item = std::move((*buffer)[Index(m_size)]);
        (*buffer)[Index(m_size)] = T{};
        return item;
    }

    T PopFront() {
        if (m_size <= 0) {
            return T{};
        }
        T item = std::move((*buffer)[0]);
        RemoveAt(0);
        return item;
    }

    // Defaults every slot of the buffer; the buffer stays.
    void Clear() {
        if (buffer) {
            for (T& slot : *buffer) {
                slot = T{};
            }
        }
        m_size = 0;
    }

    // Drops the buffer.
    void Release() {
        m_size = 0;
        buffer.reset();
    }

    // Trims the buffer to the size and hands out the buffer itself (none when empty): writes
    // through Item show in it until the next growth replaces the list's buffer.
    std::shared_ptr<Buffer> ToArray() {
        Trim();
        return buffer;
    }

    // Capacity and size both equal to this list's size.
    ZrList Clone() const {
        ZrList copy(m_size, true);
        for (int32_t i = 0; i < m_size; ++i) {
            (*copy.buffer)[Index(i)] = (*buffer)[Index(i)];
        }
        return copy;
    }

    void MakeReverse() {
        for (int32_t i = 0; i < m_size / 2; ++i) {
            std::swap((*buffer)[Index(i)], (*buffer)[Index(m_size - 1 - i)]);
        }
    }

    // Adds rhs's elements in order (appending a list to itself adds each element once).
    void Append(const ZrList& rhs) {
        int32_t count = rhs.m_size;
        for (int32_t i = 0; i < count; ++i) {
            Add(T(rhs.Item(i)));
        }
    }

    ZrList Select(const std::function<bool(const T&)>& predict) const {
        ZrList result;
        for (int32_t i = 0; i < m_size; ++i) {
            if (predict((*buffer)[Index(i)])) {
                result.Add((*buffer)[Index(i)]);
            }
        }
        return result;
    }

    // 5 x size swaps of two independently drawn positions.
    void Shuffle() {
        if (m_size <= 0) {
            return;
        }
        for (int32_t n = 0; n < 5 * m_size; ++n) {
            int32_t a = engine::Random::Range(0, m_size);
            int32_t b = engine::Random::Range(0, m_size);
            std::swap((*buffer)[Index(a)], (*buffer)[Index(b)]);
        }
    }

    T RandomChoose() const {
        if (m_size <= 0) {
            return T{};
        }
        return (*buffer)[Index(engine::Random::Range(0, m_size))];
    }

    // min(count, size) elements at distinct positions: a clone shuffled twice, cut to count.
    ZrList RandomChoose(int32_t count) const {
        ZrList shuffled = Clone();
        shuffled.Shuffle();
        shuffled.Shuffle();
        ZrList result;
        int32_t take = count < m_size ? count : m_size;
        for (int32_t i = 0; i < take; ++i) {
            result.Add(std::move((*shuffled.buffer)[Index(i)]));
        }
        return result;
    }

    void Do(const std::function<void(T&)>& act) {
        for (int32_t i = 0; i < m_size; ++i) {
            act((*buffer)[Index(i)]);
        }
    }

private:
    static size_t Index(int32_t i) { return static_cast<size_t>(i); }

    template <typename I>
    static int32_t ToIndex(I idx) {
        if constexpr (std::is_enum_v<I>) {
            return static_cast<int32_t>(static_cast<std::underlying_type_t<I>>(idx));
        } else {
            return static_cast<int32_t>(idx);
        }
    }

    Buffer& Slots() const {
        if (!buffer) {
            throw std::out_of_range("list has no buffer");
        }
        return *buffer;
    }

    // Growth and trimming copy rather than move: the old buffer may be an array handed out by
    // ToArray, which must keep its contents.
    void AllocateMore() {
        int32_t capacity = Capacity();
        int32_t grown = !buffer ? 32 : (2 * capacity > 32 ? 2 * capacity : 32);
        auto larger = std::make_shared<Buffer>(static_cast<size_t>(grown));
        for (int32_t i = 0; i < m_size; ++i) {
            (*larger)[Index(i)] = (*buffer)[Index(i)];
        }
        buffer = std::move(larger);
    }

    void Trim() {
        if (m_size <= 0) {
            buffer.reset();
            return;
        }
        if (m_size < Capacity()) {
            auto exact = std::make_shared<Buffer>(static_cast<size_t>(m_size));
            for (int32_t i = 0; i < m_size; ++i) {
                (*exact)[Index(i)] = (*buffer)[Index(i)];
            }
            buffer = std::move(exact);
        }
    }

    std::shared_ptr<Buffer> buffer;
    int32_t m_size = 0;
};

}  // namespace framework
