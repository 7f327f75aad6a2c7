#pragma once
// "herotown-server operate ...": sets what every session sign-in answers, in the server's
// database (a running server follows at once), then exits.
//
//   operate maintenance on|off          sign-ins answer the maintenance notice (-20)
//   operate client-version latest V     older clients get the soft update notice (-7)
//   operate client-version required V   older clients must update (-6)
//   operate client-version clear        no version check
//   operate notice add TEXT             a notice on the board every sign-in carries
//   operate notice clear                an empty board
//   operate player block|unblock UUID   that player's sign-ins are refused as blocked (-10)
//   operate player abnormal UUID        that player's next sign-in reports abnormal play (-2)
//
// The flags of the server (--database, ...) may follow.

#include <string>
#include <vector>

#include "server/settings.h"

namespace server {

int RunOperateCommand(const std::vector<std::string>& words, const ServerSettings& settings,
                      std::string& output);

}  // namespace server
