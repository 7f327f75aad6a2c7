/*
 * Keeps a label showing the text of its key. Start finds the label, takes an id and shows the text
 * before it registers with the text manager. ChangeKey redraws through the same lookup, and
 * OnDestroy withdraws the registration by id.
 */
#include "framework/text/translator.h"

#include "framework/text/text_manager.h"

namespace framework {
namespace {

std::string Trim(std::string_view text) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

}  // namespace

// An empty m_labelObject could mean a destroyed object or a label that never was one, so the flag
// tells Label which case it has.
void Translator::SetLabel(ITextLabel* label) {
    m_label = label;
    auto* object = dynamic_cast<engine::Object*>(label);
    m_labelObject = object;
    m_labelIsObject = object != nullptr;
}

ITextLabel* Translator::Label() const {
    if (m_labelIsObject && !m_labelObject) {
        return nullptr;
    }
    return m_label;
}

void Translator::Start() {
    if (!m_label) {
        SetLabel(GetComponent<ITextLabel>());
    }
    m_id = Id++;
    TextKey = Trim(TextKey);
    ApplyTranslate();
    TextManager::Instance().AddTranslator(m_id, this);
}

void Translator::OnDestroy() {
    // A translator destroyed before its start never registered; id 0 may belong to another.
    if (m_id >= 0) {
        TextManager::Instance().RemoveTranslator(m_id);
    }
}

void Translator::ApplyTranslate() {
    ITextLabel* label = Label();
    if (!label) {
        return;
    }
    label->SetText(TextManager::Get(m_index, TextKey));
    m_bApplied = true;
}

void Translator::ChangeKey(std::string_view key) {
    std::string trimmed = Trim(key);
    if (trimmed == TextKey) {
        return;
    }
    // The index belongs to the old key, so it is reset before ApplyTranslate passes it on with the
    // new one.
    m_index = -1;
    TextKey = std::move(trimmed);
    ApplyTranslate();
}

}  // namespace framework
