#pragma once
// An RGBA picture in memory (8 bits a channel, rows top first, bytes R, G, B, A), as loaded from a
// PNG, rendered by the text system or read back from the screen.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/geometry.h"

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color::Clear());

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_width == 0 || m_height == 0; }
    // The picture at this size, every pixel clear, in the memory it already holds when that is
    // enough (a picture drawn again and again allocates nothing once at its largest).
    void Reset(int width, int height);
    // Keeps only the rectangle (within the picture), in the same memory.
    void Crop(const RectI& rect);

    // Bytes of the pixel at (x, y): R, G, B, A.
    uint8_t* Pixel(int x, int y) { return &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4]; }
    const uint8_t* Pixel(int x, int y) const { return &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4]; }
    std::vector<uint8_t>& Bytes() { return m_pixels; }
    const std::vector<uint8_t>& Bytes() const { return m_pixels; }
    Color ColorAt(int x, int y) const;

    void Fill(const RectI& rect, Color color);
    // Draws source over this image with its top-left corner at (x, y), blending by source alpha.
    void BlendFrom(const Image& source, int x, int y);

    bool operator==(const Image& o) const {
        return m_width == o.m_width && m_height == o.m_height && m_pixels == o.m_pixels;
    }

    // PNG in memory or on disk. Failures return none or false and log the reason.
    static std::optional<Image> LoadPng(std::span<const uint8_t> bytes);
    static std::optional<Image> LoadPngFile(const std::string& path);
    bool SavePng(const std::string& path) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

}  // namespace engine
