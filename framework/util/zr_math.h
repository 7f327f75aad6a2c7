#pragma once
// Single-precision math for per-frame code (missile headings and lengths, unit movement): fast
// approximations with no library calls and no double precision. The results are bit-exact to
// the constants below, which are the stored values (pi is 3.14159298, not 3.14159274).

#include <bit>
#include <cstdint>
#include <span>

namespace framework {

class ZrMath {
public:
    static constexpr float invtwopi = std::bit_cast<float>(0x3E22F981u);
    static constexpr float twopi = std::bit_cast<float>(0x40C90FDAu);
    static constexpr float threehalfpi = std::bit_cast<float>(0x4096CBE4u);
    static constexpr float pi = std::bit_cast<float>(0x40490FDCu);
    static constexpr float halfpi = std::bit_cast<float>(0x3FC90FD8u);
    static constexpr float quarterpi = std::bit_cast<float>(0x3F490FDBu);
    // Three-term minimax cosine on [0, pi/2]: cos x ~ c1 + x^2 (c2 + c3 x^2).
    static constexpr float c1 = std::bit_cast<float>(0x3F7FD8E1u);
    static constexpr float c2 = std::bit_cast<float>(0xBEFDBCC2u);
    static constexpr float c3 = std::bit_cast<float>(0x3D16B2DFu);

    static float Abs(float v) { return v < 0.0f ? -v : v; }
    // -1 below zero, else 1 (zero gives 1).
    static float Sign(float f) { return f < 0.0f ? -1.0f : 1.0f; }

    // Truncates v - 1 for negative v: one less than the usual floor for negative whole numbers
    // (Floor(-2) is -3).
    static float Floor(float v);
    static int32_t FloorToInt(float v);
    // Truncates v + 0.5 (Round(-1.7) is -1).
    static float Round(float v);
    static int32_t RoundToInt(float v);

    // A first-guess square root from the bit pattern, a few per cent off; for z >= 0.
    static float Sqrt(float z);

    // Accurate for |x| <= 1.
    static float Atan(float x);
    // The angle of (x, y) in [-pi, pi); Atan2(0, 0) is not a number.
    static float Atan2(float y, float x);

    static float cos_32s(float x);
    static float Cos(float angle);
    static float Sin(float angle);

    // Over at least one element.
    static float Max(std::span<const float> v);
    static float Min(std::span<const float> v);
    static int32_t Max(int32_t v1, int32_t v2) { return v1 > v2 ? v1 : v2; }
    static int32_t Min(int32_t v1, int32_t v2) { return v1 < v2 ? v1 : v2; }
    static float Max(float v1, float v2) { return v1 > v2 ? v1 : v2; }
    static float Min(float v1, float v2) { return v1 < v2 ? v1 : v2; }
    static int32_t Max(int32_t v1, int32_t v2, int32_t v3) { return Max(Max(v1, v2), v3); }
    static int32_t Min(int32_t v1, int32_t v2, int32_t v3) { return Min(Min(v1, v2), v3); }

    // prog is not clamped.
    static float Lerp(float lhs, float rhs, float prog) { return lhs + (rhs - lhs) * prog; }
    // The same interpolation run from rhs (prog 0) back to lhs (prog 1).
    static float InverseLerp(float lhs, float rhs, float prog) { return lhs + (rhs - lhs) * (1.0f - prog); }
};

}  // namespace framework
