#pragma once
// How the server is started: flags override environment variables, which override defaults.
// Secrets are named settings kept apart from the rest so nothing prints them.

#include <cstddef>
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
    size_t maxBodyBytes = 2 * 1024 * 1024;
    // Worker threads; each serves one connection at a time.
    int threads = 16;
    bool logRequests = true;
    // How long an idle connection is kept open for its next request; stopping the server waits
    // for idle connections up to this long. 0: one request per connection.
    int keepAliveSeconds = 5;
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
