#pragma once
// The places the server has for connections, in all and for each client address. A connection
// takes a place when it is accepted and gives it back when it closes; one that finds the server
// full, or its address's share taken, gets no place and is refused, so the refusals that drain
// for a moment never crowd out the connections being served, and one address cannot take
// every place. Thread-safe; an address is forgotten when its last connection closes.

#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class ConnectionShares {
public:
    enum class Outcome { Taken, Full, AddressFull };

    // Takes a place for a connection from peer when fewer than most are taken in all and fewer
    // than mostPerPeer by peer.
    Outcome Take(const std::string& peer, int most, int mostPerPeer);
    // Gives back a place that Take gave peer.
    void Give(const std::string& peer);

private:
    std::mutex m_mutex;
    int m_taken = 0;
    std::unordered_map<std::string, int> m_perPeer;
};

}  // namespace server
