/*
 * Checks the words and the gem count, then queues the credit in one Write. Wrong words or a bad
 * number give status 2 before the database is opened; an exception from the storage work gives 1.
 */
#include "server/commands/offerwall_command.h"

#include <charconv>
#include <chrono>
#include <exception>

#include "server/endpoints/offerwall_credits.h"
#include "server/storage/storage.h"

namespace server {
namespace {

const char* const kUsage = "usage: herotown-server offerwall credit DEVICE-ID GEMS [flags]\n";

}  // namespace

int RunOfferwallCommand(const std::vector<std::string>& words, const ServerSettings& settings,
                        std::string& output) {
    int64_t gems = 0;
    if (words.size() != 3 || words[0] != "credit") {
        output = kUsage;
        return 2;
    }
    const std::string& text = words[2];
    // from_chars skips no spaces and stops at the first character that does not fit, so "12x"
    // parses as 12 with end before the x. Comparing end with the text's end refuses that; an
    // overflowing number sets error.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), gems);
    if (error != std::errc() || end != text.data() + text.size()) {
        output = "offerwall: GEMS must be a whole number\n" + std::string(kUsage);
        return 2;
    }
    try {
        using namespace std::chrono;
        const int64_t now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
        Storage storage(settings.databasePath);
        storage.Write([&](Database& db) { QueueOfferwallCredit(db, words[1], gems, now); });
        output = std::to_string(gems) + " gems wait for " + words[1] + "\n";
        return 0;
    } catch (const std::exception& failure) {
        output = std::string("offerwall: ") + failure.what() + "\n";
        return 1;
    }
}

}  // namespace server
