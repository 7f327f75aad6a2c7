#pragma once
// Threads that draw a draw list together: every pass is cut into bands of its target's rows, the
// threads take the bands one by one, and all of a pass is drawn before any thread starts the
// next (a later pass may draw from what an earlier one drew). Each band writes only its own rows,
// so the threads never write the same pixels and the picture is the one a single pass draws.
// The thread that waits for the list takes bands too, so that it never waits while bands remain.

#include <atomic>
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
    // Draws what bands are left, then returns once the list started last is drawn (at once when
    // none is being drawn).
    void Wait();

private:
    struct PassBands {
        std::atomic<int> next{0};   // the next band a thread takes
        std::atomic<int> drawn{0};  // bands drawn
    };
    void Run();
    // Takes bands of every pass in turn until none is left, waiting for each pass but the last
    // to be drawn.
    void DrawBands(const engine::DrawList& list);
    int BandsOf(const engine::DrawList& list, size_t pass) const;
    void WaitUntilDrawn(const engine::DrawList& list, size_t pass);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    const engine::DrawList* m_list = nullptr;
    uint64_t m_started = 0;  // lists started so far
    int m_inside = 0;        // threads drawing the list started last
    bool m_stop = false;
    std::unique_ptr<PassBands[]> m_passes;
    size_t m_passCapacity = 0;
    std::vector<std::thread> m_threads;
};

}  // namespace engine
