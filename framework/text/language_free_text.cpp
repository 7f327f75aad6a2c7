/*
 * Passes m_index by reference, so a found row number is written back into this object; the
 * language is read anew on each call, so the row stays usable after a language change.
 */
#include "framework/text/language_free_text.h"

#include "framework/text/text_manager.h"

namespace framework {

std::string LanguageFreeText::Get() {
    return TextManager::Get(m_index, m_key);
}
std::string LanguageFreeText::Get(const engine::FormatArg& param) {
    return TextManager::Get(m_index, m_key, param);
}
std::string LanguageFreeText::Get(std::span<const engine::FormatArg> params) {
    return TextManager::Get(m_index, m_key, params);
}
std::string LanguageFreeText::Get(std::initializer_list<engine::FormatArg> params) {
    return TextManager::Get(m_index, m_key, params);
}

}  // namespace framework
