#pragma once
// A text key held by a game object (a resource name, a reward message): looks its row up on the
// first use and keeps it, so later look-ups skip the key search. An unknown key is looked up (and
// logged) again on every use.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "engine/text/format.h"

namespace framework {

class LanguageFreeText {
public:
    explicit LanguageFreeText(std::string Key) : m_key(std::move(Key)) {}

    const std::string& Key() const { return m_key; }

    std::string Get();
    std::string Get(const engine::FormatArg& param);
    std::string Get(std::span<const engine::FormatArg> params);
    std::string Get(std::initializer_list<engine::FormatArg> params);

private:
    std::string m_key;
    int32_t m_index = -1;
};

}  // namespace framework
