/*
 * Keeps gem credits as one row each until a claim adds up a device's rows and deletes them. Input
 * is checked when a credit is queued, so claiming only sums.
 */
#include "server/endpoints/offerwall_credits.h"

#include <stdexcept>

#include "server/api/fields.h"

namespace server {

void QueueOfferwallCredit(Database& db, const std::string& uuid, int64_t gems, int64_t now) {
    if (!IsDeviceId(uuid)) {
        throw std::invalid_argument("not a device id: " + uuid);
    }
    if (gems < 1 || gems > kMaxCreditGems) {
        throw std::invalid_argument("gems must be 1.." + std::to_string(kMaxCreditGems));
    }
    db.Prepare("INSERT INTO offerwall_credits (uuid, gems, created_at) VALUES (?1, ?2, ?3)")
        .Bind(1, uuid)
        .Bind(2, gems)
        .Bind(3, now)
        .Run();
}

int64_t TakeOfferwallCredits(Database& db, const std::string& uuid) {
    Statement sum = db.Prepare("SELECT COALESCE(SUM(gems), 0) FROM offerwall_credits WHERE uuid = ?1");
    sum.Bind(1, uuid);
    sum.Step();
    const int64_t gems = sum.Integer(0);
    // Deletes by device, not by the rows summed, so a credit inserted between the two statements
    // would vanish uncounted; run both in one write.
    db.Prepare("DELETE FROM offerwall_credits WHERE uuid = ?1").Bind(1, uuid).Run();
    return gems;
}

}  // namespace server
