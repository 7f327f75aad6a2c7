#pragma once
// The error of a packaged table that cannot be read: missing, cut short or corrupt.

#include <stdexcept>

namespace framework {

class DataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace framework
