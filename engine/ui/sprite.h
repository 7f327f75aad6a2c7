#pragma once
// A widget showing a sprite of an atlas: stretched whole (simple), nine-sliced so its borders
// keep their size (sliced), or cut to a fill amount (filled, for bars). Without a sprite name it
// is a plain rectangle of its colour (blockers, overlays). A sprite the atlas lacks shows as a
// framed stand-in of a colour of its own with its name written inside.

#include <memory>
#include <string>

#include "engine/render/atlas.h"
#include "engine/render/text_texture.h"
#include "engine/ui/widget.h"

namespace engine {

enum class SpriteType { Simple, Sliced, Filled };
enum class FillDirection { Horizontal, Vertical };

class Sprite : public Widget {
public:
    const std::string& AtlasName() const { return m_atlas; }
    const std::string& SpriteName() const { return m_sprite; }
    void SetAtlas(std::string atlas) { m_atlas = std::move(atlas); }
    void SetSpriteName(std::string sprite) { m_sprite = std::move(sprite); }
    void SetSprite(std::string atlas, std::string sprite) {
        m_atlas = std::move(atlas);
        m_sprite = std::move(sprite);
    }

    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1.0f;
    bool invertFill = false;  // fill from the right or top
    bool flipHorizontally = false;

    // True when the atlas has no such sprite and a stand-in is drawn.
    bool IsStandIn();
    void MakePixelPerfect() override;
    std::optional<RectF> LocalBounds() override;
    void Draw(DrawContext& context) override;

private:
    void DrawStandInFrame(DrawContext& context, const RectF& rect, Color color);
    void DrawStandInName(DrawContext& context, const RectF& rect);

    std::string m_atlas = "UI";
    std::string m_sprite;
    std::unique_ptr<TextTexture> m_standInName;
};

}  // namespace engine
