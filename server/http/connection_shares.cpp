/*
 * Counts connections in total and by address under one mutex, so Take tests both limits and raises
 * both counts as one step.
 */
#include "server/http/connection_shares.h"

namespace server {

ConnectionShares::Outcome ConnectionShares::Take(const std::string& peer, int most, int mostPerPeer) {
    std::lock_guard lock(m_mutex);
    if (m_taken >= most) {
        return Outcome::Full;
    }
    int& mine = m_perPeer[peer];
    if (mine >= mostPerPeer) {
        return Outcome::AddressFull;
    }
    ++mine;
    ++m_taken;
    return Outcome::Taken;
}

void ConnectionShares::Give(const std::string& peer) {
    std::lock_guard lock(m_mutex);
    auto it = m_perPeer.find(peer);
    // An address without a count leaves the total unchanged too.
    if (it == m_perPeer.end()) {
        return;
    }
    --m_taken;
    if (--it->second <= 0) {
        m_perPeer.erase(it);
    }
}

}  // namespace server
