#include "engine/runtime/runtime.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/http/http_client.h"
#include "engine/platform/preferences.h"
#include "engine/routines/jobs.h"
#include "engine/routines/main_thread_queue.h"
#include "engine/routines/scheduler.h"
#include "engine/routines/task.h"

namespace engine {
namespace {

std::atomic<Runtime*> g_current{nullptr};
std::atomic<uint64_t> g_nextId{1};

constexpr float kMaxDelta = 1.0f / 3.0f;
constexpr double kFixedStep = 0.02;
// Tolerance for deltas given as floats (0.02f is a hair below 0.02).
constexpr double kTimeEpsilon = 1e-6;
// A frame begun within this of its due time began on time (the wait's wake-up jitter).
constexpr auto kOnTime = std::chrono::milliseconds(4);

}  // namespace

Runtime::Runtime()
    : m_jobs(std::make_unique<detail::JobGroup>()),
      m_mainQueue(std::make_unique<detail::MainThreadQueue>()),
      m_tasks(std::make_unique<detail::TaskRegistry>()),
      m_routines(std::make_unique<detail::RoutineScheduler>(m_time)),
      m_world(std::make_unique<detail::SceneWorld>(*m_routines)),
      m_context{m_routines.get(), m_mainQueue.get(), m_tasks.get(), m_jobs.get()} {
    m_id = g_nextId.fetch_add(1);
    m_previous = g_current.exchange(this);
    MakeCurrent(this);
    detail::MainThreadQueue::SetMainThread();
    // Finished web exchanges hand their answers over with the other main-thread work.
    AddLoopHook(LoopHook::BeforeMainQueue, [] { HttpClient::Shared().Pump(); });
}

Runtime::~Runtime() {
    TearDown();
    g_current.store(m_previous);
    MakeCurrent(m_previous);
}

Runtime* Runtime::Current() {
    return g_current.load(std::memory_order_acquire);
}

void Runtime::MakeCurrent(Runtime* runtime) {
    detail::SetCurrentTimeState(runtime != nullptr ? &runtime->m_time : nullptr);
    detail::RoutineContext::SetCurrent(runtime != nullptr ? &runtime->m_context : nullptr);
    detail::SceneWorld::SetCurrent(runtime != nullptr ? runtime->m_world.get() : nullptr);
}

void Runtime::TearDown() {
    // Nothing may run on a worker or wait in the queue once objects start going away.
    m_jobs->Wait();
    m_world->Scenes().Clear();
    m_world->DestroyAll();
    m_jobs->Wait();
    m_mainQueue->Clear();
    m_tasks->AbandonAll();
    m_mainQueue->Clear();
}

// ----- frame ---------------------------------------------------------------------------------

void Runtime::Tick(float unscaledDelta) {
    if (unscaledDelta < 0.0f) {
        unscaledDelta = 0.0f;
    }
    m_time.frameCount++;
    m_time.inFrame = true;
    m_time.unscaledDelta = unscaledDelta;
    m_time.realtime += unscaledDelta;
    m_time.delta = std::min(unscaledDelta, kMaxDelta) * m_time.timeScale;
    m_time.scaledTime += m_time.delta;

    m_world->Scenes().Advance(*m_world);
    m_world->RunStarts();
    RunFixedSteps();
    for (auto& hook : m_beforeMainQueue) {
        hook();
    }
    m_mainQueue->Drain();
    m_world->RunUpdates();
    m_routines->ResumeFrame();
    m_world->RunLateUpdates();
    m_world->ProcessDestroyQueue();
    // A held scene let through during this frame is in its picture: built now, started before
    // the drawing; its updates begin with the next frame.
    if (m_world->Scenes().ActivateAllowedIn(*m_world, m_time.frameCount)) {
        m_world->RunStarts();
        m_world->ProcessDestroyQueue();
    }
    m_time.inFrame = false;
}

void Runtime::RunFixedSteps() {
    while (m_time.fixedTime + kFixedStep <= m_time.scaledTime + kTimeEpsilon) {
        m_time.fixedTime += kFixedStep;
        m_time.inFixedStep = true;
        m_world->RunFixedUpdates();
        m_time.fixedSteps++;
        m_routines->ResumeFixedStep();
        m_time.inFixedStep = false;
        m_world->CompactLists();
    }
}

void Runtime::AddLoopHook(LoopHook when, std::function<void()> hook) {
    switch (when) {
        case LoopHook::BeforeFrame:
            m_beforeFrame.push_back(std::move(hook));
            break;
        case LoopHook::AfterFrame:
            m_afterFrame.push_back(std::move(hook));
            break;
        case LoopHook::BeforeMainQueue:
            m_beforeMainQueue.push_back(std::move(hook));
            break;
    }
}

int Runtime::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto next = last;
    // Whether the last frame began when it was due, and whether this one is due on the same
    // schedule (not one started again after a long frame).
    bool lastOnTime = false;
    bool sameSchedule = true;
    while (!m_quitRequested) {
        for (auto& hook : m_beforeFrame) {
            hook();
        }
        auto now = Clock::now();
        const bool onTime = sameSchedule && now - next < kOnTime;
        int rate = m_time.targetFrameRate > 0 ? m_time.targetFrameRate : 60;
        // Two frames begun when they were due lie one period apart, as the pictures do: the
        // wait's wake-up jitter stays out of the game's time (which still follows the clock, as
        // the schedule does). Otherwise the frame lasted what the clock says.
        float delta = lastOnTime && onTime ? 1.0f / static_cast<float>(rate)
                                           : std::chrono::duration<float>(now - last).count();
        last = now;
        lastOnTime = onTime;
        Tick(delta);
        for (auto& hook : m_afterFrame) {
            hook();
        }
        // Requests made during the frame leave before the wait for the next one (a new
        // connection has had the frame's drawing to be made), so their answers can be handed
        // over at the next frame's pump.
        HttpClient::Shared().Advance();
        rate = m_time.targetFrameRate > 0 ? m_time.targetFrameRate : 60;
        auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        next += period;
        now = Clock::now();
        sameSchedule = next >= now - period;
        if (!sameSchedule) {
            // Fell behind (a long frame): start counting again from now rather than racing.
            next = now;
        }
        std::this_thread::sleep_until(next);
    }
    NotifyApplicationQuit();
    return 0;
}

void Runtime::SetApplicationPause(bool paused) {
    m_world->SetApplicationPause(paused);
}

void Runtime::NotifyApplicationQuit() {
    m_world->NotifyApplicationQuit();
    // Behaviours may have stored preferences in their quit handlers: write them out last.
    Preferences::SaveIfOpen();
}

}  // namespace engine
