/*
 * Stores the text table as one column of strings per language plus a map from key to row number.
 * LoadTo reads the table in portions, and readRow adds each accepted row to the map and to all
 * columns together. FindIndex and GetText then work on whatever has been loaded so far.
 */
#include "framework/text/text_scripts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"

namespace framework {

TextScripts::TextScripts() : DataFile(ResourcePath) {}

TextScripts::TextScripts(Loader loader) : DataFile(ResourcePath, std::move(loader)) {}

void TextScripts::LoadTo(float progress) {
    int32_t rows = Length();
    if (rows == 0) {
        return;
    }
    auto idx = static_cast<int32_t>(std::trunc(static_cast<double>(rows) * progress));
    // With 200 rows, progress 0.5 gives row 100, and progress 1 gives 200, which is clamped to the
    // last row, 199. Progress 0 still asks for row 0.
    idx = std::clamp(idx, 0, rows - 1);
    // Counted in rows read, not texts kept: a dropped row must not make a later call read past
    // the end of the table.
    if (CurrentRow() >= idx + 1) {
        return;
    }
    gotoRow(idx);
}

int32_t TextScripts::FindIndex(std::string_view key) const {
    auto it = m_scriptIndices.find(std::string(key));
    if (it == m_scriptIndices.end()) {
        engine::Log::Error("Unknown Text Key : {0}", key);
        return -1;
    }
    return it->second;
}

std::string TextScripts::GetText(SupportedLanguages lang, int32_t index) const {
    // A negative index is FindIndex's answer for an unknown key, already logged there.
    if (index < 0) {
        return NoScript;
    }
    try {
        auto language = static_cast<int32_t>(lang);
        if (!IsSupported(lang)) {
            throw std::out_of_range(fmt::format("No texts for the language value {}", language));
        }
        const auto& texts = m_scripts[static_cast<size_t>(language)];
        // This throw and the one above land in the handler below, which logs the language and row
        // and passes the same exception on.
        if (static_cast<size_t>(index) >= texts.size()) {
            throw std::out_of_range(fmt::format("Text row {} is not loaded ({} rows)", index, texts.size()));
        }
        return texts[static_cast<size_t>(index)];
    } catch (const std::out_of_range& error) {
        engine::Log::Error(error.what());
        engine::Log::Error("Error During GetText.\n  lang = {0}\n  index = {1}", LanguageName(lang), index);
        throw;
    }
}

void TextScripts::readRow(RowReader& reader, bool) {
    int32_t index = reader.getInt();
    std::string key = reader.getString().value_or("");
    bool keep = false;
    // A row is kept only when its index equals the number of keys stored so far, so the number
    // kept for a key is also its position in each language's column.
    if (index == static_cast<int32_t>(m_scriptIndices.size())) {
        if (m_scriptIndices.emplace(key, index).second) {
            keep = true;
        } else {
            engine::Log::Error("An item with the same key has already been added. Key: {0}", key);
            engine::Log::Error("Key = {0}", key);
        }
    }
    // The texts are read even for a dropped row, so the reader still moves past them. Their order
    // must match the language enum, whose value GetText uses to pick the column.
    for (auto& texts : m_scripts) {
        std::string text = reader.getString().value_or("");
        if (keep) {
            texts.push_back(std::move(text));
        }
    }
}

}  // namespace framework
