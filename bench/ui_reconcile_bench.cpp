// Building and reconciling a list of 5,000 rows (each a button holding a row of six texts and a
// badge): the first build against a pass where one row changed one field.

#include <QApplication>

#include <malloc.h>
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ui/element.hpp"
#include "ui/qt/surface.hpp"

namespace {

using namespace varnolith::ui;
using varnolith::ui::qt::Surface;

struct Msg {
    int row = 0;
    friend bool operator==(const Msg&, const Msg&) = default;  // unchanged rows are skipped whole
};
using E = Element<Msg>;

constexpr int row_count = 5000;

ContainerStyle badge_style(const Theme& t) {
    return {.text_color = Color::white(), .background = t.palette.primary};
}

struct Item {
    std::string id, title, status, owner, sprint, updated;
};

std::vector<Item> items() {
    std::vector<Item> out;
    for (int i = 0; i < row_count; ++i)
        out.push_back({"VN-" + std::to_string(i), "Item title number " + std::to_string(i),
                       "In progress", "alex", "Sprint 4", "2026-12-0" + std::to_string(i % 9 + 1)});
    return out;
}

E view(const std::vector<Item>& list) {
    auto rows = column<Msg>({});
    for (int i = 0; i < row_count; ++i) {
        const Item& it = list[static_cast<std::size_t>(i)];
        rows.push(button<Msg>(row<Msg>({text(it.id).size(12), text(it.title).size(14).width(Fill),
                                        text(it.status).size(12), text(it.owner).size(12),
                                        text(it.sprint).size(12), text(it.updated).size(11),
                                        container<Msg>(text("bug").size(10))
                                            .padding(Padding(2, 6))
                                            .style(badge_style)})
                                  .spacing(8))
                      .on_press(Msg{i})
                      .width(Fill));
    }
    return scrollable<Msg>(std::move(rows).spacing(2)).height(Fill);
}

// One view pass: build the tree, reconcile, lay out. Kept out of line so a profiler can count it
// alone (callgrind --toggle-collect='*rebuild_pass*').
[[gnu::noinline]] void rebuild_pass(Surface& surface, const std::vector<Item>& list) {
    surface.show_view(view(list).take());
}

void show(Surface& s) {
    s.setAttribute(Qt::WA_DontShowOnScreen);
    s.resize(1200, 800);
    s.show();
}

long peak_resident_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

// The time is the build, reconcile and layout of the first pass into an empty window; tearing the
// window down is timed apart (teardown_ms). peak_MiB is the process's peak resident memory.
static void FirstBuild(benchmark::State& state) {
    const auto list = items();
    double teardown_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto surface = std::make_unique<Surface>();
        show(*surface);
        state.ResumeTiming();
        surface->show_view(view(list).take());
        benchmark::DoNotOptimize(surface->root());
        state.PauseTiming();
        QApplication::processEvents();  // what the event loop does between passes
        const auto start = std::chrono::steady_clock::now();
        surface.reset();
        teardown_ms +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        state.ResumeTiming();
    }
    state.counters["teardown_ms"] = teardown_ms / static_cast<double>(state.iterations());
    state.counters["peak_MiB"] = static_cast<double>(peak_resident_kib()) / 1024.0;
}
BENCHMARK(FirstBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

// The element tree alone, without the renderer.
static void BuildTree(benchmark::State& state) {
    const auto list = items();
    for (auto _ : state) benchmark::DoNotOptimize(view(list));
}
BENCHMARK(BuildTree)->Unit(benchmark::kMillisecond);

static void OneFieldChange(benchmark::State& state) {
    auto list = items();
    Surface surface;
    show(surface);
    surface.show_view(view(list).take());
    QApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        list[2500].status = (++n % 2) ? "Done" : "In progress";
        rebuild_pass(surface, list);
        benchmark::DoNotOptimize(surface.root());
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
// On a shared machine the best of several repetitions (--benchmark_repetitions=10) tells the
// code's cost; the mean tells the neighbours'.
BENCHMARK(OneFieldChange)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    });

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the shell does: keep the heap that each pass frees and rebuilds.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
