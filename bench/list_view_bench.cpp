// The list view on the generated project of 10,000 items, in a 1200x800 window, every epic group
// open. One run takes the passes a user causes, each the view, the reconcile, the layout and the
// paint:
//   first build, one character typed into the search, one wheel step
// and prints each in ms and as a ratio to the first build. Goal: every pass <= 16 ms. The view
// alone (filter, sort, groups, the rows' copies) is printed at the first build and warm, and the
// update of the typed character beside its pass: it scores the palette's search over every item.
// Repeated passes show their median and their best of 15.
//
//   list_view_bench

#include <QApplication>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/message/palette.hpp"
#include "app/state/app.hpp"
#include "app/update/update.hpp"
#include "generated_project.hpp"
#include "storage/project_loader.hpp"
#include "ui/qt/surface.hpp"
#include "views/list/list_view.hpp"

namespace {

using namespace varnolith;
using Clock = std::chrono::steady_clock;

constexpr Date bench_today{2026, 12, 17};

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

App loaded_app() {
    const bench::GeneratedProject generated;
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
    app.completion_filter = CompletionFilter::All;
    for (const Epic& e : app.epics) app.expanded_list_groups.insert(e.id);
    app.expanded_list_groups.insert("");
    return app;
}

struct Timing {
    double ms = 0, best = 0;
};

Timing time_pass(const std::function<void()>& pass) {
    const auto start = Clock::now();
    pass();
    QApplication::processEvents();  // layout requests and the repaint
    const double ms = ms_since(start);
    return {ms, ms};
}

// The state's change before each run is not timed: it is the update's work, not the view's.
Timing median_pass(int runs, const std::function<void()>& change,
                   const std::function<void()>& pass) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        change();
        t.push_back(time_pass(pass).ms);
    }
    std::sort(t.begin(), t.end());
    return {t[t.size() / 2], t[0]};
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mallopt(M_TRIM_THRESHOLD, 256 << 20);  // as the shell does
    mallopt(M_TOP_PAD, 64 << 20);
    QApplication qt(argc, argv);
    App app = loaded_app();

    ui::qt::Surface surface;
    surface.resize(1200, 800);
    surface.show();
    surface.show_view(ui::Element<Message>(ui::space(ui::Fill, ui::Fill)).take());
    QApplication::processEvents();

    const auto pass = [&] { surface.show_view(list_view(app, bench_today).take()); };
    const int runs = 15;
    struct Step {
        const char* name;
        Timing t;
    };
    std::vector<Step> steps;

    const auto view_start = Clock::now();
    { const auto discarded = list_view(app, bench_today); }
    const double view_only = ms_since(view_start);

    steps.push_back({"first build", time_pass(pass)});
    const Timing view_warm = median_pass(
        runs, [] {}, [&] { const auto discarded = list_view(app, bench_today); });
    std::vector<double> updates;
    const auto type_one_character = [&] {
        // Taken back first, so that each run types the same character into the same list.
        app.search_query.clear();
        pass();
        QApplication::processEvents();
        const auto start = Clock::now();
        (void)app_update(app, Message{msg::SearchQueryChanged{"s"}});
        updates.push_back(ms_since(start));
    };
    steps.push_back({"one character", median_pass(runs, type_one_character, pass)});
    std::sort(updates.begin(), updates.end());
    app.search_query.clear();
    pass();
    QApplication::processEvents();
    steps.push_back(
        {"one wheel step", median_pass(
                               runs, [] {}, [&] { surface.scroll_by(list_scroll_id, 0, 60); })});

    std::printf("list view, %zu epics, %zu issues, %zu bugs, every group open, 1200x800, %s\n",
                app.epics.size(), app.issues.size(), app.bugs.size(),
                qPrintable(qApp->platformName()));
    std::printf("view alone: %.2f ms at the first build, %.2f ms later (median of %d)\n", view_only,
                view_warm.ms, runs);
    std::printf("update of the typed character: %.2f ms (median), %.2f ms best\n",
                updates[updates.size() / 2], updates.front());
    std::printf("%-16s %10s %10s %10s\n", "pass", "ms", "best ms", "x first");
    for (const Step& s : steps)
        std::printf("%-16s %10.2f %10.2f %10.3f\n", s.name, s.t.ms, s.t.best,
                    s.t.ms / steps[0].t.ms);
    return 0;
}
