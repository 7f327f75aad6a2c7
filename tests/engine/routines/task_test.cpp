/*
 * Checks how tasks, worker jobs and the main-thread queue hand results to each other. A job runs
 * on a worker or a completion is set from some thread, but the waiting coroutine goes on only when
 * a tick drains the queue on the main thread. Tests therefore set or wait for a result first, tick
 * next, and look at the task last.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/engine.h"

namespace {

using engine::GameObject;
using engine::Jobs;
using engine::Runtime;
using engine::Task;
using engine::TaskCompletion;

Task<std::thread::id> WorkerThenMain(std::thread::id& worker) {
    worker = co_await Jobs::Run([] { return std::this_thread::get_id(); });
    co_return std::this_thread::get_id();
}

// Lets the workers finish, then ticks so that their results resume the task at the drain.
template <typename T>
void TickUntilDone(Runtime& runtime, Task<T>& task) {
    // Each round carries a waiting task past one finished job, so a task with several jobs in a
    // row needs several rounds. The limit of five lets a task that never completes fail the test
    // instead of hanging it.
    for (int i = 0; i < 5 && !task.IsCompleted(); ++i) {
        runtime.Jobs().Wait();
        runtime.Tick(0.001f);
    }
}

TEST(Tasks, JobRunsOnAWorkerAndTheTaskResumesOnTheMainThread) {
    Runtime runtime;
    std::thread::id worker;
    Task<std::thread::id> task = WorkerThenMain(worker);
    EXPECT_FALSE(task.IsCompleted());
    TickUntilDone(runtime, task);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), std::this_thread::get_id());
    EXPECT_NE(worker, std::this_thread::get_id());
}

Task<int> Sum(TaskCompletion<int>& a, TaskCompletion<int>& b) {
    int x = co_await a.GetTask();
    int y = co_await b.GetTask();
    co_return x + y;
}

TEST(Tasks, CompletionsResumeAtTheNextDrainAndChainThroughTasks) {
    Runtime runtime;
    TaskCompletion<int> a;
    TaskCompletion<int> b;
    b.SetResult(2);  // already set: no wait
    Task<int> sum = Sum(a, b);
    runtime.Tick(0.01f);
    EXPECT_FALSE(sum.IsCompleted());
    // Joining makes sure the result is set before the next check, so the task is unfinished there
    // because nothing has drained the queue, not because the thread is late. The tick then gives
    // 40 + 2.
    std::thread([&a] { a.SetResult(40); }).join();
    EXPECT_FALSE(sum.IsCompleted());  // not before the queue is drained
    runtime.Tick(0.01f);
    ASSERT_TRUE(sum.IsCompleted());
    EXPECT_EQ(sum.Result(), 42);
}

Task<> Fails() {
    // The job's exception is rethrown at this co_await and leaves the coroutine, which stores it
    // in the task until Result() throws it again.
    co_await Jobs::Run([] { throw std::runtime_error("job failed"); });
}

TEST(Tasks, AJobErrorReachesTheAwaiter) {
    Runtime runtime;
    Task<> task = Fails();
    TickUntilDone(runtime, task);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

class Host : public engine::Behaviour {};

engine::Routine AwaitInRoutine(TaskCompletion<int>& source, int& got) {
    got = co_await source.GetTask();
}

TEST(Tasks, RoutinesAwaitTasksAndUnfinishedWorkIsFreedAtTeardown) {
    // Both sources and got are declared outside the inner block so that they outlive the runtime.
    // Two coroutines are still waiting on never when it is torn down, and setting the result
    // afterwards must not reach their freed frames.
    TaskCompletion<int> never;
    TaskCompletion<int> source;
    int got = 0;
    {
        Runtime runtime;
        Host* host = GameObject::Create("Host")->AddComponent<Host>();
        host->StartRoutine(AwaitInRoutine(source, got));
        host->StartRoutine(AwaitInRoutine(never, got));
        Task<int> dropped = [](TaskCompletion<int>& n) -> Task<int> {
            co_return co_await n.GetTask();
        }(never);
        (void)dropped;
        source.SetResult(7);
        runtime.Tick(0.01f);  // the task resumes here
        runtime.Tick(0.01f);  // the routine goes on in its pass
        EXPECT_EQ(got, 7);
    }
    never.SetResult(1);  // after teardown: nothing left to resume
}

TEST(Tasks, MainThreadQueueDrainsOnceAFrameInPostOrder) {
    Runtime runtime;
    std::vector<int> order;
    engine::MainThread::Post([&] {
        order.push_back(1);
        engine::MainThread::Post([&] { order.push_back(3); });  // next frame
    });
    // Joined before the tick, so 2 is certain to be queued behind the outer callback and ahead of
    // 3, which is posted only while the queue is being drained.
    std::thread([&] { engine::MainThread::Post([&] { order.push_back(2); }); }).join();
    runtime.Tick(0.01f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    runtime.Tick(0.01f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(engine::MainThread::IsMainThread());
}

TEST(Tasks, ParallelForCoversTheRange) {
    Runtime runtime;
    // Atomic, so that two workers given the same index would show up as 2 and not be lost in a
    // race. The counts are read straight after the call, which must therefore return only when the
    // whole range is done.
    std::vector<std::atomic<int>> hits(10000);
    Jobs::ParallelFor(
        0, 10000, [&](int i) { hits[static_cast<size_t>(i)]++; }, 256);
    for (auto& h : hits) {
        ASSERT_EQ(h.load(), 1);
    }
}

}  // namespace
