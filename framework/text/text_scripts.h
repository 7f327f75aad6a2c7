#pragma once
// The text table "Data/Scripts": per row an index, a key and the text in each of the five
// languages. Rows are read in portions (LoadTo) so loading can be spread over frames.

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/text/supported_languages.h"

namespace framework {

class TextScripts : public DataFile {
public:
    static constexpr const char* ResourcePath = "Data/Scripts";
    static constexpr const char* NoScript = "No Script";

    TextScripts();
    explicit TextScripts(Loader loader);

    // Reads on to row trunc(rows x progress) (at most the last row) unless that many rows are
    // read already.
    void LoadTo(float progress);
    // The row of key; an unknown key logs "Unknown Text Key : {0}" and gives -1.
    int32_t FindIndex(std::string_view key) const;
    // "No Script" for a negative index; a language outside the five or a row not loaded logs
    // and raises std::out_of_range.
    std::string GetText(SupportedLanguages lang, int32_t index) const;
    int32_t LoadedTexts() const { return static_cast<int32_t>(m_scripts[0].size()); }

    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    std::unordered_map<std::string, int32_t> m_scriptIndices;
    std::array<std::vector<std::string>, NumberOfLanguages> m_scripts;
};

}  // namespace framework
