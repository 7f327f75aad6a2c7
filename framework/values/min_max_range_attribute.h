#pragma once
// MinMaxRangeAttribute: a lower and an upper limit that an editor applies to an annotated field.
// Nothing reads it at run time; it travels with the field's declaration.

namespace framework {

struct MinMaxRangeAttribute {
    float minLimit = 0.0f;
    float maxLimit = 0.0f;

    constexpr MinMaxRangeAttribute(float minLimit_, float maxLimit_)
        : minLimit(minLimit_), maxLimit(maxLimit_) {}
};

}  // namespace framework
