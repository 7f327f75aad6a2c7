/*
 * Parses tab-separated text files into looks and name lists. The three readers walk a file line by
 * line, skip blank lines and lines starting with '#', and cut the rest with SplitTabs; the two
 * table readers take the first remaining line as the header and find their columns in it by name.
 * Problems are appended to the caller's list rather than thrown, so the caller decides whether
 * they are fatal. Kind names are spelled in both ParseKind and KindName, and the two have to stay
 * in step.
 */
#include "data/art/generator/looks.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace artgen {

namespace {

// An empty last cell is lost, because getline yields nothing after the final tab: "a\tb\t" gives
// two cells, while "a\t\tb" keeps its empty middle one. Callers have to check the cell count
// before indexing.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) {
        // Windows line ends leave a '\r' on the last cell, which would spoil name matches and make
        // ParseInt refuse "0\r".
        if (!cell.empty() && cell.back() == '\r') {
            cell.pop_back();
        }
        cells.push_back(cell);
    }
    return cells;
}

bool ParseKind(const std::string& text, FigureKind& kind) {
    static const std::map<std::string, FigureKind> kinds = {
        {"hero", FigureKind::Hero},          {"captain", FigureKind::Captain}, {"novice", FigureKind::Novice},
        {"circle", FigureKind::MagicCircle}, {"monster", FigureKind::Monster}, {"boss", FigureKind::Boss},
        {"zombie", FigureKind::Zombie},      {"dragon", FigureKind::Dragon}};
    const auto it = kinds.find(text);
    if (it == kinds.end()) {
        return false;
    }
    kind = it->second;
    return true;
}

// The whole text must be the number: stoi alone would take "12x" as 12, so the used length is
// compared with the text's length. Empty text and values too large for int throw inside stoi and
// come back as false. `value` may already be overwritten when the result is false.
bool ParseInt(const std::string& text, int& value) {
    try {
        size_t used = 0;
        value = std::stoi(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

}  // namespace

const char* KindName(FigureKind kind) {
    switch (kind) {
        case FigureKind::Hero:
            return "hero";
        case FigureKind::Captain:
            return "captain";
        case FigureKind::Novice:
            return "novice";
        case FigureKind::MagicCircle:
            return "circle";
        case FigureKind::Monster:
            return "monster";
        case FigureKind::Boss:
            return "boss";
        case FigureKind::Zombie:
            return "zombie";
        case FigureKind::Dragon:
            return "dragon";
    }
    return "?";
}

// Main joins this folder and the template name into the output path, so kinds that share a folder
// also share one set of template names.
const char* KindFolder(FigureKind kind) {
    switch (kind) {
        case FigureKind::Monster:
        case FigureKind::Boss:
        case FigureKind::Zombie:
            return "Prefab/Monsters";
        case FigureKind::Dragon:
            return "Prefab/Dragons";
        default:
            return "Prefab/Heros";
    }
}

std::vector<Look> ReadLooks(const std::string& path, std::vector<std::string>& errors) {
    std::vector<Look> looks;
    std::ifstream in(path);
    if (!in) {
        errors.push_back(fmt::format("{}: cannot be read", path));
        return looks;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto cells = SplitTabs(line);
        Look look;
        // The cell count is tested first because the later tests index cells 0 to 5. A bad line is
        // dropped whole but reading goes on, so one run reports each bad line.
        if (cells.size() != 6 || !ParseKind(cells[0], look.kind) || cells[1].empty() || cells[2].empty() ||
            !ParseInt(cells[3], look.type) || !ParseInt(cells[4], look.tier) ||
            !ParseInt(cells[5], look.evolution)) {
            errors.push_back(
                fmt::format("{}:{}: expected kind, template, skin, type, tier, evolution", path, number));
            continue;
        }
        look.templateName = cells[1];
        look.skin = cells[2];
        looks.push_back(std::move(look));
    }
    return looks;
}

std::vector<Look> ReadTableLooks(const TableLooks& table, std::vector<std::string>& errors) {
    std::vector<Look> looks;
    std::ifstream in(table.path);
    if (!in) {
        return looks;  // the table is not written yet
    }
    std::string line;
    int number = 0;
    std::vector<std::string> header;
    std::map<std::string, size_t> columns;
    std::map<int, int> rowsOfType;
    int rowCount = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto cells = SplitTabs(line);
        if (header.empty()) {
            header = cells;
            for (size_t i = 0; i < header.size(); ++i) {
                columns[header[i]] = i;
            }
            std::vector<std::string> wanted = table.skinColumns;
            wanted.push_back(table.templateColumn);
            if (!table.typeColumn.empty()) {
                wanted.push_back(table.typeColumn);
            }
            // The cell helper below relies on this check: its columns[name] would insert an
            // unknown name as column 0 and quietly read the wrong cells.
            for (const auto& name : wanted) {
                if (!columns.count(name)) {
                    errors.push_back(fmt::format("{}:{}: no column \"{}\" for the {} looks", table.path,
                                                 number, name, KindName(table.kind)));
                    return {};
                }
            }
            continue;
        }
        const auto cell = [&](const std::string& name) {
            // A row may be shorter than the header, for one because SplitTabs drops an empty last
            // cell; the lost cell then reads as empty text.
            const size_t index = columns[name];
            return index < cells.size() ? cells[index] : std::string();
        };
        // Without a type column the row's position is the type (costume order, monster rows).
        int type = rowCount++;
        if (!table.typeColumn.empty() && !ParseInt(cell(table.typeColumn), type)) {
            errors.push_back(
                fmt::format("{}:{}: column \"{}\" is not a number", table.path, number, table.typeColumn));
            continue;
        }
        // Tiers count up separately for each type: rows of types 1, 1, 2, 1 get tiers 0, 1, 0, 2.
        // The cap below gives a type's fifth row and those after it tier 4. Without a type column
        // each row has tier 0.
        const int tier = table.typeColumn.empty() ? 0 : rowsOfType[type]++;
        for (size_t step = 0; step < table.skinColumns.size(); ++step) {
            Look look;
            look.kind = table.kind;
            look.templateName = cell(table.templateColumn);
            look.skin = cell(table.skinColumns[step]);
            look.type = type;
            look.tier = std::min(tier, 4);
            look.evolution = static_cast<int>(step);
            // Only this evolution step is left out here and the row's other skins are kept, yet
            // main ignores the entire table once it has a warning.
            if (look.templateName.empty() || look.skin.empty()) {
                errors.push_back(fmt::format("{}:{}: empty template or skin", table.path, number));
                continue;
            }
            looks.push_back(std::move(look));
        }
    }
    return looks;
}

std::vector<std::string> ReadTableColumn(const std::string& path, const std::string& column,
                                         std::vector<std::string>& errors) {
    std::vector<std::string> values;
    std::ifstream in(path);
    if (!in) {
        return values;
    }
    std::string line;
    int number = 0;
    long index = -1;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto cells = SplitTabs(line);
        // A negative `index` means the header has not been read yet, so the first usable line is
        // searched for the column name and yields no value.
        if (index < 0) {
            const auto it = std::find(cells.begin(), cells.end(), column);
            if (it == cells.end()) {
                errors.push_back(fmt::format("{}:{}: no column \"{}\"", path, number, column));
                return {};
            }
            index = it - cells.begin();
            continue;
        }
        // Values keep the order of first appearance: cells "axe", "", "bow", "axe" give axe, bow.
        // The length test comes first so that a short row is not read past its end.
        if (static_cast<size_t>(index) < cells.size() && !cells[static_cast<size_t>(index)].empty() &&
            std::find(values.begin(), values.end(), cells[static_cast<size_t>(index)]) == values.end()) {
            values.push_back(cells[static_cast<size_t>(index)]);
        }
    }
    return values;
}

}  // namespace artgen
