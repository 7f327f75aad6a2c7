#pragma once
// Owns the text table and looks texts up by key in the current language, formatting them with
// arguments. Every text goes through the formatter, also with no arguments.
//
// An unknown key gives "No Script" and logs "Unknown Text Key : {0}"; a text the arguments do
// not fit (or a language outside the five) raises TextKeyError "Key = {0}" carrying the failure
// as its nested exception.
//
// It also keeps the registry of translatable objects that set their texts again when the
// language changes. Translators use ids from 0 up; AddTranslator(inst) hands out ids from 100000.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/text/format.h"
#include "framework/singleton/model_base.h"
#include "framework/text/supported_languages.h"
#include "framework/text/text_scripts.h"
#include "framework/text/translatable.h"

namespace framework {

class TextKeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TextManager : public ModelBase<TextManager> {
public:
    static constexpr int32_t FirstAutoId = 100000;

    static std::string Get(std::string_view key);
    static std::string Get(std::string_view key, const engine::FormatArg& param);
    static std::string Get(std::string_view key, std::span<const engine::FormatArg> params);
    static std::string Get(std::string_view key, std::initializer_list<engine::FormatArg> params);
    // With a cached row index: a negative index is looked up and stored back.
    static std::string Get(int32_t& index, std::string_view key);
    static std::string Get(int32_t& index, std::string_view key, const engine::FormatArg& param);
    static std::string Get(int32_t& index, std::string_view key, std::span<const engine::FormatArg> params);
    static std::string Get(int32_t& index, std::string_view key,
                           std::initializer_list<engine::FormatArg> params);
    // The unformatted text of a row in the current language.
    static std::string GetRaw(int32_t index);

    static SupportedLanguages locale();
    static int32_t NumberOfTexts();
    // Loads the table up to the fraction progress (0 to 1) of its rows.
    static void LoadScript(float progress);

    // Registers inst under the next automatic id and gives that id.
    int32_t AddTranslator(ITranslatable* inst);
    // Registers inst under id unless id is taken (then nothing changes).
    void AddTranslator(int32_t id, ITranslatable* inst);
    void RemoveTranslator(int32_t id);
    // ApplyTranslate on every registered object in id order; the first failure stops and is
    // passed on.
    void UpdateAllTranslators();
    bool HasTranslator(int32_t id) const { return m_activeTranslators.contains(id); }

    // A new unloaded table and an empty registry.
    void Reset();
    // The same, reading the table through loader (tests give their own bytes).
    void Reset(DataFile::Loader loader);

    // The text table is not loaded through the model loader: both raise std::logic_error.
    engine::Routine loadDataFile() override;
    engine::Routine parseData() override;

private:
    friend class NonMonoSingleton<TextManager>;
    TextManager();
    static std::string Lookup(int32_t& index, std::string_view key,
                              std::span<const engine::FormatArg> params);

    std::unique_ptr<TextScripts> m_textScripts;
    std::map<int32_t, ITranslatable*> m_activeTranslators;
    static inline int32_t m_autoIdStamp = FirstAutoId;
};

}  // namespace framework
