/*
 * Turns a text list into an atlas of single-layer pictures. Each line is split into cells, its
 * colour parsed and its shape looked up by name in a table of outline functions, and the result is
 * queued for packing. A bad line adds a message to the caller's errors and is skipped, so the good
 * lines still reach the atlas. An outline function returns a value that is negative inside, which
 * is why the larger of two values means their overlap.
 */
#include "data/art/generator/effects_atlas.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "data/art/generator/pictures.h"

namespace artgen {

namespace {

// Taking the absolute value of x mirrors the right half, so one circle makes both lobes. The
// negated y turns the triangle's point downward.
Shape Heart() {
    return [](float x, float y) {
        const float ax = std::abs(x);
        return Union(Circle(ax - 0.33f, y - 0.2f, 0.38f), Triangle(x, -(y + 0.18f), 0.62f));
    };
}
Shape Cloud() {
    return [](float x, float y) {
        return Union(Union(Circle(x + 0.4f, y + 0.1f, 0.4f), Circle(x - 0.4f, y + 0.12f, 0.36f)),
                     Union(Circle(x, y - 0.15f, 0.5f), Box(x, y + 0.3f, 0.75f, 0.22f, 0.2f)));
    };
}
// The overlap of two circles of radius 0.8, their centres 0.45 either side of the middle on an
// axis turned by 45 degrees. That leaves a lens with tips at the upper left and lower right.
Shape Leaf() {
    return [](float x, float y) {
        const float c = 0.7071f;
        const float u = (x + y) * c, v = (y - x) * c;
        return std::max(Circle(u - 0.45f, v, 0.8f), Circle(u + 0.45f, v, 0.8f));
    };
}
Shape Cross() {
    return
        [](float x, float y) { return Union(Box(x, y, 0.25f, 0.8f, 0.08f), Box(x, y, 0.8f, 0.25f, 0.08f)); };
}
Shape Burst() {
    return [](float x, float y) {
        // With x passed first the angle is measured from straight up, so one spike points upward.
        // The absolute cosine of four times the angle peaks eight times a turn, and the sixth
        // power narrows the peaks: the radius is 0.9 at 0 degrees and 0.45 at 22.5.
        const float angle = std::atan2(x, y);
        const float spike = 0.45f + 0.45f * std::pow(std::abs(std::cos(angle * 4.0f)), 6.0f);
        return std::sqrt(x * x + y * y) - spike;
    };
}
Shape Arrow() {
    return [](float x, float y) {
        return Union(Triangle(x, y - 0.35f, 0.55f), Box(x, y + 0.35f, 0.22f, 0.45f, 0.05f));
    };
}
// The smaller disc is cut out toward the upper right, leaving a crescent that is thick at the
// lower left.
Shape Moon() {
    return [](float x, float y) { return Cut(Circle(x, y, 0.75f), Circle(x - 0.35f, y - 0.2f, 0.6f)); };
}
Shape ShieldShape() {
    return [](float x, float y) {
        return Union(Box(x, y + 0.2f, 0.65f, 0.5f, 0.2f), Triangle(x, -y - 0.1f, 0.62f));
    };
}
Shape Paw() {
    return [](float x, float y) {
        float d = Circle(x, y + 0.3f, 0.42f);
        for (const float px : {-0.55f, -0.2f, 0.2f, 0.55f}) {
            d = Union(d, Circle(x - px, y - 0.35f + std::abs(px) * 0.35f, 0.17f));
        }
        return d;
    };
}
Shape Dot() {
    return [](float x, float y) { return Circle(x, y, 0.9f); };
}

// The pictures of the shapes the list may name.
const std::map<std::string, Shape>& Shapes() {
    // Built once, on the first call. The keys are the words accepted in the list's shape column,
    // so a new shape can be used only after it has an entry here.
    static const std::map<std::string, Shape> shapes = {
        {"dot", Dot()},       {"ring", Ring(0.7f, 0.14f)},
        {"star", Star(1.0f)}, {"spark", Diamond(0.9f)},
        {"heart", Heart()},   {"cloud", Cloud()},
        {"leaf", Leaf()},     {"square", RoundBox(0.8f, 0.8f, 0.1f)},
        {"coin", Coin()},     {"cross", Cross()},
        {"burst", Burst()},   {"key", Key()},
        {"ticket", Ticket()}, {"arrow", Arrow()},
        {"moon", Moon()},     {"shield", ShieldShape()},
        {"paw", Paw()},       {"gem", Diamond(1.1f)},
    };
    return shapes;
}

bool ReadColor(const std::string& hex, Rgba& color) {
    // Length and digits are checked first because std::stoul would accept a sign or a 0x prefix
    // and throws when it finds no number. On failure the colour is left untouched. "FF8000" gives
    // 1.0, 0.502 and 0.
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        return false;
    }
    const unsigned value = static_cast<unsigned>(std::stoul(hex, nullptr, 16));
    color = {static_cast<float>((value >> 16) & 0xFF) / 255.0f,
             static_cast<float>((value >> 8) & 0xFF) / 255.0f, static_cast<float>(value & 0xFF) / 255.0f,
             1.0f};
    return true;
}

}  // namespace

PartAtlas DrawEffectsAtlas(const std::string& listPath, std::vector<std::string>& errors) {
    std::vector<Picture> pictures;
    std::ifstream in(listPath);
    if (!in) {
        errors.push_back(fmt::format("{}: cannot be read", listPath));
        // The caller still gets an atlas, packed from no pictures, and must look at errors to tell
        // this from an empty list.
        return PackPictures(pictures, 1024);
    }
    std::string line;
    int number = 0;
    bool header = true;
    while (std::getline(in, line)) {
        // Comments and blank lines are counted too, so the number in a message matches the line in
        // the file.
        ++number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // The first line that is neither blank nor a comment is taken as the column titles without
        // looking at it, so the list must have one.
        if (header) {
            header = false;
            continue;
        }
        std::istringstream cells(line);
        std::string name, shape, hex;
        int size = 0;
        Rgba color;
        // Cells are split at any whitespace, so a name cannot contain spaces. The size is tested
        // only after all four cells were read, and anything after the fourth cell is ignored.
        if (!(cells >> name >> shape >> hex >> size) || size < 4 || size > 256 || !ReadColor(hex, color)) {
            errors.push_back(
                fmt::format("{}:{}: want name, shape, RRGGBB and a size of 4 to 256", listPath, number));
            continue;
        }
        const auto found = Shapes().find(shape);
        if (found == Shapes().end()) {
            errors.push_back(fmt::format("{}:{}: no shape \"{}\"", listPath, number, shape));
            continue;
        }
        Layer layer = Solid(found->second, color);
        if (shape == "dot") {
            // Soft particles: no rim, a bright centre.
            layer.rim = color;
        }
        pictures.push_back({name, size, size, 0, {layer}});
    }
    return PackPictures(pictures, 1024);
}

}  // namespace artgen
