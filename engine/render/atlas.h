#pragma once
// Sprite atlases: one picture holding many named sprites, each a pixel rectangle with optional
// borders for nine-slice stretching. An atlas asked for a sprite it lacks hands out a stand-in (a
// framed shape in a colour of the name's own, labelled with the name by whoever draws it) and
// logs the miss once per name, so screens stay usable while art is missing.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/render/image.h"
#include "engine/render/texture_slot.h"

namespace engine {

struct SpriteBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    bool operator==(const SpriteBorder&) const = default;
    bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct SpriteFrame {
    RectI rect;  // pixels of the atlas picture, origin top-left
    SpriteBorder border;
};

// Everything needed to draw one sprite.
struct ResolvedSprite {
    TextureSlot* texture = nullptr;
    RectI rect;
    SpriteBorder border;
    bool standIn = false;
    Color standInColor;  // the fill colour of a stand-in
};

// Sprite names hashed as views, so that a lookup by view makes no string.
struct SpriteNameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

class Atlas {
public:
    explicit Atlas(std::string name) : m_name(std::move(name)) {}
    // An atlas from its picture and a JSON list of sprites:
    // {"sprites": {"Name": {"x": 0, "y": 0, "w": 32, "h": 32, "border": [l, b, r, t]}, ...}}.
    // None (logged) when the JSON is malformed.
    // With a source, the picture may be dropped once uploaded and made again (TextureSlot).
    static std::unique_ptr<Atlas> FromJson(std::string name, std::string_view json, Image picture,
                                           TextureSlot::PictureSource source = {});

    const std::string& Name() const { return m_name; }
    void SetPicture(Image picture, TextureSlot::PictureSource source = {}) {
        m_picture.SetPicture(std::move(picture), std::move(source));
    }
    // The picture every sprite of the atlas is cut from.
    TextureSlot& Picture() { return m_picture; }
    void AddSprite(std::string_view sprite, SpriteFrame frame);
    bool HasSprite(std::string_view sprite) const;
    // No sprites at all (an atlas asked for before its picture was loaded).
    bool Empty() const { return m_sprites.empty(); }
    const SpriteFrame* FindSprite(std::string_view sprite) const;

    // The sprite, or a stand-in for a name the atlas lacks (logged once per name).
    ResolvedSprite Resolve(std::string_view sprite);
    // The names asked for that the atlas lacks.
    const std::set<std::string, std::less<>>& Misses() const { return m_reportedMisses; }
    void ForgetMisses() { m_reportedMisses.clear(); }

private:
    std::string m_name;
    TextureSlot m_picture;
    // Looked up for every sprite and skeleton part drawn, each frame.
    std::unordered_map<std::string, SpriteFrame, SpriteNameHash, std::equal_to<>> m_sprites;
    std::set<std::string, std::less<>> m_reportedMisses;
};

// The stand-in picture every atlas shares: a white frame on a white fill that draws tinted.
TextureSlot& StandInPicture();
// A colour of the name's own, the same on every run.
Color StandInColor(std::string_view name);

// Atlases by name. Asking for an unknown name makes an empty atlas of stand-ins.
class Atlases {
public:
    static void Register(std::unique_ptr<Atlas> atlas);
    static Atlas& Get(std::string_view name);
    static void Clear();
    // Every sprite asked of an atlas that lacks it, as "atlas: sprite", in name order (the
    // screens' checks fail on any).
    static std::vector<std::string> Misses();
    // Forgets the misses so far (a check starts afresh); a name missed again is logged again.
    static void ForgetMisses();
};

}  // namespace engine
