// PNG pictures decode to the same RGBA pixels as SDL's image loader gives them, in every form a
// PNG may take, on several threads at once; broken files are refused with the reason logged.
// Pictures written out read back as they were, by either loader.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/resources.h"
#include "engine/render/image.h"
#include "tests/support/expected_errors.h"
#include "tests/support/temp_folder.h"

namespace {

// One row of the table of PNG kinds: Encode builds a picture from every field but the name, which
// only labels a failure.
struct PngForm {
    const char* name;
    int colourType;
    int bitDepth;
    int interlace;
    bool transparentColour;  // a tRNS chunk: palette alphas, or one clear grey or colour
};

// Thirteen pixels do not fill whole bytes at the low depths: at one bit a row takes two bytes, the
// last with three unused bits, and at four bits seven bytes, the last half used. A decoder that
// ran rows together without padding would be caught here.
constexpr int kWidth = 13;
constexpr int kHeight = 7;

// Samples per pixel as libpng takes them from the caller. A palette pixel counts as one sample
// because it is an index, not a colour; whatever is not named falls to four, for RGBA.
int Channels(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_GRAY:
        case PNG_COLOR_TYPE_PALETTE:
            return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        default:
            return 4;
    }
}

// Write callback for libpng, which hands over the file piece by piece. The io pointer is the
// vector Encode passed to png_set_write_fn, so each piece has to go on the end of what is already
// there.
void Append(png_structp png, png_bytep data, size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

// A small picture of the form whose samples run through the whole range of its depth.
std::vector<uint8_t> Encode(const PngForm& form) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error function given, libpng reports a failure by jumping back to this point. The
    // structs are freed and an empty vector is returned, which callers can tell from a picture
    // because a written PNG is never empty.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, Append, nullptr);
    png_set_IHDR(png, info, kWidth, kHeight, form.bitDepth, form.colourType, form.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Number of values a sample can hold: 2 at one bit, 16 at four, 65536 at sixteen. For a
    // palette it is also the number of entries, so every index that can be written has a colour.
    const int levels = 1 << form.bitDepth;
    if (form.colourType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette(static_cast<size_t>(levels));
        std::vector<png_byte> alphas(static_cast<size_t>(levels));
        for (int i = 0; i < levels; ++i) {
            // The casts wrap past a byte, which spreads the colours: entry 10 gets red 370 - 256 =
            // 114, green 145 and blue 910 - 768 = 142.
            palette[i] = png_color{static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11),
                                   static_cast<png_byte>(i * 91)};
            // Entry 1 is fully clear and the rest fall in steps of 13 from opaque, wrapping below
            // zero, so entry 2 has alpha 229 and entry 20 has 251.
            alphas[i] = static_cast<png_byte>(i == 1 ? 0 : 255 - i * 13);
        }
        png_set_PLTE(png, info, palette.data(), levels);
        if (form.transparentColour) {
            png_set_tRNS(png, info, alphas.data(), levels, nullptr);
        }
    } else if (form.transparentColour) {
        // The clear colour is given at the picture's own depth, not spread to eight bits. libpng
        // uses the grey field for grey pictures and the other three for RGB ones, so both are
        // filled in.
        png_color_16 clear{};
        clear.gray = 1;
        clear.red = 1;
        clear.green = static_cast<png_uint_16>(levels - 1);
        clear.blue = 0;
        png_set_tRNS(png, info, nullptr, 0, &clear);
    }
    // The header, palette and transparency chunks go out here, so they must all be set by now.
    // Packing is asked for afterwards because writing the header sets the depth at which libpng
    // expects the caller's samples. With packing on, depths below eight are handed over one sample
    // to a byte.
    png_write_info(png, info);
    png_set_packing(png);
    const int channels = Channels(form.colourType);
    const int bytesPerSample = form.bitDepth == 16 ? 2 : 1;
    // Rows have room for two bytes a sample whatever the depth, 13 * 4 * 2 = 104 bytes for RGBA;
    // narrower forms fill only the front, and libpng reads no further than the form needs.
    std::vector<std::vector<png_byte>> rows(
        kHeight, std::vector<png_byte>(static_cast<size_t>(kWidth) * channels * 2));
    std::vector<png_bytep> rowPointers;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            for (int c = 0; c < channels; ++c) {
                // Neighbouring pixels, rows and channels all differ, so a shifted row or swapped
                // channels would show. At four bits the pixel (2, 3) of a grey picture gets (14 +
                // 15) % 16 = 13.
                const int sample = (x * 7 + y * 5 + c * 3) % levels;
                // Offset in bytes, not samples: channel 1 of pixel 2 in a 16-bit RGBA row is at (2
                // * 4 + 1) * 2 = 18.
                const size_t at = (static_cast<size_t>(x) * channels + c) * bytesPerSample;
                if (bytesPerSample == 2) {
                    // PNG keeps 16-bit samples with the high byte first, whatever the machine's
                    // own order.
                    rows[y][at] = static_cast<png_byte>(sample >> 8);
                    rows[y][at + 1] = static_cast<png_byte>(sample & 0xFF);
                } else {
                    rows[y][at] = static_cast<png_byte>(sample);
                }
            }
        }
        // The pointers stay good until the picture is written, since neither the rows nor their
        // contents are resized after they are made.
        rowPointers.push_back(rows[y].data());
    }
    // Takes all the rows at once because an interlaced picture is written in seven passes over
    // them; this call makes the passes itself.
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// What SDL's loader makes of the bytes, as RGBA.
std::optional<engine::Image> DecodedBySdl(const std::vector<uint8_t>& bytes) {
    // The stream reads straight from the vector without copying it, and the loader leaves the
    // stream open, so it is closed here once the surface exists.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (surface == nullptr) {
        return std::nullopt;
    }
    // Palette, grey and RGB surfaces all become four bytes a pixel in the order R, G, B, A, which
    // is the order the comparison with the engine's picture needs.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    engine::Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's rows may be padded: its pitch can be larger than
        // four times its width.
        std::memcpy(image.Pixel(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

TEST(PngDecode, EveryFormDecodesAsSdlsLoaderDecodesIt) {
    const PngForm forms[] = {
        {"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE, false},
        {"RGBA 16", PNG_COLOR_TYPE_RGB_ALPHA, 16, PNG_INTERLACE_NONE, false},
        {"RGB 8", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, false},
        {"RGB 8, clear colour", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, true},
        {"RGB 16, interlaced", PNG_COLOR_TYPE_RGB, 16, PNG_INTERLACE_ADAM7, false},
        {"grey 1", PNG_COLOR_TYPE_GRAY, 1, PNG_INTERLACE_NONE, false},
        {"grey 8", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_ADAM7, false},
        {"grey and alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_NONE, false},
        {"grey and alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, PNG_INTERLACE_NONE, false},
        {"palette 2", PNG_COLOR_TYPE_PALETTE, 2, PNG_INTERLACE_NONE, false},
        {"palette 8, alphas", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE, true},
        {"palette 4, alphas, interlaced", PNG_COLOR_TYPE_PALETTE, 4, PNG_INTERLACE_ADAM7, true},
    };
    // Each form is encoded once and the same bytes go to both loaders, so a difference can only
    // come from the decoding.
    for (const PngForm& form : forms) {
        SCOPED_TRACE(form.name);
        const std::vector<uint8_t> bytes = Encode(form);
        ASSERT_FALSE(bytes.empty());
        const std::optional<engine::Image> expected = DecodedBySdl(bytes);
        ASSERT_TRUE(expected);
        const std::optional<engine::Image> decoded = engine::Image::LoadPng(bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->Width(), kWidth);
        EXPECT_EQ(decoded->Height(), kHeight);
        EXPECT_TRUE(*decoded == *expected);
    }
}

// SDL's loader reads a grey picture with a clear grey as colours; here the grey is spread over
// eight bits and the clear grey is clear.
TEST(PngDecode, AClearGreyIsClear) {
    const std::vector<uint8_t> bytes = Encode({"grey 4", PNG_COLOR_TYPE_GRAY, 4, PNG_INTERLACE_NONE, true});
    const std::optional<engine::Image> decoded = engine::Image::LoadPng(bytes);
    ASSERT_TRUE(decoded);
    int clear = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int grey = (x * 7 + y * 5) % 16;
            const uint8_t* pixel = decoded->Pixel(x, y);
            // Four bits spread to eight by a factor of 255 / 15 = 17: grey 0 stays 0, grey 2
            // becomes 34 and grey 15 becomes 255. The clear grey keeps its colour, so its pixels
            // read 17, 17, 17, 0.
            const uint8_t spread = static_cast<uint8_t>(grey * 17);
            EXPECT_EQ(
                std::vector<uint8_t>(pixel, pixel + 4),
                (std::vector<uint8_t>{spread, spread, spread, static_cast<uint8_t>(grey == 1 ? 0 : 255)}))
                << x << ", " << y;
            clear += grey == 1 ? 1 : 0;
        }
    }
    // Guards the test itself: without a pixel of grey 1 the clear case would go unchecked. The
    // pixel (1, 2) is one, as (7 + 10) % 16 = 1.
    EXPECT_GT(clear, 0);
}

// The packaged pictures, decoded on as many threads as there are pictures at once, match SDL's.
TEST(PngDecode, PackagedPicturesDecodeAlikeOnSeveralThreadsAtOnce) {
    std::vector<std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Folder() / "Art")) {
        if (entry.path().extension() == ".png") {
            files.push_back(*engine::Resources::Load("Art/" + entry.path().filename().string()));
        }
    }
    // With fewer than two pictures no decodes could overlap, and the test would pass without
    // trying what it is for.
    ASSERT_GE(files.size(), 2u);
    std::vector<std::future<std::optional<engine::Image>>> decodes;
    for (const std::vector<uint8_t>& bytes : files) {
        // The async policy forces a thread for each picture; the default one may put the work off
        // until get() and run it here in turn. The lambda holds a reference into the list, which
        // therefore must not change while decodes run.
        decodes.push_back(std::async(std::launch::async, [&bytes] { return engine::Image::LoadPng(bytes); }));
    }
    for (size_t i = 0; i < files.size(); ++i) {
        const std::optional<engine::Image> decoded = decodes[i].get();
        const std::optional<engine::Image> expected = DecodedBySdl(files[i]);
        ASSERT_TRUE(decoded && expected);
        EXPECT_TRUE(*decoded == *expected) << "picture " << i;
    }
}

TEST(PngDecode, BrokenFilesAreRefusedWithTheReason) {
    std::vector<uint8_t> cut = Encode({"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE, false});
    // Keeps the start of the file but loses its end, including the closing chunk.
    cut.resize(cut.size() / 2);
    std::vector<uint8_t> garbled = Encode({"RGB 8", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, false});
    // The length stays right and only the content is damaged, so a check of the file's size alone
    // would not notice.
    garbled[garbled.size() / 2] ^= 0x5A;
    garbled[garbled.size() / 2 + 1] ^= 0xA5;
    std::vector<uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    testing_support::ExpectedErrors errors{"cannot read PNG"};
    // Pointers, because a braced list of the vectors themselves would copy them.
    for (const std::vector<uint8_t>* bytes : {&cut, &garbled, &text}) {
        EXPECT_FALSE(engine::Image::LoadPng(*bytes));
    }
}

// Reads the whole file in binary mode, so that no byte is changed as a line ending. A file that
// cannot be opened gives an empty vector.
std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every alpha, with colours kept under clear and half-clear pixels, in pictures of one pixel and
// of many rows.
TEST(PngWrite, WrittenPicturesReadBackAsTheyWere) {
    const testing_support::TempFolder folder;
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{256, 67}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        engine::Image picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                uint8_t* pixel = picture.Pixel(x, y);
                // The first row of the wide picture runs through alphas 0 to 255. The one-pixel
                // picture is 0, 200, 0, 0: fully clear but with green under it, which is lost if a
                // writer clears or premultiplies colours. Values wrap at a byte, as green does
                // from row 29 on, where 200 - 203 becomes 253.
                pixel[0] = static_cast<uint8_t>(x * 3 + y);
                pixel[1] = static_cast<uint8_t>(200 - y * 7);
                pixel[2] = static_cast<uint8_t>(x ^ y);
                pixel[3] = static_cast<uint8_t>(x + y * 5);
            }
        }
        const std::string path = folder.File("picture.png");
        ASSERT_TRUE(picture.SavePng(path));
        const std::vector<uint8_t> bytes = FileBytes(path);
        // The depth comes after the 8-byte signature, the header chunk's 4-byte length and 4-byte
        // type, and 4 bytes each of width and height: 8 + 4 + 4 + 4 + 4 = 24. The colour type is
        // the next byte.
        constexpr size_t kBitDepthAt = 24;
        ASSERT_GT(bytes.size(), kBitDepthAt + 1);
        EXPECT_EQ(bytes[kBitDepthAt], 8);
        EXPECT_EQ(bytes[kBitDepthAt + 1], PNG_COLOR_TYPE_RGB_ALPHA);
        const std::optional<engine::Image> ours = engine::Image::LoadPngFile(path);
        const std::optional<engine::Image> sdls = DecodedBySdl(bytes);
        ASSERT_TRUE(ours && sdls);
        EXPECT_TRUE(*ours == picture);
        EXPECT_TRUE(*sdls == picture);
    }
}

TEST(PngWrite, PicturesThatCannotBeWrittenOrReadAreReportedWithThePath) {
    const testing_support::TempFolder folder;
    const std::string missingFolder = folder.File("no such folder/picture.png");
    const std::string text = folder.File("notes.png");
    const std::string cut = folder.File("cut.png");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // anything reads it.
    std::ofstream(text) << "not a picture";
    ASSERT_TRUE(engine::Image(9, 9, engine::Color::White()).SavePng(cut));
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);

    // Two ways a path cannot be written: its folder does not exist, or it is itself a folder.
    for (const std::string& path : {missingFolder, folder.Path().string()}) {
        SCOPED_TRACE(path);
        const testing_support::ExpectedErrors errors{"cannot write " + path};
        EXPECT_FALSE(engine::Image(4, 4, engine::Color::White()).SavePng(path));
        // Asks for a regular file rather than for existence, because the second path does exist,
        // as a folder.
        EXPECT_FALSE(std::filesystem::is_regular_file(path));
    }
    {
        const testing_support::ExpectedErrors errors{"cannot write "};
        // A picture without pixels has nothing a PNG could hold, so saving it must fail even
        // though the path is good.
        EXPECT_FALSE(engine::Image().SavePng(folder.File("empty.png")));
    }
    // The unwritable paths cannot be read either; the other two open well and fail only on their
    // content.
    for (const std::string& path : {missingFolder, folder.Path().string(), text, cut}) {
        SCOPED_TRACE(path);
        const testing_support::ExpectedErrors errors{"cannot read " + path};
        EXPECT_FALSE(engine::Image::LoadPngFile(path));
    }
}

}  // namespace
