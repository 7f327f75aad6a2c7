#pragma once
// A fixed-capacity ring queue that never allocates after construction. One slot always stays
// free, so a queue for `size` elements has size + 1 slots. When full it either drops its oldest
// element on PutBack (overwrite) or ignores the new one.

#include <cstdint>
#include <vector>

namespace framework {

template <typename T>
class Queue {
public:
    Queue(int32_t size, bool overwrite)
        : m_queue(static_cast<size_t>(size < 0 ? 1 : size + 1)),
          m_maxSize(size < 0 ? 1 : size + 1),
          m_bOverwrite(overwrite) {}

    int32_t Size() const { return m_size; }
    bool IsEmpty() const { return m_front == m_rear; }
    bool IsFull() const { return (m_front + 1) % m_maxSize == m_rear; }

    // The i-th oldest element (index taken modulo the slot count); the default value past the
    // newest element or for a negative index.
    T Item(int32_t i) const {
        if (i < 0) {
            return T{};
        }
        int32_t index = i % m_maxSize;
        if (index >= m_size) {
            return T{};
        }
        return m_queue[Slot(index + m_rear)];
    }

    void PutBack(T item) {
        if (!IsFull()) {
            m_queue[Slot(m_front)] = std::move(item);
            ++m_size;
            m_front = (m_front + 1) % m_maxSize;
        } else if (m_bOverwrite) {
            m_queue[Slot(m_front)] = std::move(item);
            m_front = (m_front + 1) % m_maxSize;
            m_rear = (m_rear + 1) % m_maxSize;
        }
    }

    // The oldest element, or the default value when empty. The slot keeps its contents.
    T PopFront() {
        if (IsEmpty()) {
            return T{};
        }
        T item = m_queue[Slot(m_rear)];
        --m_size;
        m_rear = (m_rear + 1) % m_maxSize;
        return item;
    }

    // Empties the queue; the slots keep their old contents.
    void Clear() {
        m_front = 0;
        m_rear = 0;
        m_size = 0;
    }

private:
    size_t Slot(int32_t i) const { return static_cast<size_t>(i % m_maxSize); }

    std::vector<T> m_queue;
    int32_t m_maxSize;
    bool m_bOverwrite;
    int32_t m_front = 0;
    int32_t m_rear = 0;
    int32_t m_size = 0;
};

}  // namespace framework
