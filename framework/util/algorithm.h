#pragma once
// Sorting with a caller-given order. Here comp(a, b) is true when a may stand before b (compare
// Util::SafeSort, whose comparison means "must go after").

#include <cstddef>
#include <utility>
#include <vector>

namespace framework {

class Algorithm {
public:
    // Selection sort in place; not stable.
    template <typename T, typename Comp>
    static void Sort(std::vector<T>& list, Comp comp) {
        const size_t size = list.size();
        for (size_t i = 0; i + 1 < size; ++i) {
            size_t best = i;
            for (size_t j = i + 1; j < size; ++j) {
                if (!comp(list[best], list[j])) {
                    best = j;
                }
            }
            if (best != i) {
                std::swap(list[i], list[best]);
            }
        }
    }

    // Top-down merge sort: `to` is cleared and receives the sorted elements; `from` is the work
    // space and is left in no particular order. Stable when comp is true for equal elements.
    template <typename T, typename Comp>
    static void MergeSort(std::vector<T>& from, std::vector<T>& to, Comp comp) {
        to.clear();
        for (const T& item : from) {
            to.push_back(item);
        }
        SortRange(from, to, 0, from.size(), comp);
    }

private:
    // Sorts [min, max) of `source` into `target`; both hold the same elements there on entry.
    template <typename T, typename Comp>
    static void SortRange(std::vector<T>& source, std::vector<T>& target, size_t min, size_t max,
                          Comp& comp) {
        if (max - min < 2) {
            return;
        }
        size_t mid = (min + max) / 2;
        SortRange(target, source, min, mid, comp);
        SortRange(target, source, mid, max, comp);
        size_t left = min;
        size_t right = mid;
        for (size_t k = min; k < max; ++k) {
            if (left < mid && (right >= max || comp(source[left], source[right]))) {
                target[k] = source[left++];
            } else {
                target[k] = source[right++];
            }
        }
    }
};

}  // namespace framework
