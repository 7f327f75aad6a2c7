/*
 * Turns a key into a formatted text in the current language and keeps the registry of objects to
 * refresh when that language changes. The Get overloads differ only in how they pass arguments and
 * whether the caller keeps the row number; they all end in Lookup, which works on the single
 * instance's table. LoadScript has to bring in a row before its key can be found. The registry
 * holds plain pointers, so an object must be removed before it is destroyed.
 */
#include "framework/text/text_manager.h"

#include <fmt/format.h>

#include <exception>
#include <vector>

#include "framework/text/locale_manager.h"

namespace framework {

TextManager::TextManager() : m_textScripts(std::make_unique<TextScripts>()) {}

std::string TextManager::Lookup(int32_t& index, std::string_view key,
                                std::span<const engine::FormatArg> params) {
    TextScripts& scripts = *Instance().m_textScripts;
    // An unknown key leaves index at -1, for which GetText gives its fixed text instead of
    // raising; that text is then formatted like any other.
    if (index < 0) {
        index = scripts.FindIndex(key);
    }
    try {
        std::string text = scripts.GetText(LocaleManager::CurrentLanguage(), index);
        return engine::FormatList(text, params);
    } catch (const std::exception&) {
        // The caught exception travels inside the new one, so a caller can unwrap it with
        // std::rethrow_if_nested to learn the cause.
        std::throw_with_nested(TextKeyError(fmt::format("Key = {0}", key)));
    }
}

std::string TextManager::Get(std::string_view key) {
    // A throwaway index of -1 forces a key search on each call.
    int32_t index = -1;
    return Lookup(index, key, {});
}
std::string TextManager::Get(std::string_view key, const engine::FormatArg& param) {
    int32_t index = -1;
    // The span only views the caller's argument, which outlives the call, so nothing is copied
    // here.
    return Lookup(index, key, std::span<const engine::FormatArg>(&param, 1));
}
std::string TextManager::Get(std::string_view key, std::span<const engine::FormatArg> params) {
    int32_t index = -1;
    return Lookup(index, key, params);
}
std::string TextManager::Get(std::string_view key, std::initializer_list<engine::FormatArg> params) {
    int32_t index = -1;
    return Lookup(index, key, std::span<const engine::FormatArg>(params.begin(), params.size()));
}
std::string TextManager::Get(int32_t& index, std::string_view key) {
    return Lookup(index, key, {});
}
std::string TextManager::Get(int32_t& index, std::string_view key, const engine::FormatArg& param) {
    return Lookup(index, key, std::span<const engine::FormatArg>(&param, 1));
}
std::string TextManager::Get(int32_t& index, std::string_view key,
                             std::span<const engine::FormatArg> params) {
    return Lookup(index, key, params);
}
std::string TextManager::Get(int32_t& index, std::string_view key,
                             std::initializer_list<engine::FormatArg> params) {
    return Lookup(index, key, std::span<const engine::FormatArg>(params.begin(), params.size()));
}

std::string TextManager::GetRaw(int32_t index) {
    return Instance().m_textScripts->GetText(LocaleManager::CurrentLanguage(), index);
}

SupportedLanguages TextManager::locale() {
    return LocaleManager::CurrentLanguage();
}

int32_t TextManager::NumberOfTexts() {
    return Instance().m_textScripts->Length();
}

void TextManager::LoadScript(float progress) {
    Instance().m_textScripts->LoadTo(progress);
}

int32_t TextManager::AddTranslator(ITranslatable* inst) {
    // The counter is static and Reset does not rewind it, so an automatic id from before a Reset
    // is not handed out again.
    int32_t id = m_autoIdStamp++;
    AddTranslator(id, inst);
    return id;
}

void TextManager::AddTranslator(int32_t id, ITranslatable* inst) {
    m_activeTranslators.emplace(id, inst);
}

void TextManager::RemoveTranslator(int32_t id) {
    m_activeTranslators.erase(id);
}

void TextManager::UpdateAllTranslators() {
    // Ids first: an object may add or remove registrations while it applies its text.
    std::vector<int32_t> ids;
    ids.reserve(m_activeTranslators.size());
    for (const auto& entry : m_activeTranslators) {
        ids.push_back(entry.first);
    }
    for (int32_t id : ids) {
        // Each id is looked up again because an earlier ApplyTranslate may have removed it; an
        // object added under a new id during the pass is not visited.
        auto it = m_activeTranslators.find(id);
        if (it != m_activeTranslators.end()) {
            it->second->ApplyTranslate();
        }
    }
}

void TextManager::Reset() {
    m_textScripts = std::make_unique<TextScripts>();
    m_activeTranslators.clear();
}

void TextManager::Reset(DataFile::Loader loader) {
    m_textScripts = std::make_unique<TextScripts>(std::move(loader));
    m_activeTranslators.clear();
}

engine::Routine TextManager::loadDataFile() {
    // The body has no coroutine keyword, so the exception comes from the call itself and not from
    // a later resume.
    throw std::logic_error("The text table is loaded by LoadScript");
}
engine::Routine TextManager::parseData() {
    throw std::logic_error("The text table is loaded by LoadScript");
}

}  // namespace framework
