#pragma once
// Builds the bytes of a text table for tests: each row is a key and its five texts.

#include <array>
#include <string>
#include <vector>

#include "tests/support/table_bytes.h"

namespace testsupport {

struct ScriptRow {
    std::string key;
    std::array<std::string, 5> texts;  // Korean, English, Japanese, traditional, simplified Chinese
};

inline std::vector<uint8_t> ScriptTable(const std::vector<ScriptRow>& rows) {
    TableBytes table(static_cast<int32_t>(rows.size()));
    int32_t index = 0;
    for (const auto& row : rows) {
        table.Int(index++).Str(row.key);
        for (const auto& text : row.texts) {
            table.Str(text);
        }
    }
    return table.Bytes();
}

// Rows "k0".."k<n-1>" whose texts are "<lang>:<i>" (lang 0..4).
inline std::vector<ScriptRow> NumberedRows(int count) {
    std::vector<ScriptRow> rows;
    for (int i = 0; i < count; ++i) {
        ScriptRow row{"k" + std::to_string(i), {}};
        for (int lang = 0; lang < 5; ++lang) {
            row.texts[static_cast<size_t>(lang)] = std::to_string(lang) + ":" + std::to_string(i);
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace testsupport
