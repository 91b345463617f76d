// The real window under the offscreen platform, driven by a tiny application: a click reaches
// `update`, the view is rebuilt once per pass, the title follows the state, and a task's answer
// comes back through the queue.

#include "app/shell/host.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <string>
#include <vector>

#include "ui/qt/harness.hpp"
#include "ui/qt/input_widgets.hpp"

namespace varnolith::shell {
namespace {

struct Msg {
    std::string what;
    bool operator==(const Msg&) const = default;
};
using Task = runtime::Task<Msg>;

struct State {
    int clicks = 0;
    std::string project;
};

// What the application saw, kept outside the state the loop owns.
struct Probe {
    std::vector<std::string> applied;
    int views = 0;
};

AppFunctions<State, Msg> tiny_app(Probe& probe) {
    return {.update =
                [&probe](State& s, Msg m) {
                    probe.applied.push_back(m.what);
                    if (m.what == "add") {
                        ++s.clicks;
                        return Task::perform([] { return Msg{"loaded Alpha"}; });
                    }
                    if (m.what.starts_with("loaded ")) s.project = m.what.substr(7);
                    return Task::none();
                },
            .view =
                [&probe](const State& s) {
                    ++probe.views;
                    return ui::Element<Msg>(
                        ui::column<Msg>({ui::text("Clicks: " + std::to_string(s.clicks)),
                                         ui::button<Msg>(ui::text("Add")).on_press(Msg{"add"})}));
                },
            .subscription = {},
            .title =
                [](const State& s) {
                    return s.project.empty() ? std::string("Varnolith")
                                             : s.project + " - Varnolith";
                },
            .theme = {}};
}

// Counts the title changes the platform window receives.
class TitleChanges final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowTitleChange) ++count;
        return false;
    }
};

using ui::qt::test::process_until;

ui::qt::NodeWidget* text_widget(ui::qt::Surface& surface, const std::string& content) {
    return ui::qt::test::find_widget(surface.root(), [&](const ui::qt::NodeWidget& w) {
        return w.kind() == ui::Kind::Text && w.node().get<ui::TextProps>().content == content;
    });
}

TEST(ShellHost, AClickRunsUpdateTheViewTheTitleAndTheTaskThroughTheRealWindow) {
    Probe probe;
    runtime::SystemClock clock;
    Host<State, Msg> host(State{}, tiny_app(probe), {400, 300}, clock, 1);
    ui::qt::Surface& surface = host.window().surface();
    TitleChanges titles;
    surface.installEventFilter(&titles);
    host.start(Task::none());

    EXPECT_EQ(surface.windowTitle(), QString("Varnolith"));
    EXPECT_EQ(probe.views, 1);
    ui::qt::NodeWidget* add = text_widget(surface, "Add");
    ASSERT_NE(add, nullptr);
    const QPoint at = add->mapTo(&surface, add->rect().center());

    // Pointer moves alone change no state and rebuild nothing.
    QTest::mouseMove(&surface, at);
    QCoreApplication::processEvents();
    EXPECT_EQ(probe.views, 1);

    QTest::mousePress(&surface, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&surface, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(process_until([&] { return !host.state().project.empty(); }));

    EXPECT_EQ(probe.applied, (std::vector<std::string>{"add", "loaded Alpha"}));
    EXPECT_EQ(host.state().clicks, 1);
    EXPECT_NE(text_widget(surface, "Clicks: 1"), nullptr);
    EXPECT_EQ(text_widget(surface, "Clicks: 0"), nullptr);
    // One view for the click's pass, one for the task's answer.
    EXPECT_EQ(probe.views, 3);
    EXPECT_EQ(surface.windowTitle(), QString("Alpha - Varnolith"));
    // "Varnolith" at start, then the project's title; the click's pass left it alone.
    EXPECT_EQ(titles.count, 2);
}

// The create dialog's steps editor: a typed line break in a text of five or more lines scrolls the
// editor down by that many lines, through a task addressed to the editor's id.
struct Edited {
    ui::EditorAction action;
    bool operator==(const Edited&) const = default;
};
struct Notes {
    ui::EditorContent steps{"a\nb\nc\nd\ne\nf\ng\nh"};
};

AppFunctions<Notes, Edited> notes_app() {
    return {.update =
                [](Notes& s, Edited m) {
                    s.steps.apply(m.action);
                    const auto* edit = std::get_if<ui::editor::Edit>(&m.action);
                    const auto lines =
                        std::count(s.steps.text().begin(), s.steps.text().end(), '\n') + 1;
                    if (edit && edit->text == "\n" && lines >= 5)
                        return runtime::Task<Edited>::scroll_lines("steps", float(lines));
                    return runtime::Task<Edited>::none();
                },
            .view =
                [](const Notes& s) {
                    return ui::Element<Edited>(
                        ui::text_editor<Edited>(s.steps).id("steps").height(70).on_action(
                            [](ui::EditorAction a) { return Edited{std::move(a)}; }));
                },
            .subscription = {},
            .title = {},
            .theme = {}};
}

TEST(ShellHost, ATaskScrollsAnEditorByLines) {
    runtime::SystemClock clock;
    Host<Notes, Edited> host(Notes{}, notes_app(), {400, 300}, clock, 1);
    host.start(runtime::Task<Edited>::none());
    ui::qt::Surface& surface = host.window().surface();
    auto* editor = dynamic_cast<ui::qt::InputWidget*>(surface.find_id("steps"));
    ASSERT_NE(editor, nullptr);
    auto* native = qobject_cast<QTextEdit*>(editor->native());
    QScrollBar* bar = native->verticalScrollBar();
    ASSERT_EQ(bar->value(), 0);
    // A break at the very start: the cursor stays in view, so only the task moves the view.
    ASSERT_TRUE(surface.focus_id("steps"));
    native->moveCursor(QTextCursor::Start);
    QTest::keyClick(native, Qt::Key_Return);
    ASSERT_TRUE(process_until([&] { return host.state().steps.text().starts_with("\n"); }));
    ASSERT_TRUE(process_until([&] { return bar->value() > 0; }));
    EXPECT_EQ(bar->value(), bar->maximum());  // nine lines down is past the end: held there
}

// The tiny application with the window filter's close rule: a close request becomes a message,
// and the message's handling closes the window.
AppFunctions<State, Msg> closing_app(Probe& probe) {
    AppFunctions<State, Msg> fns = tiny_app(probe);
    fns.update = [&probe](State&, Msg m) {
        probe.applied.push_back(m.what);
        return m.what == "close requested" ? Task::exit() : Task::none();
    };
    fns.subscription = [](const State&) {
        return std::vector<runtime::Subscription<Msg>>{runtime::Subscription<Msg>::on_event(
            "window", [](const ui::Event& e, ui::EventStatus) -> std::optional<Msg> {
                if (std::holds_alternative<ui::event::WindowCloseRequested>(e))
                    return Msg{"close requested"};
                return std::nullopt;
            })};
    };
    return fns;
}

// Start-up runs until its chain of tasks has played out: the boot task's answer starts another
// job, whose answer is applied before the loop counts as settled.
TEST(ShellHost, RunsUntilNoMessageWaitsAndNoJobRuns) {
    Probe probe;
    runtime::SystemClock clock;
    Host<State, Msg> host(State{}, tiny_app(probe), {400, 300}, clock, 1);
    host.start(Task::perform([] { return Msg{"add"}; }));

    ASSERT_TRUE(host.run_until_settled(std::chrono::seconds(10)));
    EXPECT_EQ(probe.applied, (std::vector<std::string>{"add", "loaded Alpha"}));
    EXPECT_EQ(host.state().project, "Alpha");
    EXPECT_EQ(host.window().surface().windowTitle(), QString("Alpha - Varnolith"));
}

TEST(ShellHost, AJobStillRunningAtTheLimitIsNotSettled) {
    Probe probe;
    runtime::SystemClock clock;
    std::promise<void> gate;
    Host<State, Msg> host(State{}, tiny_app(probe), {400, 300}, clock, 1);
    host.start(Task::blocking([opened = gate.get_future().share()] {
        opened.wait();
        return Msg{"loaded Beta"};
    }));

    EXPECT_FALSE(host.run_until_settled(std::chrono::seconds(0)));
    EXPECT_TRUE(probe.applied.empty());
    gate.set_value();
    ASSERT_TRUE(host.run_until_settled(std::chrono::seconds(10)));
    EXPECT_EQ(host.state().project, "Beta");
}

TEST(ShellHost, ClosingTheWindowReachesUpdateWhoseExitClosesIt) {
    Probe probe;
    runtime::SystemClock clock;
    Host<State, Msg> host(State{}, closing_app(probe), {400, 300}, clock, 1);
    ui::qt::Surface& surface = host.window().surface();
    host.start(Task::none());
    ASSERT_TRUE(surface.isVisible());

    QCloseEvent close;
    QCoreApplication::sendEvent(&surface, &close);
    EXPECT_FALSE(close.isAccepted());  // the application decides
    EXPECT_TRUE(surface.isVisible());

    ASSERT_TRUE(process_until([&] { return !surface.isVisible(); }));
    EXPECT_EQ(probe.applied, std::vector<std::string>{"close requested"});
}

TEST(ShellHost, WithoutACloseSubscriptionTheWindowClosesAtOnce) {
    Probe probe;
    runtime::SystemClock clock;
    Host<State, Msg> host(State{}, tiny_app(probe), {400, 300}, clock, 1);
    host.start(Task::none());
    ui::qt::Surface& surface = host.window().surface();
    ASSERT_TRUE(surface.isVisible());
    EXPECT_TRUE(surface.close());
    EXPECT_FALSE(surface.isVisible());
}

}  // namespace
}  // namespace varnolith::shell

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests at discovery time runs without the test's environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // the tests close windows of their own
    return RUN_ALL_TESTS();
}
