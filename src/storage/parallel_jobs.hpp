#pragma once

// Running many independent jobs at once without depending on the application's pools: a caller
// passes its own executor, or takes the default that starts threads for the call and joins them.

#include <cstddef>
#include <functional>

namespace varnolith {

// One job of a batch, given its index.
using IndexedJob = std::function<void(std::size_t index)>;

// Calls `job(i)` once for every i below `count`, in any order and on any threads, and returns
// once every call has returned.
using ParallelFor = std::function<void(std::size_t count, const IndexedJob& job)>;

// One thread per core (the caller's among them), all joined before returning. Threads that
// cannot be started leave their share to the others.
void parallel_for_on_threads(std::size_t count, const IndexedJob& job);

// Every call on the caller's thread, in index order.
void parallel_for_serial(std::size_t count, const IndexedJob& job);

}  // namespace varnolith
