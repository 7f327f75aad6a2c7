#pragma once
// Text from a client made safe to print on the operator's console: control characters (C0, DEL
// and the C1 range) and backslashes are written as escapes ("\n", "\x1b", "\u009b", "\\"), so a
// client can neither move the cursor, recolour the terminal nor start a line that looks like the
// server's own.

#include <string>
#include <string_view>

namespace server {

std::string ConsoleText(std::string_view text);

}  // namespace server
