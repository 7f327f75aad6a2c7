/*
 * Turns the text of a layout into the list of columns that steers the packing of a table.
 * ParseLayout takes one column a line: it splits the line into words, has ParseType read the
 * second and then goes through the checks, accepting one only where it fits the column's type. The
 * first fault throws a PackError, so a Layout that is returned has at least one column and no
 * repeated name.
 */
#include "data/packer/layout.h"

#include <charconv>

#include "data/packer/pack_error.h"
#include "data/packer/text_lines.h"

namespace packer {
namespace {

// Writes arrayLength only for int32[N]; the other types leave it as the caller had it.
std::optional<ColumnType> ParseType(std::string_view word, int& arrayLength) {
    static const std::pair<std::string_view, ColumnType> kTypes[] = {
        {"int32", ColumnType::Int32},  {"int64", ColumnType::Int64}, {"int16", ColumnType::Int16},
        {"byte", ColumnType::Byte},    {"float", ColumnType::Float}, {"double", ColumnType::Double},
        {"string", ColumnType::String}};
    for (const auto& [name, type] : kTypes) {
        if (word == name) {
            return type;
        }
    }
    constexpr std::string_view arrayPrefix = "int32[";
    if (word.starts_with(arrayPrefix) && word.ends_with("]")) {
        // In "int32[3]" the prefix takes 6 of the 8 characters and the bracket 1, which leaves
        // "3". Empty, zero, negative and partly numeric lengths are refused.
        std::string_view digits = word.substr(arrayPrefix.size(), word.size() - arrayPrefix.size() - 1);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), arrayLength);
        if (ec == std::errc() && end == digits.data() + digits.size() && arrayLength > 0) {
            return ColumnType::Int32Array;
        }
    }
    return std::nullopt;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the test of end is what refuses
    // "5x".
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Arrays count as numeric, since their bounds apply to each element.
bool IsNumeric(ColumnType type) {
    return type != ColumnType::String;
}

}  // namespace

// The pointers lead into columns, so they hold only while the layout lives and its columns are not
// changed.
std::vector<const Column*> Layout::SourceColumns() const {
    std::vector<const Column*> result;
    for (const auto& column : columns) {
        if (!column.rowPosition) {
            result.push_back(&column);
        }
    }
    return result;
}

Layout ParseLayout(std::string_view text, const std::string& fileName) {
    Layout layout;
    auto lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Skipped lines count too, so that messages match the line in the file.
        int lineNumber = static_cast<int>(i) + 1;
        auto words = SplitWords(lines[i]);
        if (words.empty() || words[0].starts_with("#")) {
            continue;
        }
        // The column of the PackError is the number of the word here, not of a character.
        auto fail = [&](int word, const std::string& message) -> PackError {
            return PackError(fileName, lineNumber, word, message);
        };
        if (words.size() < 2) {
            throw fail(1, "a column needs a name and a type");
        }
        Column column;
        column.name = std::string(words[0]);
        for (const auto& other : layout.columns) {
            if (other.name == column.name) {
                throw fail(1, fmt::format("column \"{}\" is named twice", column.name));
            }
        }
        auto type = ParseType(words[1], column.arrayLength);
        if (!type) {
            throw fail(2, fmt::format("unknown type \"{}\"", words[1]));
        }
        column.type = *type;
        for (size_t w = 2; w < words.size(); ++w) {
            std::string_view check = words[w];
            int wordNumber = static_cast<int>(w) + 1;
            if (check.starts_with("min=") || check.starts_with("max=")) {
                if (!IsNumeric(column.type)) {
                    throw fail(wordNumber, "a range needs a number column");
                }
                // Both prefixes are 4 characters long, so what follows them is the bound.
                auto value = ParseNumber(check.substr(4));
                if (!value) {
                    throw fail(wordNumber, fmt::format("bad number in \"{}\"", check));
                }
                (check[1] == 'i' ? column.min : column.max) = value;
            } else if (check == "unique") {
                column.unique = true;
            } else if (check == "nonempty" && column.type == ColumnType::String) {
                column.nonempty = true;
            } else if (check == "anypositive" && column.type == ColumnType::Int32Array) {
                column.anyPositive = true;
            } else if (check == "format" && column.type == ColumnType::String) {
                column.format = true;
            } else if (check == "row" && column.type == ColumnType::Int32) {
                column.rowPosition = true;
            } else {
                // A known check on the wrong type ends here as well, such as nonempty on an int32
                // column.
                throw fail(wordNumber, fmt::format("check \"{}\" does not fit a column of this type", check));
            }
        }
        layout.columns.push_back(std::move(column));
    }
    // No single line is at fault here, hence 0 for the line and the column.
    if (layout.columns.empty()) {
        throw PackError(fileName, 0, 0, "the layout names no column");
    }
    return layout;
}

}  // namespace packer
