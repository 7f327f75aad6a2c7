#pragma once
// Routes for request tests: each answers from a script of statuses and counts its hits; one can
// hold its answers until released.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "tests/server/harness/loopback_server.h"

namespace testing_support {

class ScriptedRoutes {
public:
    struct Step {
        int status;
        std::string body;
        // Held until Release().
        bool hold = false;
    };

    explicit ScriptedRoutes(LoopbackServer& server) : m_server(server) {}
    ~ScriptedRoutes() { Release(); }

    // GET and POST on path answer the steps in order; the last step repeats.
    void Add(const std::string& path, std::vector<Step> steps);
    int Hits(const std::string& path) const;
    void Release();

private:
    struct Route {
        std::vector<Step> steps;
        std::atomic<int> hits{0};
    };

    LoopbackServer& m_server;
    std::vector<std::unique_ptr<Route>> m_routes;
    std::vector<std::string> m_paths;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_isReleased = false;
};

}  // namespace testing_support
