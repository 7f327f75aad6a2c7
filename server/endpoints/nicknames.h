#pragma once
// What a nickname must be to be shown to other players: something visible, and no control that
// reorders the text around it.

#include <string_view>

namespace server {

// False for a text of spaces alone (any of Unicode's spaces) and for one holding a
// bidirectional control character. The text must be valid UTF-8.
bool IsShownNickname(std::string_view nick);

}  // namespace server
