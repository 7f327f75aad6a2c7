#include "engine/ui/sprite.h"

#include <algorithm>

namespace engine {

bool Sprite::IsStandIn() {
    return !m_sprite.empty() && !Atlases::Get(m_atlas).HasSprite(m_sprite);
}

// With no name, or when FindSprite gives no frame, the widget keeps the size it had.
void Sprite::MakePixelPerfect() {
    if (m_sprite.empty()) {
        return;
    }
    if (const SpriteFrame* frame = Atlases::Get(m_atlas).FindSprite(m_sprite)) {
        SetDimensions(frame->rect.w, frame->rect.h);
    }
}

std::optional<RectF> Sprite::LocalBounds() {
    if (m_color.a <= 0.0f) {
        return std::nullopt;
    }
    return LocalRect();
}

void Sprite::Draw(DrawContext& ctx) {
    RectF r = LocalRect();
    ResolvedSprite s;
    TextureId texture = 0;
    float tw = 1;
    float th = 1;
    Color color = m_color;
    if (!m_sprite.empty()) {
        s = Atlases::Get(m_atlas).Resolve(m_sprite);
        texture = s.texture->Get(*ctx.renderer);
        // At least 1, so a texture reporting no size cannot cause a division by zero below.
        tw = static_cast<float>(std::max(1, s.texture->Width()));
        th = static_cast<float>(std::max(1, s.texture->Height()));
        color = m_color * s.standInColor;
    } else {
        s.rect = {0, 0, 1, 1};  // a plain rectangle: the whole of "no texture"
    }
    float u0 = s.rect.x / tw;
    float u1 = (s.rect.x + s.rect.w) / tw;
    // Swapped ends make u1 - u0 negative, so the uv rectangle runs from right to left.
    if (flipHorizontally) {
        std::swap(u0, u1);
    }
    float vTop = s.rect.y / th;
    float vBottom = (s.rect.y + s.rect.h) / th;

    if (s.standIn && type != SpriteType::Filled) {
        DrawStandInFrame(ctx, r, color);
        DrawStandInName(ctx, r);
        return;
    }
    if (type == SpriteType::Filled) {
        // The quad and its uv are cut by the same fraction, so the picture is cropped and not
        // squeezed. At 0.25 a 200 wide bar draws 50 of its width with a quarter of the uv;
        // inverted, both start 0.25 before their right end.
        float f = std::clamp(fillAmount, 0.0f, 1.0f);
        RectF part = r;
        RectF uv{u0, vTop, u1 - u0, vBottom - vTop};
        if (fillDirection == FillDirection::Horizontal) {
            part.w = r.w * f;
            uv.w = (u1 - u0) * f;
            if (invertFill) {
                part.x = r.XMax() - part.w;
                uv.x = u1 - uv.w;
            }
        } else {
            part.h = r.h * f;
            uv.h = (vBottom - vTop) * f;
            if (invertFill) {
                part.y = r.YMax() - part.h;  // from the top down
            } else {
                // The lowest rows have the largest v: with v from 0 to 1 and a fill of 0.25 the
                // part shows 0.75 to 1.
                uv.y = vBottom - uv.h;  // from the bottom up
            }
        }
        if (f > 0) {
            ctx.Rect(texture, part, uv, color);
        }
    } else if (type == SpriteType::Sliced && s.border.Any()) {
        // Borders keep their pixel size; they shrink together when the widget is smaller.
        float l = static_cast<float>(s.border.left);
        float rr = static_cast<float>(s.border.right);
        float b = static_cast<float>(s.border.bottom);
        float t = static_cast<float>(s.border.top);
        // Borders of 30 and 10 on a widget 20 wide give 0.5, so they draw 15 and 5 wide and the
        // middle column vanishes. Only the positions shrink; the uv edges below still span the
        // whole borders.
        float kx = (l + rr) > r.w ? r.w / (l + rr) : 1.0f;
        float ky = (b + t) > r.h ? r.h / (b + t) : 1.0f;
        float xs[4] = {r.x, r.x + l * kx, r.XMax() - rr * kx, r.XMax()};
        float ys[4] = {r.y, r.y + b * ky, r.YMax() - t * ky, r.YMax()};
        float us[4] = {s.rect.x / tw, (s.rect.x + l) / tw, (s.rect.x + s.rect.w - rr) / tw,
                       (s.rect.x + s.rect.w) / tw};
        // Listed from bottom to top to match ys, so the values fall and each cell takes its upper
        // edge from j + 1.
        float vs[4] = {vBottom, (s.rect.y + s.rect.h - b) / th, (s.rect.y + t) / th, vTop};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                RectF cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
                // Missing borders and a middle squeezed to nothing leave empty cells.
                if (cell.w <= 0 || cell.h <= 0) {
                    continue;
                }
                ctx.Rect(texture, cell, {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}, color);
            }
        }
    } else {
        ctx.Rect(texture, r, {u0, vTop, u1 - u0, vBottom - vTop}, color);
    }
}

// The edge is 2 thick, or a quarter of the shorter side on small widgets: 4 by 20 gets 1, leaving
// 2 by 18 inside.
void Sprite::DrawStandInFrame(DrawContext& ctx, const RectF& r, Color color) {
    // Plain rectangles: a frame in the stand-in's colour around a darker fill. Opaque fills are
    // what the software renderer draws fastest.
    float t = std::min({2.0f, r.w * 0.25f, r.h * 0.25f});
    Color inner = color * Color(0.55f, 0.55f, 0.55f, 1.0f);
    ctx.Rect(0, {r.x + t, r.y + t, r.w - 2 * t, r.h - 2 * t}, {0, 0, 1, 1}, inner);
    ctx.Rect(0, {r.x, r.YMax() - t, r.w, t}, {0, 0, 1, 1}, color);
    ctx.Rect(0, {r.x, r.y, r.w, t}, {0, 0, 1, 1}, color);
    // The side strips stop short of the top and bottom ones, so a translucent colour is not
    // blended twice in the corners.
    ctx.Rect(0, {r.x, r.y + t, t, r.h - 2 * t}, {0, 0, 1, 1}, color);
    ctx.Rect(0, {r.XMax() - t, r.y + t, t, r.h - 2 * t}, {0, 0, 1, 1}, color);
}

void Sprite::DrawStandInName(DrawContext& ctx, const RectF& r) {
    if (!m_standInName) {
        m_standInName = std::make_unique<TextTexture>();
    }
    TextStyle style;
    style.size = 12;
    style.color = Color(0.1f, 0.1f, 0.1f);
    style.markup = false;
    m_standInName->Set(m_sprite, style);
    float w = static_cast<float>(m_standInName->Width());
    float h = static_cast<float>(m_standInName->Height());
    // Also guards the divisions by w and h that follow.
    if (w <= 0 || h <= 0) {
        return;
    }
    // Shrinks the text to fit with a small margin and never enlarges it. Text of 60 by 14 in a
    // widget of 34 by 40 gets 30 / 60 = 0.5. A widget narrower than the margin gives a negative
    // scale, which the next test rejects too.
    float k = std::min({1.0f, (r.w - 4) / w, (r.h - 2) / h});
    if (k < 0.4f) {
        return;  // too small to read; the colour alone tells it apart
    }
    RectF text{r.x + (r.w - w * k) * 0.5f, r.y + (r.h - h * k) * 0.5f, w * k, h * k};
    // The white tint leaves the text its own dark colour and only fades it with the widget.
    ctx.Rect(m_standInName->Texture(*ctx.renderer), m_standInName->InkedPart(text), {0, 0, 1, 1},
             Color::White().WithAlpha(m_color.a));
}

}  // namespace engine
