/*
 * Hands the borrowed unit view back on closing and shuts the name editor, where a confirm closes
 * it only if the trimmed text passes the length check.
 */
#include "ui/units/cat_info_popup.h"

#include <string_view>

#include "engine/digest/utf8_text.h"

namespace ui {

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\v\f";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// Characters as 16-bit units: one per code point, two beyond the basic plane.
size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0u) == 0x80u) {
            continue;  // a continuation byte
        }
        // Counts lead bytes only: é (0xC3 0xA9) adds 1, while an emoji led by 0xF0 adds 2.
        units += byte >= 0xF0u ? 2 : 1;
    }
    return units;
}

}  // namespace

void CatInfoPopup::afterClose() {
    PopupBase::afterClose();
    if (m_view != nullptr) {
        // The tint is reset while the popup still holds the view, as the pool gets it next.
        m_view->SetTint(engine::Color::White());
        m_view->Return();
        m_view = nullptr;
    }
    m_bIsShowing = false;
}

void CatInfoPopup::OnTouchCancelChangeName() {
    if (NameShow) {
        NameShow->SetActive(true);
    }
    if (NameChange) {
        NameChange->SetActive(false);
    }
}

void CatInfoPopup::OnTouchConfirmChangeName() {
    if (NewName && IsAcceptableName(NewName->Text())) {
        OnTouchCancelChangeName();
    }
}

bool CatInfoPopup::IsAcceptableName(const std::string& text) {
    // Invalid bytes are replaced first, because the count relies on well-formed lead bytes.
    const std::string valid = engine::Utf8::ReplaceInvalid(text);
    const std::string_view name = Trimmed(valid);
    return !name.empty() && Utf16Length(name) <= kMaxNameLength;
}

}  // namespace ui
