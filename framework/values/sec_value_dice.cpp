#include "framework/values/sec_value_dice.h"

#include "engine/core/random.h"
#include "framework/values/wrapping.h"

namespace framework {
namespace {

constexpr int32_t kTestFaces = 10000;

int32_t UniformIndex(size_t count) {
    return engine::Random::Range(0, static_cast<int32_t>(count));
}

}  // namespace

SecValueDice::SecValueDice(float rate, int32_t diceSize)
    : szDice(diceSize), m_Rate(SecValueFloat::Single(static_cast<float>(diceSize / 100) * rate)) {}

float SecValueDice::Rate() const {
    return m_Rate.Value() / static_cast<float>(szDice / 100);
}

bool SecValueDice::Play(float BonusRate) const {
    float chance = m_Rate.Value() + BonusRate;
    if (chance <= 0.0f) {
        return false;
    }
    int32_t face = engine::Random::Range(0, szDice);
    return chance >= static_cast<float>(face);
}

bool SecValueDice::Test(float Rate) {
    if (Rate <= 0.0f) {
        return false;
    }
    int32_t face = engine::Random::Range(0, kTestFaces);
    return Rate * 100.0f >= static_cast<float>(face);
}

int32_t SecValueDice::Test(std::span<float> Rates) {
    float sum = 0.0f;
    for (float rate : Rates) {
        sum += rate;
    }
    if ((sum < 99.9f || sum > 100.1f) && !Rates.empty()) {
        for (float& rate : Rates) {
            rate = rate / sum * 100.0f;
        }
    }
    float face = static_cast<float>(engine::Random::Range(0, kTestFaces));
    float lower = 0.0f;
    for (size_t i = 0; i < Rates.size(); ++i) {
        float upper = lower + Rates[i] * 100.0f;
        if (lower <= face && face < upper) {
            return static_cast<int32_t>(i);
        }
        lower = upper;
    }
    return UniformIndex(Rates.size());
}

int32_t SecValueDice::Test(std::span<const SecValueInt32> Rates) {
    int32_t face = engine::Random::Range(0, kTestFaces);
    int32_t lower = 0;
    for (size_t i = 0; i < Rates.size(); ++i) {
        int32_t upper = wrapping::Add(lower, wrapping::Mul(Rates[i].Value(), 100));
        if (lower <= face && face < upper) {
            return static_cast<int32_t>(i);
        }
        lower = upper;
    }
    return UniformIndex(Rates.size());
}

}  // namespace framework
