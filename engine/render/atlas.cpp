/*
 * Maps sprite names to rectangles in an atlas picture and keeps the atlases in a process-wide
 * registry by name. Resolve gives callers something to draw in either case: the real frame, or a
 * shared grey picture with a colour derived from the missing name. Each atlas remembers its
 * misses, which the registry can list or clear for all atlases together.
 */
#include "engine/render/atlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int kStandInSize = 16;
// The frame is this many pixels wide on each side, leaving a 12 by 12 fill in the 16 by 16
// picture.
constexpr int kStandInFrame = 2;

std::map<std::string, std::unique_ptr<Atlas>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Atlas>, std::less<>> atlases;
    return atlases;
}

}  // namespace

std::unique_ptr<Atlas> Atlas::FromJson(std::string name, std::string_view json, Image picture,
                                       TextureSlot::PictureSource source) {
    auto doc = nlohmann::json::parse(json, nullptr, false);
    // A missing or malformed sprite list fails the whole atlas, while single entries that are not
    // objects are skipped in the loop below.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
        Log::Error("atlas {}: the sprite list is not valid JSON", name);
        return nullptr;
    }
    auto atlas = std::make_unique<Atlas>(std::move(name));
    atlas->SetPicture(std::move(picture), std::move(source));
    for (const auto& [sprite, entry] : doc["sprites"].items()) {
        if (!entry.is_object()) {
            continue;
        }
        SpriteFrame frame;
        frame.rect = {entry.value("x", 0), entry.value("y", 0), entry.value("w", 0), entry.value("h", 0)};
        // A border counts only as an array of exactly four entries; otherwise the frame keeps its
        // default one.
        if (entry.contains("border") && entry["border"].is_array() && entry["border"].size() == 4) {
            const auto& b = entry["border"];
            frame.border = {b[0].get<int>(), b[1].get<int>(), b[2].get<int>(), b[3].get<int>()};
        }
        atlas->AddSprite(sprite, frame);
    }
    return atlas;
}

void Atlas::AddSprite(std::string_view sprite, SpriteFrame frame) {
    m_sprites.insert_or_assign(std::string(sprite), frame);
}

bool Atlas::HasSprite(std::string_view sprite) const {
    return m_sprites.find(sprite) != m_sprites.end();
}

const SpriteFrame* Atlas::FindSprite(std::string_view sprite) const {
    auto it = m_sprites.find(sprite);
    return it == m_sprites.end() ? nullptr : &it->second;
}

ResolvedSprite Atlas::Resolve(std::string_view sprite) {
    if (const SpriteFrame* frame = FindSprite(sprite)) {
        return {&m_picture, frame->rect, frame->border, false, Color::White()};
    }
    // insert reports whether the name is new, so a sprite asked for in each frame is logged once
    // until the misses are forgotten.
    if (m_reportedMisses.insert(std::string(sprite)).second) {
        Log::Warning("atlas {}: no sprite {}, drawing a stand-in", m_name, sprite);
    }
    TextureSlot& standIn = StandInPicture();
    // The border is 3 pixels, the frame's 2 plus one of fill, so it takes in the whole white
    // frame.
    SpriteBorder border{kStandInFrame + 1, kStandInFrame + 1, kStandInFrame + 1, kStandInFrame + 1};
    return {&standIn, {0, 0, standIn.Width(), standIn.Height()}, border, true, StandInColor(sprite)};
}

// Painted once, on first use, and shared by all atlases; only the tint from StandInColor tells
// missing sprites apart.
TextureSlot& StandInPicture() {
    static TextureSlot slot([] {
        // A light fill inside a white frame; the draw tints both with the sprite's own colour.
        Image image(kStandInSize, kStandInSize, Color::White());
        image.Fill({kStandInFrame, kStandInFrame, kStandInSize - 2 * kStandInFrame,
                    kStandInSize - 2 * kStandInFrame},
                   Color(0.55f, 0.55f, 0.55f, 0.85f));
        return image;
    }());
    return slot;
}

Color StandInColor(std::string_view name) {
    // FNV-1a, so the colour depends on the name alone.
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    auto channel = [&](int shift) {
        return 0.45f + static_cast<float>((hash >> shift) & 0xFF) / 255.0f * 0.55f;
    };
    return {channel(0), channel(8), channel(16), 1.0f};
}

// Takes ownership and needs a non-null atlas. An atlas already held under that name is destroyed,
// which ends references that Get returned for it.
void Atlases::Register(std::unique_ptr<Atlas> atlas) {
    std::string name = atlas->Name();
    Registry().insert_or_assign(std::move(name), std::move(atlas));
}

Atlas& Atlases::Get(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    if (it == registry.end()) {
        it = registry.emplace(std::string(name), std::make_unique<Atlas>(std::string(name))).first;
    }
    return *it->second;
}

void Atlases::Clear() {
    Registry().clear();
}

std::vector<std::string> Atlases::Misses() {
    std::vector<std::string> misses;
    for (const auto& [name, atlas] : Registry()) {
        for (const std::string& sprite : atlas->Misses()) {
            // Gives entries such as "ui: icon", grouped by atlas in name order because the
            // registry is a sorted map.
            misses.push_back(name + ": " + sprite);
        }
    }
    return misses;
}

void Atlases::ForgetMisses() {
    for (auto& entry : Registry()) {
        entry.second->ForgetMisses();
    }
}

}  // namespace engine
