#pragma once
// What the text machinery needs of a text label widget: its text, its font, and a mark that it
// must be drawn again. The label widgets implement it; Translator and DynamicFontHelper find it
// on their object.

#include <string>
#include <string_view>

namespace framework {

class ITextLabel {
public:
    virtual ~ITextLabel() = default;
    virtual void SetText(std::string text) = 0;
    virtual const std::string& Text() const = 0;
    // The font resource the label draws with ("NotoSansCJK", "BMDOHYEON_TTF").
    virtual void SetFont(std::string_view fontResource) = 0;
    virtual void MarkAsChanged() = 0;
};

}  // namespace framework
