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

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/message/item_status.hpp"
#include "app/state/app.hpp"
#include "app/update/update.hpp"
#include "generated_project.hpp"
#include "storage/project_loader.hpp"
#include "ui/qt/surface.hpp"
#include "views/board/board_view.hpp"

namespace {

using namespace varnolith;
using Clock = std::chrono::steady_clock;

constexpr Date bench_today{2026, 12, 17};
constexpr std::size_t board_items = 5'000;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class Item>
void place(Item& item, std::size_t n, const std::vector<Status>& statuses) {
    item.workflow.status = statuses[n % statuses.size()].id;
    item.scheduling.position = std::uint32_t(n / statuses.size());
}

// Two issues for every bug, 5,000 in all, dealt round the statuses in turn.
App loaded_app() {
    const bench::GeneratedProject generated;
    auto data = load_project_data(generated.root());
    if (!data) {
        std::fprintf(stderr, "load: %s\n", data.error().c_str());
        std::exit(1);
    }
    App app;
    const std::size_t bugs = board_items / 3;
    data->issues.resize(std::min(data->issues.size(), board_items - bugs));
    data->bugs.resize(std::min(data->bugs.size(), bugs));
    const std::vector<Status>& statuses = app.global_statuses.statuses;
    std::size_t n = 0;
    for (Issue& i : data->issues) place(i, n++, statuses);
    for (Bug& b : data->bugs) place(b, n++, statuses);
    app.epics = std::move(data->epics);
    app.issues = std::move(data->issues);
    app.bugs = std::move(data->bugs);
    app.labels = std::move(data->labels);
    app.sprints = std::move(data->sprints);
    app.assignees = std::move(data->assignees);
    app.channels = std::move(data->channels);
    app.completion_filter = CompletionFilter::All;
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

    const auto pass = [&] { surface.show_view(board_view(app, bench_today).take()); };
    const int runs = 15;
    struct Step {
        const char* name;
        Timing t;
    };
    std::vector<Step> steps;

    const auto view_start = Clock::now();
    { const auto discarded = board_view(app, bench_today); }
    const double view_only = ms_since(view_start);

    steps.push_back({"first build", time_pass(pass)});
    const Timing view_warm = median_pass(
        runs, [] {}, [&] { const auto discarded = board_view(app, bench_today); });

    const std::string dragged = app.issues[1].id;
    const std::string status = app.issues[1].workflow.status;
    const auto start_drag = [&] {
        (void)app_update(app, Message{msg::DragCancel{}});
        pass();
        QApplication::processEvents();
        (void)app_update(app, Message{msg::DragStart{dragged, status, 0}});
    };
    steps.push_back({"drag start", median_pass(runs, start_drag, pass)});
    // Each run moves from one zone to the next, as the pointer does.
    std::int32_t zone = 0;
    const auto over_zone = [&] {
        (void)app_update(app, Message{msg::DragOverItem{"todo", zone++ % 4}});
    };
    steps.push_back({"drag over item", median_pass(runs, over_zone, pass)});

    std::printf("board, %zu issues, %zu bugs, %zu statuses, 1200x800, %s\n", app.issues.size(),
                app.bugs.size(), app.global_statuses.statuses.size(),
                qPrintable(qApp->platformName()));
    std::printf("view alone: %.2f ms at the first build, %.2f ms later (median of %d)\n", view_only,
                view_warm.ms, runs);
    std::printf("%-16s %10s %10s %10s\n", "pass", "ms", "best ms", "x first");
    for (const Step& s : steps)
        std::printf("%-16s %10.2f %10.2f %10.3f\n", s.name, s.t.ms, s.t.best,
                    s.t.ms / steps[0].t.ms);
    return 0;
}
