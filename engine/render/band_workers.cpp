#include "engine/render/band_workers.h"

#include <algorithm>

namespace engine {

namespace {

// Bands are a few times more than threads, so that a thread done with a cheap band takes another
// while one draws a costly band; but never thinner than this many rows.
constexpr int kBandsPerThread = 4;
constexpr int kFewestRows = 16;

}  // namespace

BandWorkers::BandWorkers(int threads) {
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
    if (m_passCapacity < list.Passes()) {
        m_passCapacity = std::max(list.Passes(), m_passCapacity * 2);
        m_passes = std::make_unique<PassBands[]>(m_passCapacity);
    }
    for (size_t pass = 0; pass < list.Passes(); ++pass) {
        m_passes[pass].next.store(0, std::memory_order_relaxed);
        m_passes[pass].drawn.store(0, std::memory_order_relaxed);
    }
    m_list = &list;
    ++m_started;
    m_wake.notify_all();
}

void BandWorkers::Wait() {
    const engine::DrawList* list = nullptr;
    {
        std::lock_guard lock(m_mutex);
        list = m_list;
    }
    if (list != nullptr) {
        DrawBands(*list);
        if (list->Passes() > 0) {
            WaitUntilDrawn(*list, list->Passes() - 1);
        }
    }
    // No thread reads the list once it is let go of here: one that wakes later finds none.
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] { return m_inside == 0; });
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
            if (list == nullptr) {
                continue;  // drawn whole by the others already
            }
            ++m_inside;
        }
        DrawBands(*list);
        std::lock_guard lock(m_mutex);
        if (--m_inside == 0) {
            m_finished.notify_all();
        }
    }
}

int BandWorkers::BandsOf(const engine::DrawList& list, size_t pass) const {
    return std::clamp(list.PassHeight(pass) / kFewestRows, 1, (Threads() + 1) * kBandsPerThread);
}

void BandWorkers::DrawBands(const engine::DrawList& list) {
    for (size_t pass = 0; pass < list.Passes(); ++pass) {
        PassBands& bands = m_passes[pass];
        const int count = BandsOf(list, pass);
        for (int band = bands.next.fetch_add(1, std::memory_order_relaxed); band < count;
             band = bands.next.fetch_add(1, std::memory_order_relaxed)) {
            list.DrawPass(pass, band, count);
            if (bands.drawn.fetch_add(1, std::memory_order_acq_rel) + 1 == count) {
                bands.drawn.notify_all();
            }
        }
        // What the next pass draws from is drawn whole.
        if (pass + 1 < list.Passes()) {
            WaitUntilDrawn(list, pass);
        }
    }
}

void BandWorkers::WaitUntilDrawn(const engine::DrawList& list, size_t pass) {
    const int count = BandsOf(list, pass);
    std::atomic<int>& drawn = m_passes[pass].drawn;
    for (int now = drawn.load(std::memory_order_acquire); now < count;
         now = drawn.load(std::memory_order_acquire)) {
        drawn.wait(now, std::memory_order_acquire);
    }
}

}  // namespace engine
