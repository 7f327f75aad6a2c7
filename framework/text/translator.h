#pragma once
// Shows the text of a key on a text label and shows it again whenever the language changes. At
// its start it takes the label on its object (unless one was given), takes the next translator
// id, applies its text and registers with the text manager; it unregisters when destroyed.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "framework/text/text_label.h"
#include "framework/text/translatable.h"

namespace framework {

class Translator : public engine::Behaviour, public ITranslatable {
public:
    Translator() = default;
    explicit Translator(std::string textKey, ITextLabel* label = nullptr) : TextKey(std::move(textKey)) {
        SetLabel(label);
    }

    // The next translator id.
    static inline int32_t Id = 0;

    // Set where the label is designed. IOSTextKey serves another platform and is not used here.
    std::string TextKey;
    std::string IOSTextKey;

    void ApplyTranslate() override;
    // Trims key; when it differs from TextKey, shows the new key's text.
    void ChangeKey(std::string_view key);
    bool IsApplied() const { return m_bApplied; }
    int32_t TranslatorId() const { return m_id; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetLabel(ITextLabel* label);
    // The label, or none once a label that is a scene component has been destroyed.
    ITextLabel* Label() const;

    int32_t m_id = -1;  // -1 until registered at the start
    ITextLabel* m_label = nullptr;
    engine::Ref<engine::Object> m_labelObject;
    bool m_labelIsObject = false;
    int32_t m_index = -1;
    bool m_bApplied = false;
};

}  // namespace framework
