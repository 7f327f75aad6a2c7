// herotown-artgen: writes the stand-in skeletons, their parts atlas, the interface atlas and
// the effects atlas into the resources folder. Usage:
//   herotown-artgen --looks looks.tsv --out <resources> [--table kind:file:type:template:skin[,skin]]...
//                   [--sprites style:file:column]... [--effects effects.tsv] [--town <tables>]
//                   [--require sprites.tsv]...
// A table that exists and names looks of a kind replaces looks.tsv's looks of that kind. Each
// --sprites column (style weapon, pet or missile) adds its names to the interface atlas. The
// town atlas draws the decorations named by the Sprite columns of the folder's Deco_front,
// Deco_back and Deco_sky tables. Each --require list names sprites the game asks for by name
// ("atlas<TAB>sprite" a line); one that no atlas drawn here holds fails the run.

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/art/generator/dungeon_art.h"
#include "data/art/generator/effects_atlas.h"
#include "data/art/generator/figures.h"
#include "data/art/generator/looks.h"
#include "data/art/generator/part_atlas.h"
#include "data/art/generator/startup_art.h"
#include "data/art/generator/town_atlas.h"
#include "data/art/generator/ui_atlas.h"
#include "data/art/generator/war_tower_art.h"
#include "data/art/generator/world_map_art.h"
#include "engine/skeleton/skeleton_json.h"

namespace fs = std::filesystem;

namespace {

// getline yields nothing after a final separator, so the empty last part is added by hand: "a:b:"
// gives three parts. Empty text gives no parts at all, which ParseTable uses to refuse an empty
// skin list.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    if (!text.empty() && text.back() == separator) {
        parts.emplace_back();
    }
    return parts;
}

// The text "hero:Hero.tsv:Type:Template:SkinA,SkinB" gives a table with two skin columns, that is
// two evolution steps. The type field may be empty, but its colon has to stay to make five parts.
// A path that itself holds a ':' makes too many parts and is refused. Only the three kinds below
// can come from a table.
bool ParseTable(const std::string& text, artgen::TableLooks& table) {
    const auto parts = Split(text, ':');
    if (parts.size() != 5) {
        return false;
    }
    const std::map<std::string, artgen::FigureKind> kinds = {{"hero", artgen::FigureKind::Hero},
                                                             {"captain", artgen::FigureKind::Captain},
                                                             {"monster", artgen::FigureKind::Monster}};
    const auto kind = kinds.find(parts[0]);
    if (kind == kinds.end()) {
        return false;
    }
    table = {kind->second, parts[1], parts[2], parts[3], Split(parts[4], ',')};
    return !table.skinColumns.empty();
}

// Folders are made first because ofstream does not create them; create_directories throws if it
// fails. A file that cannot be opened leaves the stream failed, so that case returns false too.
// Binary mode keeps the line ends the same on each platform.
bool WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

namespace {

// "file:line: atlas A draws no sprite S" for every listed sprite no atlas drawn here holds.
std::vector<std::string> MissingSprites(
    const std::vector<std::string>& lists,
    const std::vector<std::pair<const char*, artgen::PartAtlas>>& atlases) {
    // Names are grouped per atlas, so a sprite that exists only in another atlas than the listed
    // one still counts as missing.
    std::map<std::string, std::set<std::string>> drawn;
    for (const auto& [name, atlas] : atlases) {
        for (const artgen::PartRegion& region : atlas.regions) {
            drawn[name].insert(region.name);
        }
    }
    std::vector<std::string> missing;
    for (const std::string& list : lists) {
        std::ifstream in(list);
        // An unreadable list counts as a miss of its own; otherwise the run would pass with
        // nothing checked.
        if (!in) {
            missing.push_back(fmt::format("herotown-artgen: cannot read {}", list));
            continue;
        }
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (line.empty() || line[0] == '#') {
                continue;
            }
            const size_t tab = line.find('\t');
            const std::string atlas = line.substr(0, tab);
            // Without a tab, substr takes the whole line as the atlas name and the sprite stays
            // empty, which the next test reports. An unknown atlas is reported too, since
            // drawn[atlas] then creates an empty set.
            const std::string sprite = tab == std::string::npos ? std::string() : line.substr(tab + 1);
            if (sprite.empty() || drawn[atlas].count(sprite) == 0) {
                missing.push_back(
                    fmt::format("{}:{}: atlas {} draws no sprite \"{}\"", list, number, atlas, sprite));
            }
        }
    }
    return missing;
}

}  // namespace

// Works in stages: read the looks, let tables replace them, group them by template, draw the
// atlases, check the required sprites, then write atlases, skeletons and index. Exit code 2 means
// a bad command line, 1 means input or output that failed. Input problems are found before the
// first write; a failure while writing leaves the files written so far in place.
int main(int argc, char** argv) {
    std::string looksPath;
    fs::path out;
    std::vector<artgen::TableLooks> tables;
    std::vector<std::string> spriteColumns;
    std::string effectsPath;
    std::string townTables;
    std::vector<std::string> requirements;
    // Arguments are read as pairs of flag and value, hence the step of two. --table, --sprites and
    // --require add up when repeated; for the other flags the last value wins.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--looks") {
            looksPath = value;
        } else if (flag == "--out") {
            out = value;
        } else if (flag == "--effects") {
            effectsPath = value;
        } else if (flag == "--town") {
            townTables = value;
        } else if (flag == "--sprites") {
            spriteColumns.push_back(value);
        } else if (flag == "--require") {
            requirements.push_back(value);
        } else if (flag == "--table") {
            artgen::TableLooks table;
            if (!ParseTable(value, table)) {
                fmt::print(stderr, "herotown-artgen: bad --table {}\n", value);
                return 2;
            }
            tables.push_back(std::move(table));
        }
    }
    if (looksPath.empty() || out.empty()) {
        fmt::print(stderr, "usage: herotown-artgen --looks looks.tsv --out <resources> [--table ...]\n");
        return 2;
    }

    std::vector<std::string> errors;
    std::vector<artgen::Look> looks = artgen::ReadLooks(looksPath, errors);
    // Errors here are fatal, unlike the table warnings below, because these looks are what remains
    // when a table cannot be used.
    if (!errors.empty()) {
        for (const auto& error : errors) {
            fmt::print(stderr, "{}\n", error);
        }
        return 1;
    }
    for (const auto& table : tables) {
        std::vector<std::string> warnings;
        auto fromTable = artgen::ReadTableLooks(table, warnings);
        for (const auto& warning : warnings) {
            fmt::print(stderr, "herotown-artgen: warning: {} (keeping the stand-in looks)\n", warning);
        }
        // One warning rules out the whole table, even if other rows were read well, since a
        // partial set would replace the complete one from looks.tsv. A table that is missing or
        // has no rows gives no warning and is passed over silently.
        if (!warnings.empty() || fromTable.empty()) {
            continue;
        }
        // The old looks have to go before the new ones are added, or the new ones would be erased
        // as well. If two tables name the same kind, the later usable one replaces the earlier
        // one's looks too.
        std::erase_if(looks, [&](const artgen::Look& look) { return look.kind == table.kind; });
        looks.insert(looks.end(), fromTable.begin(), fromTable.end());
    }

    // Group by resource folder and template, keeping the first-seen order.
    std::vector<std::pair<std::string, std::vector<artgen::Look>>> figures;
    std::map<std::string, size_t> figureIndex;
    for (const auto& look : looks) {
        const std::string path = std::string(artgen::KindFolder(look.kind)) + "/" + look.templateName;
        // emplace stores figures.size() only for a new path, which is the index of the entry
        // pushed just below: paths A, B, A give 0, 1, 0. An index stays valid when the vector
        // grows, where a pointer would not.
        auto [it, added] = figureIndex.emplace(path, figures.size());
        if (added) {
            figures.push_back({path, {}});
        }
        auto& group = figures[it->second].second;
        // Within a template the first look of a skin wins; a later one with the same skin name is
        // dropped without a message, even if its type or tier differs.
        const bool duplicate = std::any_of(group.begin(), group.end(),
                                           [&](const artgen::Look& l) { return l.skin == look.skin; });
        if (!duplicate) {
            group.push_back(look);
        }
    }

    std::vector<artgen::NamedSprite> tableSprites;
    for (const auto& column : spriteColumns) {
        const auto parts = Split(column, ':');
        const std::map<std::string, artgen::SpriteStyle> styles = {{"weapon", artgen::SpriteStyle::Weapon},
                                                                   {"pet", artgen::SpriteStyle::Pet},
                                                                   {"missile", artgen::SpriteStyle::Missile}};
        if (parts.size() != 3 || !styles.count(parts[0])) {
            fmt::print(stderr, "herotown-artgen: bad --sprites {}\n", column);
            return 2;
        }
        std::vector<std::string> warnings;
        for (auto& name : artgen::ReadTableColumn(parts[1], parts[2], warnings)) {
            // Names are compared across all --sprites columns, so the first column to bring a name
            // sets its style: one found under weapon and then under pet stays a weapon.
            const bool known = std::any_of(tableSprites.begin(), tableSprites.end(),
                                           [&](const artgen::NamedSprite& s) { return s.name == name; });
            if (!known) {
                tableSprites.push_back({std::move(name), styles.at(parts[0])});
            }
        }
        for (const auto& warning : warnings) {
            fmt::print(stderr, "herotown-artgen: warning: {}\n", warning);
        }
    }
    // The first member is both the file path below the output folder and the atlas name that
    // --require lists use. The town and effects atlases join only when their flags are given, so
    // requiring a sprite from either without its flag fails the run.
    std::vector<std::pair<const char*, artgen::PartAtlas>> atlases = {
        {artgen::kPartAtlas, artgen::DrawPartAtlas()},
        {artgen::kUiAtlas, artgen::DrawUiAtlas(tableSprites)},
        {artgen::kLogoAtlas, artgen::DrawLogoAtlas()},
        {artgen::kTitleAtlas, artgen::DrawTitleAtlas()},
        {artgen::kStoryAtlas, artgen::DrawStoryAtlas()},
        {artgen::kEquipmentsAtlas, artgen::DrawEquipmentsAtlas()},
        {artgen::kWarTowerAtlas, artgen::DrawWarTowerAtlas()},
        {artgen::kWorldAtlas, artgen::DrawWorldAtlas()}};
    if (!townTables.empty()) {
        artgen::TownDecorations decorations;
        std::vector<std::string> warnings;
        decorations.front = artgen::ReadTableColumn(townTables + "/Deco_front.tsv", "Sprite", warnings);
        decorations.back = artgen::ReadTableColumn(townTables + "/Deco_back.tsv", "Sprite", warnings);
        decorations.sky = artgen::ReadTableColumn(townTables + "/Deco_sky.tsv", "Sprite", warnings);
        // These are only warnings: a missing column leaves its list empty and the town atlas is
        // still drawn.
        for (const auto& warning : warnings) {
            fmt::print(stderr, "herotown-artgen: warning: {}\n", warning);
        }
        atlases.emplace_back(artgen::kTownAtlas, artgen::DrawTownAtlas(decorations));
    }
    if (!effectsPath.empty()) {
        std::vector<std::string> effectErrors;
        atlases.emplace_back(artgen::kEffectsAtlas, artgen::DrawEffectsAtlas(effectsPath, effectErrors));
        // Each error is printed before the run stops, so a broken effects file can be mended in
        // one go.
        for (const auto& error : effectErrors) {
            fmt::print(stderr, "{}\n", error);
        }
        if (!effectErrors.empty()) {
            return 1;
        }
    }
    // This has to come after the last atlas is added and before the first is written, so that a
    // missing sprite leaves the existing output as it was.
    const std::vector<std::string> missing = MissingSprites(requirements, atlases);
    for (const auto& line : missing) {
        fmt::print(stderr, "{}\n", line);
    }
    if (!missing.empty()) {
        return 1;
    }
    for (const auto& [name, atlas] : atlases) {
        // "Art/SkeletonParts" becomes <out>/Art/SkeletonParts.png and .json. The folder is made
        // here because the picture is saved before WriteFile gets a chance to create it.
        const fs::path base = out / name;
        fs::create_directories(base.parent_path());
        if (!artgen::SavePng(atlas, base.string() + ".png") ||
            !WriteFile(base.string() + ".json", artgen::PartAtlasJson(atlas))) {
            fmt::print(stderr, "herotown-artgen: cannot write {}\n", base.string());
            return 1;
        }
    }

    nlohmann::ordered_json index = nlohmann::ordered_json::array();
    for (const auto& [path, group] : figures) {
        const engine::SkeletonData data = artgen::BuildFigure(group);
        const std::string text = engine::WriteSkeletonData(data);
        // The text is parsed again with the engine's own reader before it goes to disk, so a
        // skeleton the engine would refuse stops the run instead of being written.
        if (const auto check = engine::ReadSkeletonData(text); !check) {
            fmt::print(stderr, "herotown-artgen: {} does not read back: {}\n", path, check.error);
            return 1;
        }
        if (!WriteFile(out / (path + ".json"), text)) {
            fmt::print(stderr, "herotown-artgen: cannot write {}\n", path);
            return 1;
        }
        // front() needs a non-empty group, which holds because each group is created together with
        // its first look.
        nlohmann::ordered_json entry{{"template", path}, {"kind", artgen::KindName(group.front().kind)}};
        // entry["skins"] starts as null and the first push_back turns it into an array, so a
        // skeleton without skins or animations has no such key in the index.
        for (const auto& skin : data.skins) {
            entry["skins"].push_back(skin.name);
        }
        for (const auto& animation : data.animations) {
            entry["animations"].push_back(animation.name);
        }
        index.push_back(std::move(entry));
    }
    // The index goes last, once each skeleton in it has been written, so it does not name files
    // that this run failed to produce.
    if (!WriteFile(out / "Prefab/Skeletons.json", index.dump(1))) {
        fmt::print(stderr, "herotown-artgen: cannot write the skeleton index\n");
        return 1;
    }
    return 0;
}
