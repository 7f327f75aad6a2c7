/*
 * Checks a tab-separated source against its layout and builds the packaged table in memory: a
 * 32-bit row count, then the cells of each row in layout order, little-endian and without padding.
 * PackTable matches the header, then hands each cell to CellPacker, which parses, checks and
 * appends it to the shared Writer. CellPacker throws plain messages, and PackTable rethrows them
 * with file, line and cell number. PackTable also keeps what a single cell can't know: the values
 * already used in unique columns and the placeholders a row has to share.
 */
#include "data/packer/table_packer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <utf8.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "data/packer/pack_error.h"
#include "data/packer/placeholders.h"
#include "data/packer/text_lines.h"

namespace packer {
namespace {

// The largest length that the signed 16-bit prefix written by PutText can hold.
constexpr size_t kMaxTextBytes = 32767;

class Writer {
public:
    // Appends the value in little-endian order and takes its width from the argument's type, so
    // callers cast to the type they want stored. An int32_t of 258 becomes the bytes 2, 1, 0, 0.
    template <typename T>
    void Put(T value) {
        uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) {
            std::reverse(bytes, bytes + sizeof(T));
        }
        size_t at = m_bytes.size();
        m_bytes.resize(at + sizeof(T));
        std::memcpy(m_bytes.data() + at, bytes, sizeof(T));
    }
    // The prefix counts bytes, not characters: "ab" becomes 2, 0, 'a', 'b'. The size isn't checked
    // here; PackString has already refused texts over kMaxTextBytes.
    void PutText(const std::string& text) {
        Put(static_cast<int16_t>(text.size()));
        size_t at = m_bytes.size();
        m_bytes.resize(at + text.size());
        if (!text.empty()) {
            std::memcpy(m_bytes.data() + at, text.data(), text.size());
        }
    }
    std::vector<uint8_t>& Bytes() { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// Removes spaces only, so a line of bare tabs doesn't count as blank; the result views the same
// text.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

const char* TypeName(ColumnType type) {
    switch (type) {
        case ColumnType::Int32:
        case ColumnType::Int32Array:
            return "a 32-bit integer";
        case ColumnType::Int64:
            return "a 64-bit integer";
        case ColumnType::Int16:
            return "a 16-bit integer";
        case ColumnType::Byte:
            return "a byte (0 to 255)";
        case ColumnType::Float:
        case ColumnType::Double:
            return "a number";
        case ColumnType::String:
            return "a text";
    }
    return "a value";
}

// Reads one cell of the source and writes its packaged form; gives the text that identifies the
// value for the unique check. Throws a plain message; the caller adds where it stands.
class CellPacker {
public:
    explicit CellPacker(Writer& out) : m_out(out) {}

    // Writes the cell and returns its identity for the unique check. A single number comes back
    // rebuilt from the parsed value, so "7" and "007" count as the same.
    std::string Pack(const Column& column, std::string_view cell) {
        switch (column.type) {
            case ColumnType::Int32:
                return PackInteger<int32_t>(column, cell);
            case ColumnType::Int64:
                return PackInteger<int64_t>(column, cell);
            case ColumnType::Int16:
                return PackInteger<int16_t>(column, cell);
            case ColumnType::Byte:
                return PackInteger<uint8_t>(column, cell);
            case ColumnType::Float:
                return PackReal<float>(column, cell);
            case ColumnType::Double:
                return PackReal<double>(column, cell);
            case ColumnType::String:
                return PackString(column, cell);
            case ColumnType::Int32Array:
                return PackArray(column, cell);
        }
        return {};
    }

private:
    // Parses at 64 bits and then compares with the limits of T, so one path serves every width:
    // 256 parses but is refused for a byte column. Empty cells, trailing characters and a leading
    // '+' are refused too.
    template <typename T>
    std::string PackInteger(const Column& column, std::string_view cell) {
        std::string_view text = Trim(cell);
        int64_t value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
            value < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            value > static_cast<int64_t>(std::numeric_limits<T>::max())) {
            throw std::runtime_error(fmt::format("\"{}\" is not {}", cell, TypeName(column.type)));
        }
        CheckRange(column, static_cast<double>(value), text);
        m_out.Put(static_cast<T>(value));
        return std::to_string(value);
    }

    // Parses straight into T, so a number too large for a float is refused. from_chars also reads
    // "inf" and "nan", which the isfinite test turns away.
    template <typename T>
    std::string PackReal(const Column& column, std::string_view cell) {
        std::string_view text = Trim(cell);
        T value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
            throw std::runtime_error(fmt::format("\"{}\" is not {}", cell, TypeName(column.type)));
        }
        CheckRange(column, static_cast<double>(value), text);
        m_out.Put(value);
        return fmt::format("{}", value);
    }

    // Writes the elements one after another with no count, since the layout fixes it. An empty
    // cell gives one empty item, which fails either the count or the number check.
    std::string PackArray(const Column& column, std::string_view cell) {
        std::vector<std::string_view> items;
        size_t start = 0;
        while (true) {
            size_t comma = cell.find(',', start);
            items.push_back(cell.substr(start, comma == std::string_view::npos ? comma : comma - start));
            if (comma == std::string_view::npos) {
                break;
            }
            start = comma + 1;
        }
        if (static_cast<int>(items.size()) != column.arrayLength) {
            throw std::runtime_error(
                fmt::format("\"{}\" has {} values, the layout wants {} separated by commas", cell,
                            items.size(), column.arrayLength));
        }
        // The copy keeps min and max, so they apply to each element.
        Column element = column;
        element.type = ColumnType::Int32;
        bool positive = false;
        for (auto item : items) {
            // The call has to stand left of the ||: the other way round, the first positive
            // element would stop the later ones from being written.
            positive = std::stoll(PackInteger<int32_t>(element, item)) > 0 || positive;
        }
        // The elements are already in the Writer by now, but a throw makes PackTable drop its
        // whole output.
        if (column.anyPositive && !positive) {
            throw std::runtime_error(fmt::format("\"{}\" has no value above 0", cell));
        }
        return std::string(cell);
    }

    // Keeps outer spaces, unlike the number cells. Tabs and line breaks separate cells and rows,
    // so a text spells them \t and \n. The checks below see the decoded text, in which "a\nb" has
    // 3 bytes instead of 4.
    std::string PackString(const Column& column, std::string_view cell) {
        std::string text;
        for (size_t i = 0; i < cell.size(); ++i) {
            if (cell[i] != '\\') {
                text += cell[i];
                continue;
            }
            char next = i + 1 < cell.size() ? cell[i + 1] : '\0';
            if (next == 'n') {
                text += '\n';
            } else if (next == 't') {
                text += '\t';
            } else if (next == '\\') {
                text += '\\';
            } else {
                throw std::runtime_error("a backslash must start \\n, \\t or \\\\");
            }
            // Skips the second character of the escape; otherwise the second half of a doubled
            // backslash would start another one.
            ++i;
        }
        if (!utf8::is_valid(text.begin(), text.end())) {
            throw std::runtime_error("the text is not valid UTF-8");
        }
        if (text.size() > kMaxTextBytes) {
            throw std::runtime_error(
                fmt::format("the text has {} bytes, at most {} fit", text.size(), kMaxTextBytes));
        }
        if (column.nonempty && text.empty()) {
            throw std::runtime_error("the text must not be empty");
        }
        if (column.format) {
            PlaceholderScan scan = ScanPlaceholders(text);
            if (!scan.fault.empty()) {
                throw std::runtime_error(
                    fmt::format("bad text pattern at byte {}: {}", scan.faultOffset, scan.fault));
            }
        }
        m_out.PutText(text);
        return text;
    }

    // Both bounds are inclusive: with min=1, 1 passes and 0 is refused. An unset bound checks
    // nothing.
    static void CheckRange(const Column& column, double value, std::string_view text) {
        if (column.min && value < *column.min) {
            throw std::runtime_error(
                fmt::format("{} is below the least allowed value {}", text, *column.min));
        }
        if (column.max && value > *column.max) {
            throw std::runtime_error(
                fmt::format("{} is above the greatest allowed value {}", text, *column.max));
        }
    }

    Writer& m_out;
};

// Lists the numbers in ascending order: 0 and 2 become "{0} {2}". The doubled braces in the format
// stand for literal ones.
std::string PlaceholderList(const std::set<int>& indices) {
    if (indices.empty()) {
        return "none";
    }
    std::string list;
    for (int index : indices) {
        list += fmt::format("{}{{{}}}", list.empty() ? "" : " ", index);
    }
    return list;
}

}  // namespace

std::vector<uint8_t> PackTable(const Layout& layout, std::string_view source, const std::string& fileName) {
    const std::vector<const Column*> sourceColumns = layout.SourceColumns();
    auto lines = SplitLines(source);
    if (lines.empty()) {
        throw PackError(fileName, 1, 1, "the source has no header line");
    }
    auto header = SplitTabs(lines[0]);
    // Runs to the longer of the two lists, so a missing name and an extra one are both caught,
    // with "(nothing)" on the other side.
    for (size_t c = 0; c < std::max(header.size(), sourceColumns.size()); ++c) {
        std::string_view named = c < header.size() ? Trim(header[c]) : std::string_view("(nothing)");
        std::string_view wanted =
            c < sourceColumns.size() ? sourceColumns[c]->name : std::string_view("(nothing)");
        if (named != wanted) {
            throw PackError(
                fileName, 1, static_cast<int>(c) + 1,
                fmt::format("the header names \"{}\" where the layout has \"{}\"", named, wanted));
        }
    }

    Writer out;
    out.Put(int32_t{0});  // the row count, filled in at the end
    CellPacker cells(out);
    std::vector<std::map<std::string, int>> seen(layout.columns.size());
    int32_t rowCount = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        if (Trim(lines[i]).empty() || lines[i].starts_with("#")) {
            continue;
        }
        auto row = SplitTabs(lines[i]);
        if (row.size() != sourceColumns.size()) {
            // Points at the first missing or extra cell: 3 cells where 5 are wanted give column 4,
            // and so do 5 where 3 are wanted.
            throw PackError(
                fileName, lineNumber, static_cast<int>(std::min(row.size(), sourceColumns.size())) + 1,
                fmt::format("the row has {} cells, the layout wants {}", row.size(), sourceColumns.size()));
        }
        std::optional<std::set<int>> rowPlaceholders;
        std::string firstFormatColumn;
        // Counts source cells apart from c, because row-position columns are in the layout but not
        // in the source.
        size_t cell = 0;
        for (size_t c = 0; c < layout.columns.size(); ++c) {
            const Column& column = layout.columns[c];
            if (column.rowPosition) {
                // rowCount rises only after the row is done, so the first row gets 0, and skipped
                // lines leave no gap.
                out.Put(rowCount);
                continue;
            }
            const int columnNumber = static_cast<int>(cell) + 1;
            std::string_view text = row[cell++];
            std::string identity;
            try {
                identity = cells.Pack(column, text);
            } catch (const std::runtime_error& error) {
                throw PackError(fileName, lineNumber, columnNumber,
                                fmt::format("{}: {}", column.name, error.what()));
            }
            if (column.unique) {
                auto [it, inserted] = seen[c].emplace(identity, lineNumber);
                if (!inserted) {
                    throw PackError(fileName, lineNumber, columnNumber,
                                    fmt::format("{}: \"{}\" is already used on line {}", column.name,
                                                identity, it->second));
                }
            }
            if (column.format) {
                // identity is the decoded text, which PackString has already scanned without a
                // fault.
                std::set<int> used = ScanPlaceholders(identity).indices;
                // The first format column sets the standard for the row. An empty set counts as
                // well: if that column has no placeholders, the others must have none.
                if (!rowPlaceholders) {
                    rowPlaceholders = used;
                    firstFormatColumn = column.name;
                } else if (used != *rowPlaceholders) {
                    throw PackError(fileName, lineNumber, columnNumber,
                                    fmt::format("{}: uses the placeholders {}, but {} uses {}", column.name,
                                                PlaceholderList(used), firstFormatColumn,
                                                PlaceholderList(*rowPlaceholders)));
                }
            }
        }
        ++rowCount;
    }
    std::vector<uint8_t>& bytes = out.Bytes();
    // The first 4 bytes exist even without rows, as the zero count was put there before the loop.
    std::memcpy(bytes.data(), &rowCount, sizeof(rowCount));
    if constexpr (std::endian::native == std::endian::big) {
        std::reverse(bytes.begin(), bytes.begin() + 4);
    }
    return bytes;
}

}  // namespace packer
