#pragma once
// The routine machinery of the live runtime: its routines, its main-thread queue, its unfinished
// tasks and its workers. The runtime puts its own in place while it lives, so routines, tasks
// and jobs reach them without knowing the runtime.

namespace engine::detail {

class JobGroup;
class MainThreadQueue;
class RoutineScheduler;
class TaskRegistry;

struct RoutineContext {
    RoutineScheduler* routines = nullptr;
    MainThreadQueue* mainQueue = nullptr;
    TaskRegistry* tasks = nullptr;
    JobGroup* jobs = nullptr;

    // The live runtime's, or none.
    static const RoutineContext* Current();
    static void SetCurrent(const RoutineContext* context);
};

}  // namespace engine::detail
