// A burst of changed files through the project watcher's debounce loop: every path arrives at
// once (a checkout, a bulk edit by an agent), then each is reported after the due delay. The
// cost per arriving path should not grow with the number already pending.
// Not run by CI: `build/bench/debounce_bench`.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "watcher/debounce.hpp"

namespace {

using namespace varnolith;

std::vector<std::filesystem::path> burst_paths(std::size_t count) {
    std::vector<std::filesystem::path> paths;
    paths.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        paths.emplace_back("/p/.varnolith/default/issues/PQ-" + std::to_string(i) + ".yaml");
    return paths;
}

// The paths arrive without a pause; after them the clock moves one wait at a time until every
// report is out, then the channel closes.
void BM_DebounceBurst(benchmark::State& state) {
    const auto paths = burst_paths(static_cast<std::size_t>(state.range(0)));
    std::size_t reported = 0;
    for (auto _ : state) {
        std::size_t next = 0;
        MonotonicInstant now{};
        const MonotonicInstant close_at = now + std::chrono::seconds(1);
        auto [sender, receiver] = make_channel<FileChange>();
        DebounceInput input{[&](std::chrono::milliseconds timeout) {
                                if (next < paths.size())
                                    return Received<WatchEvent>::of(paths[next++]);
                                if (now >= close_at) return Received<WatchEvent>::closed();
                                now += timeout;
                                return Received<WatchEvent>::timeout();
                            },
                            [&] { return now; }};
        debounce_project_changes(std::move(input), std::move(sender));
        reported = 0;
        while (receiver.receive_for(std::chrono::milliseconds(0)).value) ++reported;
    }
    if (reported != paths.size()) state.SkipWithError("not every path was reported");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DebounceBurst)->Arg(1'000)->Arg(10'000)->Arg(60'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
