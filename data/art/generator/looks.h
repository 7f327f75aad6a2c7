#pragma once
// The looks to make: which skeleton template holds which skins, and what each skin shows.
// They come from data/art/looks.tsv and, where the game's own table sources name looks, from
// those tables, so the art and the tables never disagree.

#include <string>
#include <vector>

namespace artgen {

enum class FigureKind { Hero, Captain, Novice, MagicCircle, Monster, Boss, Zombie, Dragon };

struct Look {
    FigureKind kind = FigureKind::Hero;
    std::string templateName;
    std::string skin;
    int type = 0;       // hero type, costume, monster style or dragon colour
    int tier = 0;       // hero tier 0..4
    int evolution = 0;  // 0 or 1
};

// Reads looks.tsv: kind, template, skin, type, tier, evolution (tab separated, '#' comments).
// Errors are appended as "file:line: what".
std::vector<Look> ReadLooks(const std::string& path, std::vector<std::string>& errors);

// A table source (tab-separated with a header) naming looks in some of its columns. Each row
// gives one look per skin column; `typeColumn` (optional, may be empty) gives the type, and
// the tier is the row's position among the rows of the same type. Missing file: no looks.
struct TableLooks {
    FigureKind kind;
    std::string path;
    std::string typeColumn;
    std::string templateColumn;
    std::vector<std::string> skinColumns;  // one per evolution step
};
std::vector<Look> ReadTableLooks(const TableLooks& table, std::vector<std::string>& errors);

// The distinct non-empty texts of one column of a table source; none when the file or the
// column is missing (a missing column is reported in `errors`).
std::vector<std::string> ReadTableColumn(const std::string& path, const std::string& column,
                                         std::vector<std::string>& errors);

const char* KindName(FigureKind kind);
// The resource folder of a kind's templates ("Prefab/Heros", ...).
const char* KindFolder(FigureKind kind);

}  // namespace artgen
