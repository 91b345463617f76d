// The board on 5,000 issues and bugs of the generated project, spread over the six built-in
// statuses, in a 1200x800 window. One run takes the passes a drag causes, each the view, the
// reconcile, the layout and the paint:
//   first build, the press that starts a drag (the drop zones appear), one DragOverItem
// and prints each in ms and as a ratio to the first build. Goals: the first build <= 500 ms, the
// pass after DragOverItem <= 16 ms. The view alone is printed at the first build and warm.
// Repeated passes show their median and their best of 15.
//
//   board_bench

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/message/item_status.hpp"
#include "app/state/app.hpp"
#include "app/update/update.hpp"
#include "view_passes.hpp"
#include "views/board/board_view.hpp"

namespace {

using namespace varnolith;
using namespace varnolith::bench;

constexpr Date bench_today{2026, 12, 17};
constexpr std::size_t board_items = 5'000;

template <class Item>
void place(Item& item, std::size_t n, const std::vector<Status>& statuses) {
    item.workflow.status = statuses[n % statuses.size()].id;
    item.scheduling.position = std::uint32_t(n / statuses.size());
}

// Two issues for every bug, 5,000 in all, dealt round the statuses in turn.
App loaded_app() {
    App app = generated_app();
    const std::size_t bugs = board_items / 3;
    app.issues.resize(std::min(app.issues.size(), board_items - bugs));
    app.bugs.resize(std::min(app.bugs.size(), bugs));
    const std::vector<Status>& statuses = app.global_statuses.statuses;
    std::size_t n = 0;
    for (Issue& i : app.issues) place(i, n++, statuses);
    for (Bug& b : app.bugs) place(b, n++, statuses);
    app.completion_filter = CompletionFilter::All;
    return app;
}

}  // namespace

int main(int argc, char** argv) {
    prepare_qt();
    QApplication qt(argc, argv);
    ViewBench bench(loaded_app(), [](const App& app) { return board_view(app, bench_today); });
    App& app = bench.app;

    const std::string dragged = app.issues[1].id;
    const std::string status = app.issues[1].workflow.status;
    bench.step("drag start", [&] {
        // Ended first, so that each run starts the same drag on the same board.
        (void)app_update(app, Message{msg::DragCancel{}});
        bench.pass();
        QApplication::processEvents();
        (void)app_update(app, Message{msg::DragStart{dragged, status, 0}});
    });
    // Each run moves on to the next zone, as the pointer does.
    std::int32_t zone = 0;
    bench.step("drag over item", [&] {
        (void)app_update(app, Message{msg::DragOverItem{"todo", zone++ % 4}});
    });

    std::printf("board, %zu issues, %zu bugs, %zu statuses, 1200x800, %s\n", app.issues.size(),
                app.bugs.size(), app.global_statuses.statuses.size(),
                qPrintable(qApp->platformName()));
    print_view_alone(bench.alone());
    print_steps(bench.steps());
    return 0;
}
