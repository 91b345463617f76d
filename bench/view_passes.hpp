#pragma once

// What the benchmarks of whole views share: the generated project loaded as the application
// holds it, a window-sized surface, and the timing of passes (view, reconcile, layout, paint),
// printed as a table against the first build.

#include <QApplication>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "generated_project.hpp"
#include "storage/project_loader.hpp"
#include "ui/element.hpp"
#include "ui/qt/surface.hpp"

namespace varnolith::bench {

using Clock = std::chrono::steady_clock;

inline double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The generated project's records in a state, as a loaded project puts them.
inline App generated_app() {
    const GeneratedProject generated;
    auto data = load_project_data(generated.root());
    if (!data) {
        std::fprintf(stderr, "load: %s\n", data.error().c_str());
        std::exit(1);
    }
    App app;
    app.epics = std::move(data->epics);
    app.issues = std::move(data->issues);
    app.bugs = std::move(data->bugs);
    app.labels = std::move(data->labels);
    app.sprints = std::move(data->sprints);
    app.assignees = std::move(data->assignees);
    app.channels = std::move(data->channels);
    return app;
}

// Offscreen unless told otherwise, with the shell's allocator settings.
inline void prepare_qt() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mallopt(M_TRIM_THRESHOLD, 256 << 20);  // as the shell does
    mallopt(M_TOP_PAD, 64 << 20);
}

// A 1200x800 surface showing an empty page, so the first build is timed on its own.
inline void show_empty(ui::qt::Surface& surface) {
    surface.resize(1200, 800);
    surface.show();
    surface.show_view(ui::Element<Message>(ui::space(ui::Fill, ui::Fill)).take());
    QApplication::processEvents();
}

struct Timing {
    double ms = 0, best = 0;
};

inline Timing time_pass(const std::function<void()>& pass) {
    const auto start = Clock::now();
    pass();
    QApplication::processEvents();  // layout requests and the repaint
    const double ms = ms_since(start);
    return {ms, ms};
}

// The state's change before each run is not timed: it is the update's work, not the view's.
inline Timing median_pass(int runs, const std::function<void()>& change,
                          const std::function<void()>& pass) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        change();
        t.push_back(time_pass(pass).ms);
    }
    std::sort(t.begin(), t.end());
    return {t[t.size() / 2], t[0]};
}

struct Step {
    const char* name;
    Timing t;
};

inline constexpr int repeated_runs = 15;

// The view built alone, first and warm (median of the repeated runs).
struct ViewAlone {
    double first_ms = 0;
    Timing warm;
};

// Times `view` (state -> element) alone, then its first pass on `surface`, added to `steps`.
template <class View>
ViewAlone time_first_build(ui::qt::Surface& surface, const View& view, std::vector<Step>& steps) {
    ViewAlone alone;
    const auto start = Clock::now();
    { const auto discarded = view(); }
    alone.first_ms = ms_since(start);
    steps.push_back({"first build", time_pass([&] { surface.show_view(view().take()); })});
    alone.warm = median_pass(
        repeated_runs, [] {}, [&] { const auto discarded = view(); });
    return alone;
}

inline void print_view_alone(const ViewAlone& alone) {
    std::printf("view alone: %.2f ms at the first build, %.2f ms later (median of %d)\n",
                alone.first_ms, alone.warm.ms, repeated_runs);
}

// Each pass in ms, its best, and its ratio to the first.
inline void print_steps(const std::vector<Step>& steps) {
    std::printf("%-16s %10s %10s %10s\n", "pass", "ms", "best ms", "x first");
    for (const Step& s : steps)
        std::printf("%-16s %10.2f %10.2f %10.3f\n", s.name, s.t.ms, s.t.best,
                    s.t.ms / steps[0].t.ms);
}

// One benchmark of a whole view: `view` (state -> element) over `app` on a 1200x800 surface,
// its first build timed at construction, then the repeated steps a benchmark adds. Made after
// the QApplication.
template <class View>
class ViewBench {
public:
    ViewBench(App loaded, View view) : app(std::move(loaded)), view_(std::move(view)) {
        show_empty(surface);
        alone_ = time_first_build(
            surface, [this] { return view_(app); }, steps_);
    }

    // One pass of the view over the state as it stands.
    void pass() { surface.show_view(view_(app).take()); }

    // The median of the repeated runs of `pass`, each after `change`.
    void step(const char* name, const std::function<void()>& change,
              const std::function<void()>& pass) {
        steps_.push_back({name, median_pass(repeated_runs, change, pass)});
    }
    void step(const char* name, const std::function<void()>& change) {
        step(name, change, [this] { pass(); });
    }

    const ViewAlone& alone() const { return alone_; }
    const std::vector<Step>& steps() const { return steps_; }

    App app;
    ui::qt::Surface surface;

private:
    View view_;
    std::vector<Step> steps_;
    ViewAlone alone_;
};

}  // namespace varnolith::bench
