/*
 * Builds one string from pieces, each translated on its own before joining, so a backtick inside a
 * piece stays plain text.
 */
#include "framework/text/text_manager.h"
#include "framework/util/util.h"

namespace framework {
namespace {

std::string Translated(std::string_view text) {
    // The empty test must come first: front() on an empty view is undefined.
    if (!text.empty() && text.front() == '`') {
        return TextManager::Get(text.substr(1));
    }
    return std::string(text);
}

}  // namespace

std::string Util::CombineTranslateString(std::string_view str, std::initializer_list<std::string_view> args) {
    std::string result = Translated(str);
    for (std::string_view arg : args) {
        result.append(Translated(arg));
    }
    return result;
}

}  // namespace framework
