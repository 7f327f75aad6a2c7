#pragma once
// How the server is started: flags override environment variables, which override defaults.
// Secrets are named settings kept apart from the rest so nothing prints them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

class Secrets {
public:
    void Set(const std::string& name, std::string value) { m_values[name] = std::move(value); }
    std::optional<std::string> Get(const std::string& name) const;
    // The names alone, for start-up lines.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::string> m_values;
};

struct ServerSettings {
    std::string bindAddress = "127.0.0.1";
    // 0 takes any free port.
    int port = 8737;
    std::string databasePath;
    // The largest request body, chunked or not; a larger one is answered 413.
    size_t maxBodyBytes = 2 * 1024 * 1024;
    // The request line and headers together; more is answered 431, as are more header fields.
    size_t maxHeaderBytes = 16 * 1024;
    int maxHeaderCount = 64;
    // A whole request (headers and body) must arrive within this, counted from its first byte;
    // a late one is answered 408.
    int requestTimeoutMs = 10000;
    // A new connection's first byte must arrive within this (and within the request time-out);
    // a silent one is answered 408.
    int firstByteTimeoutMs = 3000;
    // How long an idle connection waits for its next request. 0: one request per connection.
    int keepAliveMs = 5000;
    // Open connections at most, and from one client address; one more is answered 503 and
    // closed.
    int maxConnections = 500;
    int maxConnectionsPerAddress = 128;
    // Threads that read and write connections; they never wait for the database.
    int ioThreads = 2;
    // Threads that run the endpoints. Most of their time is spent waiting for a commit, and
    // the writes of all of them that wait together are committed together.
    int threads = 64;
    bool logRequests = true;
    // Feedback from one client address per hour, and the largest save page one may carry.
    int feedbackPerHour = 20;
    size_t feedbackMaxPageBytes = 1024 * 1024;
    // Cloud uploads from one client address per minute, the largest copy (its Base64 text) and
    // the copies one game-services account may hold.
    int cloudUploadsPerMinute = 30;
    size_t cloudSaveMaxBytes = 1024 * 1024;
    int cloudSavesPerAccount = 4;
    // Reports (the game's log and abuse channels) from one client address per hour, and the
    // largest one.
    int reportsPerHour = 60;
    size_t reportMaxBytes = 64 * 1024;
    // New game-services accounts registered from one client address per hour.
    int accountsPerHour = 20;
    // How long one world raid runs (its dragon kind turns over with each), in seconds, and how
    // long an ended raid's rewards stay in calculation (late scores still count meanwhile).
    int64_t raidLengthSeconds = 3 * 24 * 3600;
    int64_t raidCalculationSeconds = 10 * 60;
    // Seconds since the Unix epoch; none: the system clock. Not a flag: tests stand in for time.
    std::function<int64_t()> clock;
    Secrets secrets;
};

struct SettingsOutcome {
    enum class Kind { Run, Help, Invalid };
    Kind kind = Kind::Run;
    ServerSettings settings;
    // What was wrong, for Invalid.
    std::string message;
};

// args without the program name; environment as NAME -> value.
SettingsOutcome ParseSettings(const std::vector<std::string>& args,
                              const std::map<std::string, std::string>& environment);

std::string HelpText();

// <data folder>/herotown/server.db, the data folder being $XDG_DATA_HOME or ~/.local/share.
std::string DefaultDatabasePath(const std::map<std::string, std::string>& environment);

}  // namespace server
