/*
 * Turns the command's words into changes of server state, notices or player flags.
 * RunOperateCommand opens the storage and Operate tries each known form in turn, returning the
 * message to print, or nothing so that the caller shows the usage. The exit status is 0 when done,
 * 1 for an unknown player or an exception, and 2 for unknown words.
 */
#include "server/commands/operate_command.h"

#include <chrono>
#include <exception>
#include <optional>

#include "server/endpoints/operations.h"
#include "server/storage/storage.h"

namespace server {
namespace {

int64_t Now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

const char* const kUsage =
    "usage: herotown-server operate maintenance on|off [flags]\n"
    "       herotown-server operate client-version latest|required VERSION [flags]\n"
    "       herotown-server operate client-version clear [flags]\n"
    "       herotown-server operate notice add TEXT [flags]\n"
    "       herotown-server operate notice clear [flags]\n"
    "       herotown-server operate player block|unblock|abnormal DEVICE-ID [flags]\n";

// Comparing the size first keeps words[0] from being read in an empty list, and lets callers index
// up to count - 1 once this is true.
bool Is(const std::vector<std::string>& words, size_t count, const char* first) {
    return words.size() == count && words[0] == first;
}

// What the words ask, run on the database; none when they ask nothing known.
std::optional<std::string> Operate(Storage& storage, const std::vector<std::string>& words, int& status) {
    // Set up front, so only the unknown-player branch has to change it.
    status = 0;
    if (Is(words, 2, "maintenance") && (words[1] == "on" || words[1] == "off")) {
        storage.Write([&](Database& db) { SetServerState(db, "maintenance", words[1]); });
        return "maintenance " + words[1] + "\n";
    }
    if (Is(words, 2, "client-version") && words[1] == "clear") {
        // Both keys are handled in one Write call, so the two version checks go together.
        storage.Write([&](Database& db) {
            SetServerState(db, "latest_version", std::nullopt);
            SetServerState(db, "required_version", std::nullopt);
        });
        return std::string("no client version check\n");
    }
    if (Is(words, 3, "client-version") && (words[1] == "latest" || words[1] == "required")) {
        // The key is built from the word: "latest" gives "latest_version" and "required" gives
        // "required_version", the same keys that clear uses. The condition above keeps other words
        // from becoming keys.
        storage.Write([&](Database& db) { SetServerState(db, words[1] + "_version", words[2]); });
        return words[1] + " client version " + words[2] + "\n";
    }
    // An empty text does not match here and ends at the usage message instead of adding a blank
    // notice.
    if (Is(words, 3, "notice") && words[1] == "add" && !words[2].empty()) {
        const int64_t id = storage.Write([&](Database& db) { return AddNotice(db, words[2], Now()); });
        return "notice " + std::to_string(id) + " added\n";
    }
    if (Is(words, 2, "notice") && words[1] == "clear") {
        storage.Write([&](Database& db) { ClearNotices(db); });
        return std::string("notice board cleared\n");
    }
    if (Is(words, 3, "player") && (words[1] == "block" || words[1] == "unblock" || words[1] == "abnormal")) {
        // "abnormal" only sets its flag and has no opposite word here. "block" and "unblock" share
        // the "blocked" flag, with the comparison giving true or false.
        const bool known = storage.Write([&](Database& db) {
            return words[1] == "abnormal" ? SetPlayerFlag(db, words[2], "abnormal", true)
                                          : SetPlayerFlag(db, words[2], "blocked", words[1] == "block");
        });
        if (!known) {
            // The words were valid but no such player was found, so this is status 1 with a
            // message, not the usage.
            status = 1;
            return "no player " + words[2] + "\n";
        }
        return "player " + words[2] + ": " + words[1] + "\n";
    }
    return std::nullopt;
}

}  // namespace

int RunOperateCommand(const std::vector<std::string>& words, const ServerSettings& settings,
                      std::string& output) {
    try {
        // Opened before the words are checked, so a database that cannot be opened gives status 1
        // even when the words are wrong too.
        Storage storage(settings.databasePath);
        int status = 0;
        if (std::optional<std::string> done = Operate(storage, words, status)) {
            output = *done;
            return status;
        }
        output = kUsage;
        return 2;
    } catch (const std::exception& error) {
        output = std::string("operate: ") + error.what() + "\n";
        return 1;
    }
}

}  // namespace server
