#pragma once
// Stateless helpers every layer calls: the device clock in milliseconds, the device id, integer
// ranges, the MD5 hex digest, amount texts, string building, wrapping numbers into guarded
// values, and generic operations over the everyday list (std::vector).

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "framework/util/text_of.h"
#include "framework/values/sec_value_double.h"
#include "framework/values/sec_value_float.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"

namespace framework {

class Util {
public:
    // The device's local wall-clock time in whole milliseconds since midnight, 1 January of
    // year 1.
    static int64_t GetTickCount();

    // The device id; "unknown" until one is assigned.
    static const std::string& GetUniqueID();
    static void SetUUID(std::string uuid);
    static bool HasUniqueID();

    // from, from + 1, ..., to - 1; empty when from >= to.
    static std::vector<int32_t> Range(int32_t from, int32_t to);

    // The MD5 digest of the text's bytes as 32 lower-case hexadecimal digits.
    static std::string MD5(std::string_view strToEncrypt);

    // Decimal text with a comma between groups of three digits from 1000 up (1,234); amounts
    // below 1000, negative ones included, get no commas.
    static std::string ToAmountString(int32_t amount);
    static std::string ToAmountString(int64_t amount);

    // str followed by the text of each argument (absent arguments add nothing).
    template <typename... Args>
    static std::string CombineString(std::string_view str, const Args&... args) {
        std::string result(str);
        (result.append(detail::TextOf(args)), ...);
        return result;
    }

    // str and each argument concatenated, each first passed through the key rule: a text that
    // starts with a backtick is a text key, replaced by the current language's text for the key
    // without the backtick; any other text stays as it is.
    static std::string CombineTranslateString(std::string_view str,
                                              std::initializer_list<std::string_view> args);

    // The texts of the elements with str between neighbours.
    template <typename T>
    static std::string Join(std::string_view str, const std::vector<T>& lst) {
        std::string result;
        for (size_t i = 0; i < lst.size(); ++i) {
            if (i > 0) {
                result.append(str);
            }
            result.append(detail::TextOf(lst[i]));
        }
        return result;
    }

    static SecValueInt32 ToSecValue(int32_t val) { return SecValueInt32::Single(val); }
    static SecValueInt64 ToSecValue(int64_t val) { return SecValueInt64::Single(val); }
    static SecValueFloat ToSecValue(float val) { return SecValueFloat::Single(val); }
    static SecValueDouble ToSecValue(double val) { return SecValueDouble::Single(val); }

    template <typename T>
    static std::vector<T> Clone(const std::vector<T>& lst) {
        return lst;
    }

    template <typename T>
    static void MakeReverse(std::vector<T>& lst) {
        const size_t size = lst.size();
        for (size_t i = 0; i < size / 2; ++i) {
            std::swap(lst[i], lst[size - 1 - i]);
        }
    }

    template <typename T>
    static void Append(std::vector<T>& lst, const std::vector<T>& rhs) {
        const size_t count = rhs.size();
        for (size_t i = 0; i < count; ++i) {
            lst.push_back(rhs[i]);
        }
    }

    template <typename T, typename Pred>
    static std::vector<T> Select(const std::vector<T>& lst, Pred predict) {
        std::vector<T> result;
        for (const T& item : lst) {
            if (predict(item)) {
                result.push_back(item);
            }
        }
        return result;
    }

    template <typename T, typename Pred>
    static std::vector<int32_t> SelectIndices(const std::vector<T>& lst, Pred predict) {
        std::vector<int32_t> result;
        for (size_t i = 0; i < lst.size(); ++i) {
            if (predict(lst[i])) {
                result.push_back(static_cast<int32_t>(i));
            }
        }
        return result;
    }

    // Stable bubble sort in place. Here comp(x, y) is true when x must go after y (compare
    // Algorithm::Sort, whose comparison means "may stand before").
    template <typename T, typename Comp>
    static void SafeSort(std::vector<T>& lst, Comp comp) {
        const size_t size = lst.size();
        for (size_t i = 0; i + 1 < size; ++i) {
            for (size_t b = 1; b < size - i; ++b) {
                if (comp(lst[b - 1], lst[b])) {
                    std::swap(lst[b - 1], lst[b]);
                }
            }
        }
    }

    // 5 x size swaps of two independently drawn positions.
    template <typename T>
    static void Shuffle(std::vector<T>& lst) {
        SwapRandomly(lst, 5 * lst.size());
    }

    // The lighter shuffle some callers use: size swaps (not 5 x size).
    template <typename T>
    static void ShuffleOnce(std::vector<T>& lst) {
        SwapRandomly(lst, lst.size());
    }

    // A random element; the element type's default when the list is empty.
    template <typename T>
    static T RandomChoose(const std::vector<T>& lst) {
        if (lst.empty()) {
            return T{};
        }
        return lst[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(lst.size())))];
    }

    // min(count, size) elements: a copy shuffled twice, cut to count.
    template <typename T>
    static std::vector<T> RandomChoose(const std::vector<T>& lst, int32_t count) {
        std::vector<T> copy = lst;
        Shuffle(copy);
        Shuffle(copy);
        size_t take = count <= 0 ? 0 : std::min(static_cast<size_t>(count), copy.size());
        copy.resize(take);
        return copy;
    }

    template <typename T, typename Act>
    static void Do(std::vector<T>& lst, Act act) {
        for (T& item : lst) {
            act(item);
        }
    }

    // picker(element) -> element; a later element with a used key replaces the earlier one.
    template <typename T, typename Picker>
    static auto ToDict(const std::vector<T>& lst, Picker picker) {
        using Key = std::decay_t<std::invoke_result_t<Picker&, const T&>>;
        std::unordered_map<Key, T> dict;
        for (const T& item : lst) {
            dict.insert_or_assign(picker(item), item);
        }
        return dict;
    }

private:
    template <typename T>
    static void SwapRandomly(std::vector<T>& lst, size_t swaps) {
        const int32_t size = static_cast<int32_t>(lst.size());
        for (size_t n = 0; n < swaps; ++n) {
            auto a = static_cast<size_t>(engine::Random::Range(0, size));
            auto b = static_cast<size_t>(engine::Random::Range(0, size));
            std::swap(lst[a], lst[b]);
        }
    }
};

}  // namespace framework
