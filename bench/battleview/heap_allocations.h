#pragma once
// The heap allocations the battle view benchmarks have made so far (every operator new of the
// program counts), to show that a warm frame allocates nothing.

namespace battleview_bench {

long HeapAllocations();

}  // namespace battleview_bench
