#pragma once
// "herotown-server offerwall ...": the stand-in offerwall provider's part, then exits.
//
//   offerwall credit DEVICE-ID GEMS    queues a credit of GEMS gems for the device; the game
//                                      claims it when the player closes the offerwall
//
// The flags of the server (--database, ...) may follow.

#include <string>
#include <vector>

#include "server/settings.h"

namespace server {

// The words after "offerwall" up to the first flag, and the settings of the flags after them.
// Gives the exit status and writes what it did (or what was wrong) to output.
int RunOfferwallCommand(const std::vector<std::string>& words, const ServerSettings& settings,
                        std::string& output);

}  // namespace server
