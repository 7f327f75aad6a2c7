#pragma once
// Anything that shows translated text and can set it again when the language changes.

namespace framework {

class ITranslatable {
public:
    virtual ~ITranslatable() = default;
    virtual void ApplyTranslate() = 0;
};

}  // namespace framework
