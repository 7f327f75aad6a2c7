#pragma once
// The error a saved record raises when its bytes cannot be read: a wrong signature, bytes that end
// before the record does, or a text of impossible length. The save page catches it.

#include <stdexcept>

namespace framework {

class SaveDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace framework
