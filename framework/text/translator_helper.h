#pragma once
// Screen-designer data kept beside translators: a keyword and the translators it concerns. It has
// no behaviour at run time.

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/text/translator.h"

namespace framework {

class TranslatorHelper : public engine::Behaviour {
public:
    std::string Keyword;
    std::vector<Translator*> Targets;
};

}  // namespace framework
