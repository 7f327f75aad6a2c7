#pragma once
// A plain pair with public, writable fields.

#include <utility>

namespace framework {

template <typename T1, typename T2>
class ZrTuple {
public:
    ZrTuple(T1 First, T2 Second) : first(std::move(First)), second(std::move(Second)) {}

    bool operator==(const ZrTuple&) const = default;

    T1 first;
    T2 second;
};

}  // namespace framework
