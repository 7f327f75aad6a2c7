#pragma once
// Threads that draw a draw list together: every pass is cut into bands of its target's rows, the
// threads take the bands one by one, and all of a pass is drawn before any thread starts the
// next (a later pass may draw from what an earlier one drew). Each band writes only its own rows,
// so the threads never write the same pixels and the picture is the one a single pass draws.

#include <atomic>
#include <barrier>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class BandWorkers {
public:
    explicit BandWorkers(int threads);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int Threads() const { return static_cast<int>(m_threads.size()); }
    // Starts drawing the list, which must stay as it is until Wait returns; a list started
    // before must have been waited for.
    void Start(const DrawList& list);
    // Returns once the list started last is drawn (at once when none is being drawn).
    void Wait();

private:
    void Run();
    void DrawAll(const engine::DrawList& list);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    const engine::DrawList* m_list = nullptr;
    uint64_t m_started = 0;  // lists started so far
    int m_drawing = 0;       // threads still drawing the list started last
    bool m_stop = false;
    // The next band of each pass a thread takes.
    std::unique_ptr<std::atomic<int>[]> m_nextBand;
    size_t m_nextBandSize = 0;
    std::unique_ptr<std::barrier<>> m_passDrawn;
    std::vector<std::thread> m_threads;
};

}  // namespace engine
