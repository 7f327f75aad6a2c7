#pragma once
// Colours as four floats in 0..1 (red, green, blue, alpha), the form tints and tweens work in,
// with conversions to the 8-bit form the renderer and images use.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    static constexpr Color FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    // "RRGGBB" or "RRGGBBAA" (no '#'); none when the text is not such a colour.
    static std::optional<Color> FromHex(std::string_view hex);

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    static constexpr uint8_t ToByte(float v) {
        float c = std::clamp(v, 0.0f, 1.0f);
        return static_cast<uint8_t>(c * 255.0f + 0.5f);
    }
    constexpr uint8_t R8() const { return ToByte(r); }
    constexpr uint8_t G8() const { return ToByte(g); }
    constexpr uint8_t B8() const { return ToByte(b); }
    constexpr uint8_t A8() const { return ToByte(a); }
};

}  // namespace engine
