/*
 * Holds one process-wide pointer whose release store pairs with the acquire load, so a reader on
 * another thread also sees the context's earlier writes.
 */
#include "engine/routines/routine_context.h"

#include <atomic>

namespace engine::detail {
namespace {
std::atomic<const RoutineContext*> g_current{nullptr};
}  // namespace

const RoutineContext* RoutineContext::Current() {
    return g_current.load(std::memory_order_acquire);
}

void RoutineContext::SetCurrent(const RoutineContext* context) {
    g_current.store(context, std::memory_order_release);
}

}  // namespace engine::detail
