#pragma once
// A fault in a table source or layout, with where it stands: file, line and column (1-based;
// 0 when the fault is not tied to a line or a column).

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace packer {

class PackError : public std::runtime_error {
public:
    PackError(std::string file, int line, int column, const std::string& message)
        : std::runtime_error(fmt::format("{}:{}:{}: {}", file, line, column, message)),
          m_file(std::move(file)),
          m_line(line),
          m_column(column) {}

    const std::string& File() const { return m_file; }
    int Line() const { return m_line; }
    int Column() const { return m_column; }

private:
    std::string m_file;
    int m_line;
    int m_column;
};

}  // namespace packer
