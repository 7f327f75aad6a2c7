#pragma once
// The server program's core: storage, endpoints and the HTTP listener, started and stopped as a
// unit. The program runs one; tests run one in-process on an ephemeral port.

#include <memory>
#include <string>

#include "server/settings.h"

namespace server {

class GameServer {
public:
    explicit GameServer(ServerSettings settings);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the database (migrating it), binds the address and starts serving on a thread of
    // its own. False with a message when any of that fails.
    bool Start(std::string& error);
    // Stops listening and waits for the workers; also done by the destructor.
    void Stop();

    // The port actually bound (the chosen one when the settings asked for 0).
    int Port() const;
    const ServerSettings& Settings() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace server
