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

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/message/palette.hpp"
#include "app/state/app.hpp"
#include "app/update/update.hpp"
#include "view_passes.hpp"
#include "views/list/list_view.hpp"

namespace {

using namespace varnolith;
using namespace varnolith::bench;

constexpr Date bench_today{2026, 12, 17};

App loaded_app() {
    App app = generated_app();
    app.completion_filter = CompletionFilter::All;
    for (const Epic& e : app.epics) app.expanded_list_groups.insert(e.id);
    app.expanded_list_groups.insert("");
    return app;
}

}  // namespace

int main(int argc, char** argv) {
    prepare_qt();
    QApplication qt(argc, argv);
    ViewBench bench(loaded_app(), [](const App& app) { return list_view(app, bench_today); });
    App& app = bench.app;

    std::vector<double> updates;
    bench.step("one character", [&] {
        // Taken back first, so that each run types the same character into the same list.
        app.search_query.clear();
        bench.pass();
        QApplication::processEvents();
        const auto start = Clock::now();
        (void)app_update(app, Message{msg::SearchQueryChanged{"s"}});
        updates.push_back(ms_since(start));
    });
    std::sort(updates.begin(), updates.end());
    app.search_query.clear();
    bench.pass();
    QApplication::processEvents();
    bench.step(
        "one wheel step", [] {}, [&] { bench.surface.scroll_by(list_scroll_id, 0, 60); });

    std::printf("list view, %zu epics, %zu issues, %zu bugs, every group open, 1200x800, %s\n",
                app.epics.size(), app.issues.size(), app.bugs.size(),
                qPrintable(qApp->platformName()));
    print_view_alone(bench.alone());
    std::printf("update of the typed character: %.2f ms (median), %.2f ms best\n",
                updates[updates.size() / 2], updates.front());
    print_steps(bench.steps());
    return 0;
}
