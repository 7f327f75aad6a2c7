/*
 * Rounds, takes roots and evaluates trigonometry with cheap arithmetic and bit casts. The rounding
 * methods shift their input and then truncate through the two range-checked helpers. Atan2 reduces
 * to Atan, and Sin to Cos, which folds its angle into the first quarter turn for cos_32s.
 */
#include "framework/util/zr_math.h"

namespace framework {
namespace {

constexpr float kIntRange = 2147483648.0f;  // 2^31

// Truncation toward zero. Floats this large are already whole; not-a-number passes through.
float Trunc(float v) {
    if (v > -kIntRange && v < kIntRange) {
        return static_cast<float>(static_cast<int32_t>(v));
    }
    return v;
}

// Truncation to a 32-bit integer; out of range or not a number gives the minimum, as the
// processor's own conversion does.
int32_t TruncToInt(float v) {
    // -2^31 itself fits an int32_t but 2^31 does not, hence the uneven bounds.
    if (v >= -kIntRange && v < kIntRange) {
        return static_cast<int32_t>(v);
    }
    return INT32_MIN;
}

}  // namespace

float ZrMath::Floor(float v) {
    return Trunc(v < 0.0f ? v - 1.0f : v);
}

int32_t ZrMath::FloorToInt(float v) {
    return TruncToInt(v < 0.0f ? v - 1.0f : v);
}

float ZrMath::Round(float v) {
    return Trunc(v + 0.5f);
}

int32_t ZrMath::RoundToInt(float v) {
    return TruncToInt(v + 0.5f);
}

float ZrMath::Sqrt(float z) {
    // Zero has no exponent to halve; the bit formula would return a tiny positive number.
    if (z == 0.0f) {
        return 0.0f;
    }
    int32_t bits = std::bit_cast<int32_t>(z);
    // Halves the exponent and re-centres its bias: 4.0 gives exactly 2.0, 2.0 gives 1.5.
    bits = ((bits - 0x800000) >> 1) + 0x20000000;
    return std::bit_cast<float>(bits);
}

float ZrMath::Atan(float x) {
    constexpr float a = std::bit_cast<float>(0x3E7A92A3u);  // 0.2447
    constexpr float b = std::bit_cast<float>(0x3D87C84Bu);  // 0.0663
    float magnitude = Abs(x);
    return x * quarterpi - (magnitude - 1.0f) * x * (a + b * magnitude);
}

float ZrMath::Atan2(float y, float x) {
    // Dividing the smaller magnitude by the larger keeps Atan's argument within [-1, 1].
    if (Abs(x) > Abs(y)) {
        float a = Atan(y / x);
        if (x > 0.0f) {
            return a;
        }
        return y > 0.0f ? a + pi : a - pi;
    }
    float a = Atan(x / y);
    return y > 0.0f ? halfpi - a : -halfpi - a;
}

float ZrMath::cos_32s(float x) {
    float x2 = x * x;
    return c1 + x2 * (c2 + c3 * x2);
}

float ZrMath::Cos(float angle) {
    // Drops whole turns, so 7 becomes about 0.717; the sign left over is harmless because cosine
    // is even.
    angle = angle - twopi * Trunc(angle * invtwopi);
    angle = Abs(angle);
    if (angle < halfpi) {
        return cos_32s(angle);
    }
    if (angle < pi) {
        return -cos_32s(pi - angle);
    }
    if (angle < threehalfpi) {
        return -cos_32s(angle - pi);
    }
    return cos_32s(twopi - angle);
}

float ZrMath::Sin(float angle) {
    return Cos(halfpi - angle);
}

float ZrMath::Max(std::span<const float> v) {
    // Starting from the first element keeps all-negative input right, but an empty span must not
    // get here.
    float best = v[0];
    for (float value : v) {
        if (value > best) {
            best = value;
        }
    }
    return best;
}

float ZrMath::Min(std::span<const float> v) {
    float best = v[0];
    for (float value : v) {
        if (value < best) {
            best = value;
        }
    }
    return best;
}

}  // namespace framework
