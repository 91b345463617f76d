// A list of 10,000 rows shaped like the list view's item cards (about 40 elements each: keyed,
// styles that capture a colour, a tooltip), in a lazy column inside a scrollable. One run takes
// the passes a user causes, each built, reconciled, laid out and painted:
//   first frame, one row changed, one wheel step, a theme switch, clearing a filter that brings
//   every row back
// and prints each in ms and as a share of the first frame, with the peak memory above an empty
// window. Goals: first frame <= 100 ms, every other pass <= 16 ms, memory <= 100 MB.
//
//   item_list_bench [rows]
//
// Repeated passes show their median and their best of 15.

#include <QApplication>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/element.hpp"
#include "ui/qt/surface.hpp"

namespace {

using namespace varnolith::ui;
using varnolith::ui::qt::Surface;

// What a card's handlers carry. The passes only build these into the rows; main does nothing with
// them.
struct Msg {
    enum class Kind { Toggle, DragStart, DragDrop } kind = Kind::Toggle;
    std::string id;
    friend bool operator==(const Msg&, const Msg&) = default;
};
using E = Element<Msg>;

struct Item {
    std::string id, title, kind, status, channel, sprint, due, assignee, initials, progress;
    std::vector<std::string> labels;
    int priority = 0, effort = 0;
    bool blocked = false;
};

struct State {
    // The list is never edited in place: row closures share it, so a change installs a new vector
    // and older closures keep the one they captured.
    std::shared_ptr<const std::vector<Item>> items;
    std::string filter;          // a row shows when its title holds this text
    std::uint64_t revision = 1;  // moves on whenever the items or the filter change
};

// Every field follows from the index, so runs with the same count build the same list. The cycles
// differ in length to mix the cards: labels on every fourth row and progress on every fifth give 8
// tall cards in every 20.
std::vector<Item> make_items(std::size_t count) {
    static const char* kinds[] = {"Epic", "Issue", "Bug"};
    static const char* statuses[] = {"Backlog", "To Do", "In Progress", "Review", "Done"};
    std::vector<Item> items;
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Item it;
        it.id = "VN-" + std::to_string(i + 1);
        // Every tenth title carries the text main filters on, so 1,000 of 10,000 rows pass the
        // filter.
        it.title = "Item title number " + std::to_string(i) + (i % 10 == 0 ? " (tenth)" : "");
        it.kind = kinds[i % 3];
        it.status = statuses[i % 5];
        it.channel = i % 2 ? "backend" : "frontend";
        it.sprint = "Sprint " + std::to_string(i % 7);
        // The day runs from 10 to 27, which keeps it two digits and valid in December.
        it.due = "2026-12-" + std::to_string(10 + i % 18);
        it.assignee = "Alex Morgan";
        it.initials = "AM";
        if (i % 4 == 0) it.labels = {"ui", "perf", "later"};
        if (i % 5 == 2) it.progress = "wiring the lazy column";
        // Stays within 0 to 3, because item_card uses it unchecked as an index into its four
        // priority colours.
        it.priority = int(i % 4);
        it.effort = int(i % 8);
        it.blocked = i % 9 == 0;
        items.push_back(std::move(it));
    }
    return items;
}

// ---- the card ----

Color kind_colour(const std::string& kind) {
    return Color::from_hex(kind == "Epic" ? 0x8B5CF6 : kind == "Bug" ? 0xEF4444 : 0x3B82F6);
}
// The colour is captured by value, since the returned function runs after this call has ended.
// Each chip therefore carries a style closure of its own.
ContainerStyleFn pill(Color colour) {
    return [colour](const Theme&) {
        return ContainerStyle{.text_color = Color::white(),
                              .background = colour,
                              .border = {.radius = Radius::all(4)}};
    };
}
TextStyle muted(const Theme& t) { return {.color = t.palette.text_muted}; }
// A radius of 11 is half the 22 by 22 box that item_card gives the initials, which makes it a
// circle.
ContainerStyle avatar(const Theme& t) {
    return {.text_color = Color::white(),
            .background = t.palette.primary,
            .border = {.radius = Radius::all(11)}};
}
ContainerStyle tip(const Theme& t) {
    return {.text_color = t.palette.text,
            .background = t.palette.surface,
            .border = {.color = t.palette.border, .width = 1, .radius = Radius::all(4)}};
}
ButtonStyle card(const Theme& t, ButtonStatus s) {
    return {.background = s == ButtonStatus::Hovered ? t.palette.surface_muted : t.palette.surface,
            .text_color = t.palette.text,
            .border = {.color = t.palette.border, .width = 1, .radius = Radius::all(6)}};
}

E chip(const std::string& label, Color colour, float size) {
    return container<Msg>(text(label).size(size)).padding(Padding(1, 4)).style(pill(colour));
}
// A fixed width keeps the columns aligned from row to row, whatever the length of the content.
E cell(E content, float width) {
    return container<Msg>(std::move(content)).width(width).center_x();
}

// Decides both the height of a card and whether item_card adds its second line, so the two cannot
// disagree.
bool second_line(const Item& it) { return !it.labels.empty() || !it.progress.empty(); }
// Used twice for a row: the lazy column asks for it without building the card, and the card sets
// it on its button. If the two differed, the rows' reserved places would not match their real
// size.
float card_height(const Item& it) { return second_line(it) ? 58 : 38; }

// Builds one row from its item alone: a first line of grip, kind, id, title and fixed-width
// details, then a second line when there are labels or progress. It runs inside the timed passes,
// so its cost is part of what is measured.
E item_card(const Item& it) {
    // Static, so the SVG text exists once and every card's two icons share it instead of copying
    // it.
    static const std::shared_ptr<const std::string> grip = std::make_shared<const std::string>(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'><circle cx='5' cy='3' "
        "r='1.5'/><circle cx='11' cy='3' r='1.5'/><circle cx='5' cy='8' r='1.5'/><circle "
        "cx='11' cy='8' r='1.5'/><circle cx='5' cy='13' r='1.5'/><circle cx='11' cy='13' "
        "r='1.5'/></svg>");
    static const Color priorities[] = {Color::from_hex(0x6B7280), Color::from_hex(0xEAB308),
                                       Color::from_hex(0xF97316), Color::from_hex(0xDC2626)};
    const Color colour = kind_colour(it.kind);
    auto title = row<Msg>({text(it.title).size(13).font(Font::bold_sans())}).spacing(6);
    if (it.blocked) title.push(chip("Blocked", Color::from_hex(0xD93333), 10));
    auto meta =
        row<Msg>(
            {
                cell(chip(it.channel, Color::from_hex(0x0FBA82), 9), 90),
                container<Msg>(text(it.due).size(10).style(muted)),
                cell(chip(it.sprint, Color::from_hex(0x3B82F6), 9), 90),
                cell(text(std::to_string(it.effort) + " pt").size(10), 60),
                container<Msg>(row<Msg>({svg(SvgHandle{.data = grip}).width(10).height(10),
                                         text("P" + std::to_string(it.priority))
                                             .size(9)
                                             .color(priorities[it.priority])})
                                   .spacing(4))
                    .width(75),
                cell(chip(it.status, colour, 10), 85),
                tooltip<Msg>(container<Msg>(text(it.initials).size(9))
                                 .width(22)
                                 .height(22)
                                 .center_x()
                                 .center_y()
                                 .style(avatar),
                             text("Assigned to: " + it.assignee).size(11), TooltipPosition::Top)
                    .padding(5)
                    .style(tip),
            })
            .spacing(6)
            .align_y(Center);
    // The title and the spacer split the width left over by the other elements 3 to 1: of 400
    // spare, the title gets 300. Longer titles are clipped, so they cannot push the details out of
    // line.
    auto first =
        row<Msg>({mouse_area<Msg>(container<Msg>(svg(SvgHandle{.data = grip}).width(14).height(14))
                                      .padding(Padding(0, 4)))
                      .on_press(Msg{Msg::Kind::DragStart, it.id})
                      .on_release(Msg{Msg::Kind::DragDrop, {}}),
                  text("●").size(10).color(colour), chip(it.kind, colour, 10),
                  text("[" + it.id + "]").size(12).style(muted),
                  container<Msg>(std::move(title)).width(FillPortion(3)).clip(true),
                  space(FillPortion(1), 0), std::move(meta)})
            .spacing(6)
            .align_y(Center);
    auto lines = column<Msg>({std::move(first)}).spacing(4).padding(Padding(8, 12));
    if (second_line(it)) {
        auto chips = row<Msg>({}).spacing(4);
        // Shows at most two labels and counts the rest: "ui", "perf" and "later" become two chips
        // and "+1". The size check below also keeps the unsigned subtraction from wrapping.
        for (std::size_t k = 0; k < std::min<std::size_t>(2, it.labels.size()); ++k)
            chips.push(chip(it.labels[k], Color::from_hex(0x8B5CF6), 9));
        if (it.labels.size() > 2) chips.push(text("+" + std::to_string(it.labels.size() - 2)));
        lines.push(row<Msg>({space(70, 0), std::move(chips),
                             text(it.progress.empty() ? "" : "→ " + it.progress).size(12)})
                       .spacing(6));
    }
    // The key is the item's id rather than its position, so a row keeps its identity when
    // filtering moves it to another index.
    return button<Msg>(std::move(lines))
        .padding(0)
        .width(Fill)
        .height(card_height(it))
        .style(card)
        .on_press(Msg{Msg::Kind::Toggle, it.id})
        .key(it.id);
}

// ---- the view ----

E view(const State& s) {
    // Holds indices into the items, not copies. It is shared because the lazy column's two
    // closures use it after this function has returned; together with the captured items it forms
    // one consistent snapshot.
    auto shown = std::make_shared<std::vector<std::size_t>>();
    // Scans all the items on each call, so every pass that builds the view pays for it. An empty
    // filter skips the title search.
    for (std::size_t i = 0; i < s.items->size(); ++i)
        if (s.filter.empty() || (*s.items)[i].title.find(s.filter) != std::string::npos)
            shown->push_back(i);
    auto rows =
        lazy_column<Msg>(
            shown->size(),
            [items = s.items, shown](std::size_t i) { return card_height((*items)[(*shown)[i]]); },
            [items = s.items, shown](std::size_t i) { return item_card((*items)[(*shown)[i]]); })
            .spacing(2)
            .padding(Padding(8, 16))
            .version(s.revision);
    // The id "list" is the name by which main's wheel step finds this scrollable, so the two must
    // stay the same.
    return column<Msg>({text(std::to_string(shown->size()) + " items").size(14),
                        scrollable<Msg>(std::move(rows)).id("list").height(Fill)})
        .spacing(8)
        .padding(12);
}

// ---- measuring ----

long status_kib(const char* field) {
    // Finds the line that starts with the field's name and reads the number after it; stol skips
    // the blanks before it and stops at the unit. Gives 0 when no line matches.
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return 0;
}

// Paint events delivered: the passes are timed up to the repaint they cause.
struct PaintCounter : QObject {
    // Installed on the application, so it sees the events of every object in it. Returning false
    // lets each event go on to its receiver.
    bool eventFilter(QObject*, QEvent* e) override {
        paints += e->type() == QEvent::Paint;
        return false;
    }
    long paints = 0;
};

struct Timing {
    double ms = 0, best = 0;
    long paints = 0;
};

Timing time_pass(PaintCounter& counter, const std::function<void()>& pass) {
    // The counter is never reset, so a pass's own paints are the difference between its values
    // before and after.
    const long paints = counter.paints;
    const auto start = std::chrono::steady_clock::now();
    pass();
    QApplication::processEvents();  // layout requests and the repaint
    const auto end = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(end - start).count();
    return {ms, ms, counter.paints - paints};
}

// The median and the best of a few runs: the passes after the first repeat, and on a shared
// machine the best tells the code's cost. The state's change before each is not timed: it is the
// update's work, not the view's.
Timing median_pass(PaintCounter& counter, int runs, const std::function<void()>& change,
                   const std::function<void()>& pass) {
    std::vector<Timing> t;
    for (int i = 0; i < runs; ++i) {
        change();
        t.push_back(time_pass(counter, pass));
    }
    // Whole timings are sorted, so the reported paints belong to the median run. With 15 runs that
    // is t[7], and t[0] is the fastest; at least one run is needed.
    std::sort(t.begin(), t.end(), [](const Timing& a, const Timing& b) { return a.ms < b.ms; });
    return {t[t.size() / 2].ms, t[0].ms, t[t.size() / 2].paints};
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication is constructed, which is when Qt picks its platform. A
    // platform already set in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lets up to 256 MiB of free heap top stay with the process and grows the heap with 64 MiB to
    // spare, so that passes spend less time trading memory with the system.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);  // as the shell does
    mallopt(M_TOP_PAD, 64 << 20);
    QApplication app(argc, argv);
    const std::size_t count = argc > 1 ? std::stoul(argv[1]) : 10000;

    Surface surface;
    surface.resize(1200, 800);
    surface.show();
    // An empty view is shown and painted first, which keeps the cost of opening the window out of
    // the first frame and out of the memory figure.
    surface.show_view(E(space(Fill, Fill)).take());
    QApplication::processEvents();
    // VmHWM is the peak resident size and does not fall as memory is freed. The baseline is read
    // before the items are made, so the final difference includes their data as well as the view.
    const long empty_kib = status_kib("VmHWM:");

    State state{std::make_shared<const std::vector<Item>>(make_items(count)), "", 1};
    const auto pass = [&] { surface.show_view(view(state).take()); };
    int flips = 0;
    // Copies the list and replaces the status of index 3, so at least four rows are needed. The
    // status alternates between two values, so each run really changes the row, and the new
    // revision marks it. As the untimed step, the copy of the whole list is not measured.
    const auto change_one_row = [&] {
        auto items = std::make_shared<std::vector<Item>>(*state.items);
        (*items)[3].status = ++flips % 2 ? "Done" : "In Progress";
        state.items = std::move(items);
        ++state.revision;
    };
    const auto nothing = [] {};
    const int runs = 15;

    PaintCounter counter;
    app.installEventFilter(&counter);
    struct Step {
        const char* name;
        Timing t;
    };
    std::vector<Step> steps;
    // Must stay the first step: it is the only build from an empty window, and the table divides
    // every other time by steps[0].
    steps.push_back({"first frame", time_pass(counter, pass)});
    steps.push_back({"one row changed", median_pass(counter, runs, change_one_row, pass)});
    // Scrolls without building a new view. Each run goes on from the last, so 15 runs move the
    // list by 900 in all.
    steps.push_back({"one wheel step", median_pass(counter, runs, nothing,
                                                   [&] { surface.scroll_by("list", 0, 60); })});
    bool dark = false;
    // The flag flips before every run, so no run sets the theme already in place. The revision
    // stays the same, since the items and the filter do not change.
    steps.push_back({"theme switch", median_pass(counter, runs, nothing, [&] {
                         dark = !dark;
                         surface.set_theme(dark ? Theme::dark() : Theme::light());
                         pass();
                     })});
    state.filter = "(tenth)";
    ++state.revision;
    // Applies the filter and drops the timing: it only brings the list down to the matching rows,
    // so that the next pass measures all of them coming back.
    time_pass(counter, pass);
    state.filter.clear();
    ++state.revision;
    // Timed once, as a second run would need the filter applied again; its median and best columns
    // are therefore equal.
    steps.push_back({"filter cleared", time_pass(counter, pass)});

    std::printf("%zu item-card rows, 1200x800, %s\n", count, qPrintable(qApp->platformName()));
    std::printf("%-18s %10s %10s %10s %10s\n", "pass", "ms", "best ms", "x first", "paints");
    for (const Step& s : steps)
        std::printf("%-18s %10.2f %10.2f %10.3f %10ld\n", s.name, s.t.ms, s.t.best,
                    s.t.ms / steps[0].t.ms, s.t.paints);
    // Read after all the steps, so the peak covers every pass and not just the first frame. The
    // field is in KiB, hence the division by 1024.
    std::printf("peak memory above an empty window: %.1f MB\n",
                double(status_kib("VmHWM:") - empty_kib) / 1024);
    return 0;
}
