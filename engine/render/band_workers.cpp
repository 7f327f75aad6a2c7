#include "engine/render/band_workers.h"

#include <algorithm>

namespace engine {

namespace {

// Bands are a few times more than threads, so that a thread done with a cheap band takes another
// while one draws a costly band; but never thinner than this many rows.
constexpr int kBandsPerThread = 4;
constexpr int kFewestRows = 16;

}  // namespace

BandWorkers::BandWorkers(int threads) : m_passDrawn(std::make_unique<std::barrier<>>(std::max(1, threads))) {
    for (int i = 0; i < std::max(1, threads); ++i) {
        m_threads.emplace_back([this] { Run(); });
    }
}

BandWorkers::~BandWorkers() {
    Wait();
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

void BandWorkers::Start(const engine::DrawList& list) {
    std::lock_guard lock(m_mutex);
    if (m_nextBandSize < list.Passes()) {
        m_nextBandSize = std::max(list.Passes(), m_nextBandSize * 2);
        m_nextBand = std::make_unique<std::atomic<int>[]>(m_nextBandSize);
    }
    for (size_t pass = 0; pass < list.Passes(); ++pass) {
        m_nextBand[pass].store(0, std::memory_order_relaxed);
    }
    m_list = &list;
    m_drawing = Threads();
    ++m_started;
    m_wake.notify_all();
}

void BandWorkers::Wait() {
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] { return m_drawing == 0; });
    m_list = nullptr;
}

void BandWorkers::Run() {
    uint64_t seen = 0;
    for (;;) {
        const engine::DrawList* list = nullptr;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stop || m_started != seen; });
            if (m_stop) {
                return;
            }
            seen = m_started;
            list = m_list;
        }
        DrawAll(*list);
        std::lock_guard lock(m_mutex);
        if (--m_drawing == 0) {
            m_finished.notify_all();
        }
    }
}

void BandWorkers::DrawAll(const engine::DrawList& list) {
    const int threads = Threads();
    for (size_t pass = 0; pass < list.Passes(); ++pass) {
        const int bands = std::clamp(list.PassHeight(pass) / kFewestRows, 1, threads * kBandsPerThread);
        for (int band = m_nextBand[pass].fetch_add(1, std::memory_order_relaxed); band < bands;
             band = m_nextBand[pass].fetch_add(1, std::memory_order_relaxed)) {
            list.DrawPass(pass, band, bands);
        }
        // What the next pass draws from is drawn whole.
        if (pass + 1 < list.Passes()) {
            m_passDrawn->arrive_and_wait();
        }
    }
}

}  // namespace engine
