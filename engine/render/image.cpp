/*
 * Decodes PNG data into RGBA pictures, edits their pixels in memory and writes them out as PNG.
 * Both loaders build a PngReader, call its Read once and, on failure, log the reason it kept.
 * libpng calls back into the reader through static functions that recover the object from pointers
 * handed over at setup, and an error it raises jumps back into Read. Fill, Crop and BlendFrom clip
 * to the picture before they touch pixels, while ColorAt takes its coordinates as given.
 */
#include "engine/render/image.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"

namespace engine {

namespace {

// Reads a PNG held in memory with libpng straight into RGBA rows. Every decode has its own
// reader, so pictures may be decoded on several threads at once. The forms a PNG may take come
// out as SDL's loader gives them: palettes and grey expanded, a transparent colour made clear,
// 16-bit channels cut to 8, opaque pictures given full alpha, no gamma applied.
class PngReader {
public:
    explicit PngReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {
        m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
        m_info = m_png != nullptr ? png_create_info_struct(m_png) : nullptr;
    }
    ~PngReader() { png_destroy_read_struct(&m_png, m_info != nullptr ? &m_info : nullptr, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // The picture, or none with the reason in Error().
    std::optional<Image> Read() {
        // m_info is created only once m_png exists, so this one test covers both failures.
        if (m_info == nullptr) {
            m_error = "out of memory";
            return std::nullopt;
        }
        // The size is tested first so that a short input is not read past its end. The check
        // consumes nothing: m_offset stays 0 and libpng reads the signature again itself.
        if (m_bytes.size() < kSignatureBytes || png_sig_cmp(m_bytes.data(), 0, kSignatureBytes) != 0) {
            m_error = "not a PNG";
            return std::nullopt;
        }
        // libpng reports failures by jumping back here; only plain data lives across the jump.
        if (setjmp(png_jmpbuf(m_png)) != 0) {
            // OnError has stored the reason by now. The picture and the row pointers are members,
            // so the destructor still releases them after a jump.
            return std::nullopt;
        }
        png_set_read_fn(m_png, this, OnRead);
        png_read_info(m_png, m_info);
        const png_byte colourType = png_get_color_type(m_png, m_info);
        png_set_expand(m_png);
        png_set_strip_16(m_png);
        if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
            png_set_gray_to_rgb(m_png);
        }
        // png_set_expand already turns a tRNS chunk into an alpha channel, so only a picture with
        // neither gets the constant 255.
        if ((colourType & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(m_png, m_info, PNG_INFO_tRNS) == 0) {
            png_set_add_alpha(m_png, 0xFF, PNG_FILLER_AFTER);
        }
        png_set_interlace_handling(m_png);
        // Applies the transforms chosen above, so it must follow them; the row size read next then
        // describes the output.
        png_read_update_info(m_png, m_info);
        const png_uint_32 width = png_get_image_width(m_png, m_info);
        const png_uint_32 height = png_get_image_height(m_png, m_info);
        // A row of the picture holds width * 4 bytes, 40 for a width of 10, and libpng writes
        // whole rows into it, so another size is refused first.
        if (png_get_rowbytes(m_png, m_info) != static_cast<size_t>(width) * 4) {
            m_error = "unexpected pixel layout";
            return std::nullopt;
        }
        m_image = Image(static_cast<int>(width), static_cast<int>(height));
        m_rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y) {
            m_rows[y] = m_image.Pixel(0, static_cast<int>(y));
        }
        png_read_image(m_png, m_rows.data());
        png_read_end(m_png, nullptr);
        return std::move(m_image);
    }

    const std::string& Error() const { return m_error; }

private:
    static constexpr size_t kSignatureBytes = 8;

    static PngReader& Of(png_structp png) { return *static_cast<PngReader*>(png_get_io_ptr(png)); }

    static void OnRead(png_structp png, png_bytep out, size_t count) {
        PngReader& reader = Of(png);
        // Compared by subtraction, which cannot wrap because m_offset never passes the size: with
        // 90 of 100 bytes read, a request for 12 exceeds the 10 left. png_error does not return.
        if (count > reader.m_bytes.size() - reader.m_offset) {
            png_error(png, "the data ends early");
        }
        std::memcpy(out, reader.m_bytes.data() + reader.m_offset, count);
        reader.m_offset += count;
    }
    static void OnError(png_structp png, png_const_charp message) {
        // Uses the error pointer given at creation, since an error may come before png_set_read_fn
        // has set the one Of needs. The text is copied before the jump.
        static_cast<PngReader*>(png_get_error_ptr(png))->m_error = message;
        png_longjmp(png, 1);
    }
    static void OnWarning(png_structp, png_const_charp) {}

    std::span<const uint8_t> m_bytes;
    size_t m_offset = 0;
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
    Image m_image;
    std::vector<png_bytep> m_rows;
    std::string m_error;
};

}  // namespace

Image::Image(int width, int height, Color fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height * 4) {
    // The pixels start as zeros, which is the clear colour.
    if (fill.R8() != 0 || fill.G8() != 0 || fill.B8() != 0 || fill.A8() != 0) {
        // A clear colour with non-zero red, green or blue is written too, since operator==
        // compares those bytes.
        Fill({0, 0, width, height}, fill);
    }
}

void Image::Reset(int width, int height) {
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<size_t>(width) * height * 4, 0);
}

void Image::Crop(const RectI& rect) {
    const RectI kept = RectI::Intersect(rect, {0, 0, m_width, m_height});
    const size_t row = static_cast<size_t>(kept.w) * 4;
    // Each row moves to an earlier place (or stays), so rows taken in order never overwrite one
    // still to move.
    for (int y = 0; y < kept.h; ++y) {
        // In a picture 4 wide, cropping to {1, 1, 2, 2} moves 8 bytes from offset 20 to 0, then 8
        // from 36 to 8. Pixel still relies on the old width, so the size changes only after the
        // loop.
        std::memmove(m_pixels.data() + y * row, Pixel(kept.x, kept.y + y), row);
    }
    m_pixels.resize(row * kept.h);
    m_width = kept.w;
    m_height = kept.h;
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
            // A clear source pixel changes nothing; past this point sa is at least 1, which keeps
            // the divisor outA above zero.
            if (sa == 0) {
                continue;
            }
            int da = d[3];
            int outA = sa + da * (255 - sa) / 255;
            if (outA == 0) {
                continue;
            }
            for (int i = 0; i < 3; ++i) {
                // Colours are stored unmultiplied, so they are weighted by alpha and divided by
                // the combined alpha: 200 at alpha 128 over an opaque 100 gives (25600 + 12700) /
                // 255 = 150. Over a clear pixel the source colour comes through unchanged.
                int blended = (s[i] * sa + d[i] * da * (255 - sa) / 255) / outA;
                d[i] = static_cast<uint8_t>(blended);
            }
            d[3] = static_cast<uint8_t>(outA);
        }
    }
}

std::optional<Image> Image::LoadPng(std::span<const uint8_t> bytes) {
    PngReader reader(bytes);
    std::optional<Image> image = reader.Read();
    if (!image) {
        Log::Error("image: cannot read PNG: {}", reader.Error());
    }
    return image;
}

std::optional<Image> Image::LoadPngFile(const std::string& path) {
    std::string error;
    const std::optional<std::string> file = AtomicFile::Read(path, &error);
    if (!file) {
        Log::Error("image: cannot read {}: {}", path, error);
        return std::nullopt;
    }
    // The reader keeps only a view of the bytes, so file has to outlive it.
    PngReader reader({reinterpret_cast<const uint8_t*>(file->data()), file->size()});
    std::optional<Image> image = reader.Read();
    if (!image) {
        Log::Error("image: cannot read {}: {}", path, reader.Error());
    }
    return image;
}

bool Image::SavePng(const std::string& path) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_width);
    image.height = static_cast<png_uint_32>(m_height);
    image.format = PNG_FORMAT_RGBA;
    // On a failure libpng removes the file it had begun and frees what it held.
    if (png_image_write_to_file(&image, path.c_str(), 0, m_pixels.data(), m_width * 4, nullptr) == 0) {
        Log::Error("image: cannot write {}: {}", path, image.message);
        return false;
    }
    return true;
}

}  // namespace engine
