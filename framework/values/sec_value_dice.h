#pragma once
// A guarded chance on a dice of szDice equally likely faces, and the game's bare percent tests
// and weighted picks. Rates are percentages; the dice keeps its chance in dice units (faces).

#include <cstdint>
#include <span>

#include "framework/values/sec_value_float.h"
#include "framework/values/sec_value_int32.h"

namespace framework {

class SecValueDice {
public:
    // rate is a percentage; the stored chance is trunc(diceSize / 100) * rate dice units.
    SecValueDice(float rate, int32_t diceSize);

    // The chance as a percentage again.
    float Rate() const;
    int32_t DiceSize() const { return szDice; }

    // One throw: wins when the chance plus BonusRate (both in dice units) reaches the drawn face.
    // A chance of 0 or below never wins and draws nothing.
    bool Play(float BonusRate = 0.0f) const;

    SecValueDice Clone() const { return SecValueDice(Rate(), szDice); }

    // A bare percent test over 10000 faces. A rate of 0 or below never passes and draws nothing.
    static bool Test(float Rate);

    // Weighted pick of an index over float percentages. When they do not sum to 100 within 0.1
    // they are rescaled to percent, and the rescaled values are written back into Rates.
    // A draw that no rate covers gives a uniformly chosen index.
    static int32_t Test(std::span<float> Rates);

    // Weighted pick over integer percentages, without rescaling.
    static int32_t Test(std::span<const SecValueInt32> Rates);

private:
    int32_t szDice;
    SecValueFloat m_Rate;
};

}  // namespace framework
