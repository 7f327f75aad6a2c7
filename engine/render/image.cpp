#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/log.h"

namespace engine {

namespace {

// Copies an SDL surface of any format into an RGBA image.
std::optional<Image> FromSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) {
        Log::Error("image: cannot convert surface: {}", SDL_GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.Pixel(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height * 4) {
    Fill({0, 0, width, height}, fill);
}

void Image::Reset(int width, int height) {
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<size_t>(width) * height * 4, 0);
}

Color Image::ColorAt(int x, int y) const {
    const uint8_t* p = Pixel(x, y);
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::Fill(const RectI& rect, Color color) {
    RectI r = RectI::Intersect(rect, {0, 0, m_width, m_height});
    const uint8_t c[4] = {color.R8(), color.G8(), color.B8(), color.A8()};
    for (int y = r.y; y < r.Bottom(); ++y) {
        for (int x = r.x; x < r.Right(); ++x) {
            std::memcpy(Pixel(x, y), c, 4);
        }
    }
}

void Image::BlendFrom(const Image& source, int x0, int y0) {
    RectI r = RectI::Intersect({x0, y0, source.Width(), source.Height()}, {0, 0, m_width, m_height});
    for (int y = r.y; y < r.Bottom(); ++y) {
        for (int x = r.x; x < r.Right(); ++x) {
            const uint8_t* s = source.Pixel(x - x0, y - y0);
            uint8_t* d = Pixel(x, y);
            int sa = s[3];
            if (sa == 0) {
                continue;
            }
            int da = d[3];
            int outA = sa + da * (255 - sa) / 255;
            if (outA == 0) {
                continue;
            }
            for (int i = 0; i < 3; ++i) {
                int blended = (s[i] * sa + d[i] * da * (255 - sa) / 255) / outA;
                d[i] = static_cast<uint8_t>(blended);
            }
            d[3] = static_cast<uint8_t>(outA);
        }
    }
}

std::optional<Image> Image::LoadPng(std::span<const uint8_t> bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw != nullptr ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw != nullptr) {
        SDL_RWclose(rw);
    }
    if (surface == nullptr) {
        Log::Error("image: cannot read PNG: {}", IMG_GetError());
        return std::nullopt;
    }
    auto image = FromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

std::optional<Image> Image::LoadPngFile(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        Log::Error("image: cannot read {}: {}", path, IMG_GetError());
        return std::nullopt;
    }
    auto image = FromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

bool Image::SavePng(const std::string& path) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(m_pixels.data()), m_width, m_height, 32, m_width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error("image: cannot wrap pixels for {}: {}", path, SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) {
        Log::Error("image: cannot write {}: {}", path, IMG_GetError());
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
