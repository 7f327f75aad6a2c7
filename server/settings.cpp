/*
 * Turns command-line arguments and environment variables into one ServerSettings, a request for
 * help or an error message. ParseSettings first gathers both sources as text in a map keyed by
 * flag name, so a flag replaces its variable, and then checks and converts the result; a variable
 * thus meets the same checks as its flag. Secrets take a separate path, from prefixed variables
 * and then from the secrets file. The first problem found ends the parsing.
 */
#include "server/settings.h"

#include <charconv>
#include <fstream>

namespace server {
namespace {

// What follows the prefix is the secret's name: HEROTOWN_SECRET_ABC sets "ABC".
constexpr const char* kSecretPrefix = "HEROTOWN_SECRET_";

// Accepts a whole decimal number and nothing around it. from_chars stops at the first character it
// cannot use, so for "80x" end points at the 'x' and the text is refused; leading spaces and a
// plus sign fail as well, and so does a number too large for long long. "-5" parses, and is left
// to the caller's range check.
std::optional<long long> ParseNumber(const std::string& text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Compares ASCII ranges, so the result does not depend on the locale. Both the secrets file and
// the environment are held to this rule.
bool ValidSecretName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    for (char c : name) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
            return false;
        }
    }
    return true;
}

// Lines "name=value"; blank lines and lines starting with '#' are skipped.
bool ReadSecretsFile(const std::string& path, Secrets& secrets, std::string& message) {
    // Secrets are stored as they are read, so those above a malformed line are already set when
    // this returns false; the caller then reports the settings as invalid.
    std::ifstream file(path);
    if (!file) {
        message = "cannot read the secrets file " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        // Counts skipped lines too, so the number in the message is the one an editor shows.
        ++number;
        // A file with Windows line ends leaves a '\r' behind, which would otherwise become part of
        // the secret.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // '#' marks a comment only as the first character; later in the line it belongs to the
        // value.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // The first '=' divides the line, so "token=ab==" gives the name "token" and the value
        // "ab==".
        size_t equals = line.find('=');
        std::string name = line.substr(0, equals);
        // Without '=' the name is the whole line, and the first test refuses it. Spaces are not
        // trimmed, so "token = x" is malformed because its name ends in a space.
        if (equals == std::string::npos || !ValidSecretName(name)) {
            // The line itself is not repeated: it may hold a secret.
            message = "the secrets file " + path + " has a malformed line " + std::to_string(number);
            return false;
        }
        // Takes the value as it stands, spaces included; "name=" sets an empty one.
        secrets.Set(name, line.substr(equals + 1));
    }
    return true;
}

}  // namespace

// An absent secret gives nullopt, one set to nothing gives an empty string, so a caller can tell
// them apart. The result is a copy.
std::optional<std::string> Secrets::Get(const std::string& name) const {
    auto it = m_values.find(name);
    if (it == m_values.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Lists the names without their values, so the caller can show which secrets are set without
// revealing them.
std::vector<std::string> Secrets::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : m_values) {
        names.push_back(name);
    }
    return names;
}

// With XDG_DATA_HOME=/data this gives /data/herotown/server.db; with only HOME=/srv/game,
// /srv/game/.local/share/herotown/server.db; with neither, a path under the current directory. It
// only builds the text and creates nothing.
std::string DefaultDatabasePath(const std::map<std::string, std::string>& environment) {
    // A missing variable reads as empty, so unset and empty take the same fallback below.
    auto find = [&](const char* name) -> std::string {
        auto it = environment.find(name);
        return it == environment.end() ? std::string() : it->second;
    };
    std::string base = find("XDG_DATA_HOME");
    if (base.empty()) {
        std::string home = find("HOME");
        base = (home.empty() ? std::string(".") : home) + "/.local/share";
    }
    return base + "/herotown/server.db";
}

// Names, variables and defaults are written out by hand here, not taken from the settings or from
// ParseSettings' table, so a changed default or a new option needs its text changed here as well.
std::string HelpText() {
    return "Usage: herotown-server [options]\n"
           "       herotown-server coupon add CODE REWARD-JSON [options]\n"
           "       herotown-server coupon give CODE DEVICE-ID [options]\n"
           "       herotown-server operate maintenance on|off [options]\n"
           "       herotown-server operate client-version latest|required VERSION [options]\n"
           "       herotown-server operate client-version clear [options]\n"
           "       herotown-server operate notice add TEXT | notice clear [options]\n"
           "       herotown-server operate player block|unblock|abnormal DEVICE-ID [options]\n"
           "       herotown-server offerwall credit DEVICE-ID GEMS [options]\n"
           "\n"
           "Serves the game's requests over HTTP and keeps its data in an SQLite file.\n"
           "The coupon commands make a coupon, or queue one as a device's automatic reward (the code\n"
           "then redeems only for the devices it was given to), and exit.\n"
           "The operate commands set what every session sign-in answers (maintenance, client updates,\n"
           "the notice board, blocked players, an abnormal-play notice), and exit.\n"
           "The offerwall command queues gems the offerwall credits to a device, and exits; the game\n"
           "claims them when the player closes the offerwall.\n"
           "\n"
           "Options (each also read from the environment variable named after it; a flag wins):\n"
           "  --bind ADDRESS        address to listen on (HEROTOWN_SERVER_BIND, default 127.0.0.1)\n"
           "  --port N              port to listen on, 0 for any free one; the chosen port is printed\n"
           "                        (HEROTOWN_SERVER_PORT, default 8737)\n"
           "  --database PATH       SQLite database file, made when missing (HEROTOWN_SERVER_DATABASE,\n"
           "                        default $XDG_DATA_HOME/herotown/server.db or\n"
           "                        ~/.local/share/herotown/server.db)\n"
           "  --max-body-bytes N    largest request body, chunked or not; larger ones get 413\n"
           "                        (HEROTOWN_SERVER_MAX_BODY_BYTES, default 2097152)\n"
           "  --max-header-bytes N  largest request line and headers together; more gets 431\n"
           "                        (HEROTOWN_SERVER_MAX_HEADER_BYTES, default 16384)\n"
           "  --max-header-count N  most header fields in one request; more gets 431\n"
           "                        (HEROTOWN_SERVER_MAX_HEADER_COUNT, default 64)\n"
           "  --request-timeout-ms N  time for a whole request, headers and body, from its first\n"
           "                        byte; a late one gets 408 (HEROTOWN_SERVER_REQUEST_TIMEOUT_MS,\n"
           "                        default 10000)\n"
           "  --first-byte-timeout-ms N  time a new connection has for its first byte; a silent\n"
           "                        one gets 408 (HEROTOWN_SERVER_FIRST_BYTE_TIMEOUT_MS, default 3000)\n"
           "  --keep-alive-ms N     how long an idle connection waits for its next request, 0 for\n"
           "                        one request per connection (HEROTOWN_SERVER_KEEP_ALIVE_MS,\n"
           "                        default 5000)\n"
           "  --max-connections N   open connections at most; one more gets 503\n"
           "                        (HEROTOWN_SERVER_MAX_CONNECTIONS, default 500)\n"
           "  --max-connections-per-address N  open connections from one client address at most;\n"
           "                        one more gets 503, other addresses are still served\n"
           "                        (HEROTOWN_SERVER_MAX_CONNECTIONS_PER_ADDRESS, default 128)\n"
           "  --io-threads N        threads reading and writing connections\n"
           "                        (HEROTOWN_SERVER_IO_THREADS, default 2)\n"
           "  --threads N           threads running the requests (HEROTOWN_SERVER_THREADS, default 64)\n"
           "  --feedback-per-hour N  feedback accepted from one client address per hour; more gets 429\n"
           "                        (HEROTOWN_SERVER_FEEDBACK_PER_HOUR, default 20)\n"
           "  --feedback-max-page-bytes N  largest save page in one feedback\n"
           "                        (HEROTOWN_SERVER_FEEDBACK_MAX_PAGE_BYTES, default 1048576)\n"
           "  --cloud-uploads-per-minute N  cloud uploads from one client address per minute; more\n"
           "                        gets 429 (HEROTOWN_SERVER_CLOUD_UPLOADS_PER_MINUTE, default 30)\n"
           "  --cloud-save-max-bytes N  largest cloud copy, as its Base64 text\n"
           "                        (HEROTOWN_SERVER_CLOUD_SAVE_MAX_BYTES, default 1048576)\n"
           "  --cloud-saves-per-account N  cloud copies one game-services account may hold\n"
           "                        (HEROTOWN_SERVER_CLOUD_SAVES_PER_ACCOUNT, default 4)\n"
           "  --reports-per-hour N  reports (the game's log and abuse channels) accepted from one\n"
           "                        client address per hour; more gets 429\n"
           "                        (HEROTOWN_SERVER_REPORTS_PER_HOUR, default 60)\n"
           "  --report-max-bytes N  largest report; larger ones get 413\n"
           "                        (HEROTOWN_SERVER_REPORT_MAX_BYTES, default 65536)\n"
           "  --accounts-per-hour N  new game-services accounts registered from one client address\n"
           "                        per hour; more gets 429 (HEROTOWN_SERVER_ACCOUNTS_PER_HOUR,\n"
           "                        default 20)\n"
           "  --raid-length-s N     seconds one world raid runs before the next dragon comes\n"
           "                        (HEROTOWN_SERVER_RAID_LENGTH_S, default 259200)\n"
           "  --raid-calculation-s N  seconds an ended raid's rewards are calculated before they can\n"
           "                        be claimed (HEROTOWN_SERVER_RAID_CALCULATION_S, default 600)\n"
           "  --secrets-file PATH   file of secret settings, one name=value a line\n"
           "                        (HEROTOWN_SERVER_SECRETS_FILE); a variable HEROTOWN_SECRET_<NAME>\n"
           "                        sets the secret <NAME> as well. Secrets are never printed or logged.\n"
           "  --quiet               do not log each request (HEROTOWN_SERVER_QUIET=1)\n"
           "  --help                show this text\n";
}

// Flags are recognised first and values checked later, so the order of arguments decides some
// outcomes: "--port x --help" gives the help, while "--bogus 1 --help" stops at the unknown
// option.
SettingsOutcome ParseSettings(const std::vector<std::string>& args,
                              const std::map<std::string, std::string>& environment) {
    SettingsOutcome outcome;
    // A reference into the outcome, so whatever is set through it is part of what is returned.
    ServerSettings& settings = outcome.settings;
    // Marks the outcome invalid and returns a copy of it, so a failing check can leave in one
    // statement.
    auto invalid = [&](std::string message) {
        outcome.kind = SettingsOutcome::Kind::Invalid;
        outcome.message = std::move(message);
        return outcome;
    };

    // Environment first, flags on top.
    std::map<std::string, std::string> values;
    // Serves twice: it maps variables to flags, and its right-hand side is the list of flags that
    // take a value. A flag left out is refused as unknown, even if a check for it exists below.
    // --quiet and --help take no value and are handled apart.
    const std::map<std::string, std::string> variables = {
        {"HEROTOWN_SERVER_BIND", "--bind"},
        {"HEROTOWN_SERVER_PORT", "--port"},
        {"HEROTOWN_SERVER_DATABASE", "--database"},
        {"HEROTOWN_SERVER_MAX_BODY_BYTES", "--max-body-bytes"},
        {"HEROTOWN_SERVER_MAX_HEADER_BYTES", "--max-header-bytes"},
        {"HEROTOWN_SERVER_MAX_HEADER_COUNT", "--max-header-count"},
        {"HEROTOWN_SERVER_REQUEST_TIMEOUT_MS", "--request-timeout-ms"},
        {"HEROTOWN_SERVER_FIRST_BYTE_TIMEOUT_MS", "--first-byte-timeout-ms"},
        {"HEROTOWN_SERVER_KEEP_ALIVE_MS", "--keep-alive-ms"},
        {"HEROTOWN_SERVER_MAX_CONNECTIONS", "--max-connections"},
        {"HEROTOWN_SERVER_MAX_CONNECTIONS_PER_ADDRESS", "--max-connections-per-address"},
        {"HEROTOWN_SERVER_IO_THREADS", "--io-threads"},
        {"HEROTOWN_SERVER_THREADS", "--threads"},
        {"HEROTOWN_SERVER_FEEDBACK_PER_HOUR", "--feedback-per-hour"},
        {"HEROTOWN_SERVER_FEEDBACK_MAX_PAGE_BYTES", "--feedback-max-page-bytes"},
        {"HEROTOWN_SERVER_CLOUD_UPLOADS_PER_MINUTE", "--cloud-uploads-per-minute"},
        {"HEROTOWN_SERVER_CLOUD_SAVE_MAX_BYTES", "--cloud-save-max-bytes"},
        {"HEROTOWN_SERVER_CLOUD_SAVES_PER_ACCOUNT", "--cloud-saves-per-account"},
        {"HEROTOWN_SERVER_REPORTS_PER_HOUR", "--reports-per-hour"},
        {"HEROTOWN_SERVER_REPORT_MAX_BYTES", "--report-max-bytes"},
        {"HEROTOWN_SERVER_ACCOUNTS_PER_HOUR", "--accounts-per-hour"},
        {"HEROTOWN_SERVER_RAID_LENGTH_S", "--raid-length-s"},
        {"HEROTOWN_SERVER_RAID_CALCULATION_S", "--raid-calculation-s"},
        {"HEROTOWN_SERVER_SECRETS_FILE", "--secrets-file"},
    };
    for (const auto& [variable, flag] : variables) {
        auto it = environment.find(variable);
        if (it != environment.end()) {
            // A variable that is set but empty still counts: an empty port then fails the number
            // check, and an empty database path falls back to the default.
            values[flag] = it->second;
        }
    }
    auto quiet = environment.find("HEROTOWN_SERVER_QUIET");
    // Unset, empty and "0" leave request logging on; other text, even "false", turns it off. No
    // flag turns it back on.
    bool beQuiet = quiet != environment.end() && !quiet->second.empty() && quiet->second != "0";

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            outcome.kind = SettingsOutcome::Kind::Help;
            return outcome;
        }
        if (arg == "--quiet") {
            beQuiet = true;
            continue;
        }
        std::string flag = arg;
        std::string value;
        size_t equals = arg.find('=');
        // Handles "--port=80". The split is at the first '=', so "--database=/a=b" keeps "/a=b" as
        // its value. rfind with position 0 tests for a prefix.
        if (arg.rfind("--", 0) == 0 && equals != std::string::npos) {
            flag = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // Takes the next argument whatever it looks like and steps over it, so
            // "--keep-alive-ms -1" reaches the range check with "-1".
            value = args[++i];
        } else if (flag.rfind("--", 0) == 0) {
            // Reached when an option is the last argument. A last word without the dashes passes
            // on and is reported as an unknown option instead.
            return invalid("the option " + flag + " needs a value");
        }
        bool known = false;
        // The flags are the values of this map, not its keys, so they have to be searched one by
        // one.
        for (const auto& [variable, name] : variables) {
            known = known || name == flag;
        }
        if (!known) {
            return invalid("unknown option " + flag + " (see --help)");
        }
        // Replaces what the environment gave; of a repeated flag the last one counts.
        values[flag] = value;
    }

    settings.logRequests = !beQuiet;
    // When neither source names an address, the setting keeps its initial value. Only emptiness is
    // checked here, not whether the address can be used.
    if (auto it = values.find("--bind"); it != values.end()) {
        if (it->second.empty()) {
            return invalid("--bind must not be empty");
        }
        settings.bindAddress = it->second;
    }
    // Checks one numeric option against an inclusive range and stores it. An option that was not
    // given passes and leaves its target unchanged. Text that is no number and a number out of
    // range get the same message: 65536 for --port gives "--port must be a whole number from 0 to
    // 65535".
    auto number = [&](const char* flag, long long min, long long max, auto& target) -> bool {
        auto it = values.find(flag);
        if (it == values.end()) {
            return true;
        }
        std::optional<long long> parsed = ParseNumber(it->second);
        if (!parsed || *parsed < min || *parsed > max) {
            outcome.message = std::string(flag) + " must be a whole number from " + std::to_string(min) +
                              " to " + std::to_string(max);
            return false;
        }
        // Converts to the target's own type. The range check has already run, so the value
        // survives as long as max fits that type; keep to this when raising a bound.
        target = static_cast<std::remove_reference_t<decltype(target)>>(*parsed);
        return true;
    };
    // && stops at the first failure, so the message names the first bad option in this order, not
    // in that of the command line, and later targets are not set. The LL makes the larger products
    // long long: 256LL * 1024 * 1024 is 268435456. Where 0 is allowed it is a usable value, such
    // as any free port or no keep-alive.
    const bool numbersValid =
        number("--port", 0, 65535, settings.port) &&
        number("--max-body-bytes", 1024, 256LL * 1024 * 1024, settings.maxBodyBytes) &&
        number("--max-header-bytes", 1024, 1024 * 1024, settings.maxHeaderBytes) &&
        number("--max-header-count", 8, 10000, settings.maxHeaderCount) &&
        number("--request-timeout-ms", 10, 600000, settings.requestTimeoutMs) &&
        number("--first-byte-timeout-ms", 10, 600000, settings.firstByteTimeoutMs) &&
        number("--keep-alive-ms", 0, 3600000, settings.keepAliveMs) &&
        number("--max-connections", 1, 100000, settings.maxConnections) &&
        number("--max-connections-per-address", 1, 100000, settings.maxConnectionsPerAddress) &&
        number("--io-threads", 1, 64, settings.ioThreads) && number("--threads", 1, 1024, settings.threads) &&
        number("--feedback-per-hour", 1, 1000000, settings.feedbackPerHour) &&
        number("--feedback-max-page-bytes", 0, 256LL * 1024 * 1024, settings.feedbackMaxPageBytes) &&
        number("--cloud-uploads-per-minute", 1, 1000000, settings.cloudUploadsPerMinute) &&
        number("--cloud-save-max-bytes", 1024, 256LL * 1024 * 1024, settings.cloudSaveMaxBytes) &&
        number("--cloud-saves-per-account", 1, 1000, settings.cloudSavesPerAccount) &&
        number("--reports-per-hour", 1, 1000000, settings.reportsPerHour) &&
        number("--report-max-bytes", 1024, 256LL * 1024 * 1024, settings.reportMaxBytes) &&
        number("--accounts-per-hour", 1, 1000000, settings.accountsPerHour) &&
        number("--raid-length-s", 60, 365LL * 24 * 3600, settings.raidLengthSeconds) &&
        number("--raid-calculation-s", 0, 7LL * 24 * 3600, settings.raidCalculationSeconds);
    if (!numbersValid) {
        // The message is already in the outcome; it is passed by value, so moving it back into the
        // same field is sound.
        return invalid(outcome.message);
    }
    // An empty path means the default here, whereas an empty --bind is an error.
    if (auto it = values.find("--database"); it != values.end() && !it->second.empty()) {
        settings.databasePath = it->second;
    } else {
        settings.databasePath = DefaultDatabasePath(environment);
    }

    // Secret names are open-ended, so they are picked from the environment by prefix rather than
    // through the table. A variable whose remaining name is not valid, such as the bare prefix, is
    // skipped without a message, while the file treats a bad name as an error.
    for (const auto& [variable, value] : environment) {
        if (variable.rfind(kSecretPrefix, 0) == 0) {
            std::string name = variable.substr(std::string(kSecretPrefix).size());
            if (ValidSecretName(name)) {
                settings.secrets.Set(name, value);
            }
        }
    }
    // Comes after the variables, so the file's entries are set last. A path given as empty counts
    // as given and ends in the message that it cannot be read.
    if (auto it = values.find("--secrets-file"); it != values.end()) {
        std::string message;
        if (!ReadSecretsFile(it->second, settings.secrets, message)) {
            return invalid(message);
        }
    }
    return outcome;
}

}  // namespace server
