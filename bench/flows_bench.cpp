// The flows page on 5,000 issues and bugs in 6 statuses and 200 flows of 20 items each, with
// 600 items in implicit chains and 400 outside any flow. One run prints:
//   - `collect_flow_lanes` on the page's items against copying the same items (goal: <= 3x);
//   - the first build of `flows_view` in a 1200x800 window: the view with its horizontal lanes
//     built at the window's width, and the whole first pass (view, reconcile, layout, paint)
//     (goal: <= 500 ms).
// Repeated steps show their median and their best of 31.
//
//   flows_bench

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/state/app.hpp"
#include "ui/qt/surface.hpp"
#include "views/flows/flow_lanes.hpp"
#include "views/flows/flows_view.hpp"

namespace {

using namespace varnolith;
using Clock = std::chrono::steady_clock;

constexpr int item_count = 5000;
constexpr int flow_count = 200;
constexpr int per_flow = 20;
constexpr int chained = 600;  // after the flows' items: chains of 6
constexpr const char* statuses[] = {"backlog", "todo", "in-progress", "review", "blocked", "qa"};

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class Item>
void fill(Item& item, int n) {
    item.id = "BEN-" + std::to_string(n);
    item.title = "Benchmark item " + std::to_string(n) + " with a title of ordinary length";
    item.description =
        "A description of a few dozen words, as agents and people write them, "
        "so that copying an item costs what it costs in a real project.";
    item.labels = {"frontend", "bench"};
    item.workflow.status = statuses[n % 6];
    item.timestamps.created_at = Timestamp{1'700'000'000 + n, 0};
    item.timestamps.updated_at = item.timestamps.created_at;
    const int in_flows = flow_count * per_flow;
    if (n < in_flows) {
        const int first = n - n % per_flow;
        item.scheduling.flow.id = "FLOW-" + std::to_string(n / per_flow);
        item.scheduling.flow.parent = "BEN-" + std::to_string(n == first ? n : n - 1);
    } else if (n < in_flows + chained) {
        const int first = n - (n - in_flows) % 6;
        item.scheduling.flow.parent = "BEN-" + std::to_string(n == first ? n : n - 1);
    }
}

App bench_app() {
    App app;
    for (int n = 0; n < item_count; ++n) {
        if (n % 2 == 0) {
            Issue issue;
            fill(issue, n);
            issue.requirements.acceptance_criteria = {"It works"};
            app.issues.push_back(std::move(issue));
        } else {
            Bug bug;
            fill(bug, n);
            app.bugs.push_back(std::move(bug));
        }
    }
    for (int f = 0; f < flow_count; ++f) {
        Flow flow;
        flow.id = "FLOW-" + std::to_string(f);
        flow.name = "Flow " + std::to_string(f);
        flow.channel_id = "default";
        flow.order = static_cast<std::uint32_t>(f % 7);
        app.flows.push_back(std::move(flow));
    }
    app.completion_filter = CompletionFilter::All;
    return app;
}

struct Timing {
    double median = 0, best = 0;
};

// `prepare` is not timed.
Timing median_of(int runs, const std::function<void()>& prepare,
                 const std::function<void()>& step) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const auto start = Clock::now();
        step();
        t.push_back(ms_since(start));
    }
    std::sort(t.begin(), t.end());
    return {t[t.size() / 2], t[0]};
}

// The view as the renderer first sees it: responsive content built at the window's width. Lazy
// rows stay unbuilt; the renderer builds those in view, which the first pass below includes.
void walk(const ui::Node& n) {
    for (const ui::NodePtr& c : n.children) walk(*c);
    if (n.kind == ui::Kind::Responsive) {
        const ui::NodePtr built = n.get<ui::ResponsiveProps>().build(ui::Size{1200, 700});
        walk(*built);
    }
}

void build_view(const App& app) { walk(*flows_view(app).share()); }

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    const App app = bench_app();
    std::vector<WorkItem> items;
    items.reserve(app.issues.size() + app.bugs.size());
    for (const Issue& i : app.issues) items.emplace_back(i);
    for (const Bug& b : app.bugs) items.emplace_back(b);
    const int runs = 31;

    std::vector<WorkItem> copy;
    const Timing copying = median_of(
        runs,
        [&] {
            copy.clear();
            copy.shrink_to_fit();
        },
        [&] { copy = items; });
    std::vector<WorkItem> input;
    std::size_t lanes = 0;
    const Timing collecting = median_of(
        runs, [&] { input = items; },
        [&] { lanes = collect_flow_lanes(std::move(input), app.flows).lanes.size(); });

    const auto view_start = Clock::now();
    build_view(app);
    const double view_first = ms_since(view_start);
    const Timing view_warm = median_of(
        runs, [] {}, [&] { build_view(app); });

    ui::qt::Surface surface;
    surface.resize(1200, 800);
    surface.show();
    surface.show_view(ui::Element<Message>(ui::space(ui::Fill, ui::Fill)).take());
    QApplication::processEvents();
    const auto pass_start = Clock::now();
    surface.show_view(flows_view(app).take());
    QApplication::processEvents();
    const double first_pass = ms_since(pass_start);

    std::printf("flows page, %zu issues, %zu bugs, %zu flows (%zu lanes), 1200x800, %s\n",
                app.issues.size(), app.bugs.size(), app.flows.size(), lanes,
                qPrintable(qApp->platformName()));
    std::printf("%-34s %10s %10s\n", "step", "ms", "best ms");
    std::printf("%-34s %10.2f %10.2f\n", "copying the items", copying.median, copying.best);
    std::printf("%-34s %10.2f %10.2f   %.2fx copying (goal <= 3x)\n", "collect_flow_lanes",
                collecting.median, collecting.best, collecting.median / copying.median);
    std::printf("%-34s %10.2f\n", "flows_view, first build", view_first);
    std::printf("%-34s %10.2f %10.2f\n", "flows_view, later builds", view_warm.median,
                view_warm.best);
    std::printf("%-34s %10.2f   (goal <= 500 ms)\n", "first pass: view to paint", first_pass);
    return 0;
}
