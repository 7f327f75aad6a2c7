#pragma once
// The gems the offerwall provider credits to devices, waiting until the game claims them, for
// the claim endpoint and the server program's "offerwall" command.

#include <cstdint>
#include <string>

#include "server/storage/database.h"

namespace server {

// The most gems one credit may carry.
inline constexpr int64_t kMaxCreditGems = 1'000'000;

// Queues a credit for a device. Throws std::invalid_argument for a device id that is not one or
// gems outside 1..kMaxCreditGems.
void QueueOfferwallCredit(Database& db, const std::string& uuid, int64_t gems, int64_t now);
// Hands over every credit waiting for the device: their sum (0 when none), removed at once.
int64_t TakeOfferwallCredits(Database& db, const std::string& uuid);

}  // namespace server
