#pragma once
// "herotown-server coupon ...": makes coupons and hands out automatic rewards in the server's
// database, then exits.
//
//   coupon add CODE REWARD     a coupon; REWARD is a JSON object of reward keys
//   coupon give CODE UUID      the coupon waits for that device as an automatic reward
//
// The flags of the server (--database, ...) may follow.

#include <string>
#include <vector>

#include "server/settings.h"

namespace server {

// The words after "coupon" up to the first flag, and the settings of the flags after them.
// Gives the exit status and writes what it did (or what was wrong) to output.
int RunCouponCommand(const std::vector<std::string>& words, const ServerSettings& settings,
                     std::string& output);

// Splits a command line after its command word into the leading words and the flags.
void SplitCommandWords(const std::vector<std::string>& args, std::vector<std::string>& words,
                       std::vector<std::string>& flags);

}  // namespace server
