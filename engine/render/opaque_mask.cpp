/*
 * Packs one bit a pixel, set where alpha is 255, into 64-bit words and answers a rectangle query
 * by testing whole words against a mask. Each row starts a new word, so the spare bits at its end
 * stay 0. The bits are taken once, in the constructor, and do not follow later changes to the
 * picture.
 */
#include "engine/render/opaque_mask.h"

namespace engine {

namespace {

constexpr int kBitsPerWord = 64;
constexpr uint8_t kOpaque = 255;
constexpr uint64_t kAllBits = ~uint64_t{0};

// The bits from `from` up to (not including) `to` of one word, 0 <= from < to <= 64.
uint64_t Bits(int from, int to) {
    // Shifting a 64-bit value by 64 is undefined, hence the separate case. Bits(3, 6) is 0x3F
    // without 0x07, that is 0x38.
    const uint64_t below = to == kBitsPerWord ? kAllBits : (uint64_t{1} << to) - 1;
    return below & ~((uint64_t{1} << from) - 1);
}

}  // namespace

OpaqueMask::OpaqueMask(const Image& image)
    : m_width(image.Width()),
      m_height(image.Height()),
      m_wordsPerRow((static_cast<size_t>(image.Width()) + kBitsPerWord - 1) / kBitsPerWord),
      m_bits(m_wordsPerRow * static_cast<size_t>(image.Height()), 0) {
    for (int y = 0; y < m_height; ++y) {
        uint64_t* row = &m_bits[static_cast<size_t>(y) * m_wordsPerRow];
        const uint8_t* pixel = image.Pixel(0, y);
        for (int x = 0; x < m_width; ++x, pixel += 4) {
            if (pixel[3] == kOpaque) {
                row[x / kBitsPerWord] |= uint64_t{1} << (x % kBitsPerWord);
                m_none = false;
            }
        }
    }
}

bool OpaqueMask::Covers(const RectI& rect) const {
    if (m_none || rect.Empty() || rect.x < 0 || rect.y < 0 || rect.Right() > m_width ||
        rect.Bottom() > m_height) {
        return false;
    }
    const int firstWord = rect.x / kBitsPerWord;
    const int lastWord = (rect.Right() - 1) / kBitsPerWord;
    for (int y = rect.y; y < rect.Bottom(); ++y) {
        const uint64_t* row = &m_bits[static_cast<size_t>(y) * m_wordsPerRow];
        for (int word = firstWord; word <= lastWord; ++word) {
            const int from = word == firstWord ? rect.x % kBitsPerWord : 0;
            // For x = 60 and width 10, word 0 is tested from bit 60 up to 64 and word 1 from 0 up
            // to 6.
            const int to = word == lastWord ? (rect.Right() - 1) % kBitsPerWord + 1 : kBitsPerWord;
            const uint64_t wanted = Bits(from, to);
            if ((row[word] & wanted) != wanted) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine
