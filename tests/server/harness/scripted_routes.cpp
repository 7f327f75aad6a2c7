#include "tests/server/harness/scripted_routes.h"

namespace testing_support {

void ScriptedRoutes::Add(const std::string& path, std::vector<Step> steps) {
    m_routes.push_back(std::make_unique<Route>());
    m_paths.push_back(path);
    Route* route = m_routes.back().get();
    route->steps = std::move(steps);
    auto handler = [this, route](const httplib::Request&, httplib::Response& res) {
        int hit = route->hits++;
        const Step& step = route->steps[std::min<size_t>(static_cast<size_t>(hit), route->steps.size() - 1)];
        if (step.hold) {
            std::unique_lock lock(m_mutex);
            m_released.wait(lock, [this] { return m_isReleased; });
        }
        res.status = step.status;
        res.set_content(step.body, "application/json");
    };
    m_server.Routes().Get(path, handler);
    m_server.Routes().Post(path, handler);
}

int ScriptedRoutes::Hits(const std::string& path) const {
    for (size_t i = 0; i < m_paths.size(); ++i) {
        if (m_paths[i] == path) {
            return m_routes[i]->hits;
        }
    }
    return 0;
}

void ScriptedRoutes::Release() {
    {
        std::lock_guard lock(m_mutex);
        m_isReleased = true;
    }
    m_released.notify_all();
}

}  // namespace testing_support
