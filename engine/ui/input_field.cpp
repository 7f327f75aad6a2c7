#include "engine/ui/input_field.h"

#include <SDL.h>

#include "engine/render/text_layout.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"

namespace engine {

namespace {
InputField* g_selection = nullptr;
}

InputField::~InputField() {
    if (g_selection == this) {
        g_selection = nullptr;
    }
}

InputField* InputField::Selection() {
    return g_selection;
}

bool InputField::IsSelected() const {
    return g_selection == this;
}

void InputField::SetSelected(bool selected) {
    if (selected) {
        g_selection = this;
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
            SDL_StartTextInput();
        }
    } else if (g_selection == this) {
        g_selection = nullptr;
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
            SDL_StopTextInput();
        }
    }
}

void InputField::SetValue(std::string value) {
    if (characterLimit > 0) {
        std::u32string cps = DecodeUtf8(value);
        if (static_cast<int>(cps.size()) > characterLimit) {
            cps.resize(characterLimit);
            value.clear();
            for (char32_t c : cps) {
                AppendUtf8(value, c);
            }
        }
    }
    if (value == m_value) {
        return;
    }
    m_value = std::move(value);
    Show();
    onChange.Invoke();
}

void InputField::Show() {
    if (Label* l = label.Get()) {
        l->SetText(m_value.empty() ? defaultText : m_value);
    }
}

void InputField::OnClick() {
    if (Enabled()) {
        SetSelected(true);
    }
}

void InputField::OnDisable() {
    SetSelected(false);
}

void InputField::Update() {
    if (!IsSelected()) {
        return;
    }
    if (!Input::TextInput().empty()) {
        SetValue(m_value + Input::TextInput());
    }
    if (Input::GetKeyDown(SDLK_BACKSPACE) && !m_value.empty()) {
        std::u32string cps = DecodeUtf8(m_value);
        cps.pop_back();
        std::string shorter;
        for (char32_t c : cps) {
            AppendUtf8(shorter, c);
        }
        SetValue(shorter);
    }
    if (Input::GetKeyDown(SDLK_RETURN) || Input::GetKeyDown(SDLK_KP_ENTER)) {
        SetSelected(false);
        onSubmit.Invoke();
    }
}

}  // namespace engine
