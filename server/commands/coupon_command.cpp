/*
 * Runs the coupon subcommands against the database and reports through an exit status: 0 when
 * done, 1 when the coupon exists already, is not known or an exception ends the work, and 2 for
 * wrong words. SplitCommandWords separates the words from the flags.
 */
#include "server/commands/coupon_command.h"

#include <chrono>
#include <exception>

#include "server/endpoints/coupon_store.h"
#include "server/storage/storage.h"

namespace server {
namespace {

int64_t Now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

const char* const kUsage =
    "usage: herotown-server coupon add CODE REWARD-JSON [flags]\n"
    "       herotown-server coupon give CODE DEVICE-ID [flags]\n";

}  // namespace

// Words are appended, while flags are replaced. "add C {} --database d" gives three words and two
// flags; a word after the first flag counts as a flag.
void SplitCommandWords(const std::vector<std::string>& args, std::vector<std::string>& words,
                       std::vector<std::string>& flags) {
    size_t i = 0;
    for (; i < args.size() && args[i].rfind("--", 0) != 0; ++i) {
        words.push_back(args[i]);
    }
    flags.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
}

int RunCouponCommand(const std::vector<std::string>& words, const ServerSettings& settings,
                     std::string& output) {
    // The size is checked first, so the indexing below stays in range for an empty list.
    if (words.size() != 3 || (words[0] != "add" && words[0] != "give")) {
        output = kUsage;
        return 2;
    }
    try {
        Storage storage(settings.databasePath);
        // Both subcommands use the result of CouponCode, not the typed word, so they name a coupon
        // the same way.
        std::string code = CouponCode(words[1]);
        if (words[0] == "add") {
            bool added = storage.Write([&](Database& db) { return AddCoupon(db, code, words[2], Now()); });
            output = added ? "coupon " + code + " added\n" : "coupon " + code + " exists already\n";
            return added ? 0 : 1;
        }
        bool given = storage.Write([&](Database& db) { return GiveAutoReward(db, code, words[2], Now()); });
        output = given ? "coupon " + code + " waits for " + words[2] + "\n" : "no coupon " + code + "\n";
        return given ? 0 : 1;
    } catch (const std::exception& error) {
        output = std::string("coupon: ") + error.what() + "\n";
        return 1;
    }
}

}  // namespace server
