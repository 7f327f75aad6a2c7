#pragma once
// Lets the text machinery (translators, the per-language font helper) drive a toolkit label: a
// component beside the label that implements the framework's text-label interface on it.
// MakeLabel builds the usual game label: the label in the current language's font, this adapter,
// the font helper and, when a key is given, a translator that shows the key's text.

#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "framework/text/text_label.h"

namespace ui {

class LabelText : public engine::Behaviour, public framework::ITextLabel {
public:
    void SetText(std::string text) override;
    const std::string& Text() const override;
    void SetFont(std::string_view fontResource) override;
    void MarkAsChanged() override;

    engine::Label* Target() const;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Label> m_label;
};

struct LabelSpec {
    std::string name = {};
    float x = 0;
    float y = 0;
    int width = 400;
    int height = 60;
    int fontSize = 26;
    int depth = 5;
    engine::Color color = engine::Color::White();
    engine::Overflow overflow = engine::Overflow::ShrinkContent;
    std::string textKey = {};  // empty: no translator, the text is set by code
};

engine::Label* MakeLabel(engine::GameObject* parent, const LabelSpec& spec);

}  // namespace ui
