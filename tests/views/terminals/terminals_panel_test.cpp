/*
 * Checks how the terminals panel turns application state into a sidebar and a screen. panel_app()
 * supplies a working state, a test changes part of it, and terminals_panel builds the tree to
 * search. Two tables must agree for a live screen: the project's entry names the active id, and
 * terminal_sessions holds a session under that project and id. When either is lacking, the
 * placeholder takes the screen's place, while the sidebar depends on the listed terminals alone.
 */
#include "views/terminals/terminals_panel.hpp"

#include <gtest/gtest.h>

#include "app/message/terminals.hpp"
#include "app/message/view_filters.hpp"
#include "app/state/app.hpp"
#include "element_query.hpp"
#include "fake_terminal.hpp"

namespace varnolith::test {
namespace {

// Serves both as the key into project_terminals and as the first half of a TerminalKey, so the two
// tables refer to the same project.
const std::filesystem::path project = "/work/shop";

// Two terminals listed, the second running and active unless a case says otherwise.
App panel_app() {
    App app;
    app.project_path = project;
    ProjectTerminals& entry = app.project_terminals[project];
    // Terminal 0 is listed but gets no session below; making it active gives the case of a
    // terminal that is known but not running.
    entry.terminals = {listed_terminal(0, "Loaded", TerminalColour::Red),
                       listed_terminal(4, "Claude", TerminalColour::Purple)};
    entry.active_id = 4;
    // The 17 passed to the fake comes back as the screen node's id in a later test.
    app.terminal_sessions[TerminalKey{project, 4}] = std::make_shared<FakeTerminalSession>(17);
    return app;
}

const char* const placeholder_texts[] = {"No Terminal Selected",
                                         "Create a new terminal or select one from the sidebar.",
                                         "+ New Terminal"};

TEST(TerminalsPanel, ShowsTheActiveRunningTerminalOrThePlaceholder) {
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; `project` has
        // namespace scope and can be named without a capture.
        void (*change)(App&);
        bool live;    // the screen is shown
        bool listed;  // rows and "Close All" are shown
    } cases[] = {
        {"active_running", [](App&) {}, true, true},
        {"no_project", [](App& a) { a.project_path.reset(); }, false, false},
        {"project_without_terminals", [](App& a) { a.project_terminals.clear(); }, false, false},
        {"active_without_session", [](App& a) { a.project_terminals[project].active_id = 0; },
         false, true},
        {"no_active", [](App& a) { a.project_terminals[project].active_id.reset(); }, false, true},
        {"other_projects_session",
         [](App& a) {
             // The id 4 is still the active one, but its session now belongs to another folder.
             // Looking sessions up by id alone would wrongly show that project's screen here.
             a.terminal_sessions.clear();
             a.terminal_sessions[TerminalKey{"/work/other", 4}] =
                 std::make_shared<FakeTerminalSession>(3);
         },
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state per case keeps one change from leaking into the next.
        App app = panel_app();
        c.change(app);
        Tree tree(terminals_panel(app));
        EXPECT_EQ(tree.of_kind(ui::Kind::Terminal).size(), c.live ? 1u : 0u);
        for (const char* text : placeholder_texts) EXPECT_EQ(tree.has_text(text), !c.live) << text;
        EXPECT_EQ(tree.has_text("Close All"), c.listed);
        // The empty-list hint is the exact opposite of "Close All": one of the two is shown, never
        // both.
        EXPECT_EQ(tree.has_text("No terminals.\nClick + to add one."), !c.listed);
    }
}

TEST(TerminalsPanel, ControlsSendTheirMessages) {
    App app = panel_app();
    Tree tree(terminals_panel(app));
    const struct {
        const char* name;
        std::optional<Message> sent, expected;
    } cases[] = {
        {"collapse", pressed(tree, "\u00AB"), msg::ToggleTerminalsSidebar{}},
        {"add", pressed(tree, "+"), msg::ShowNewTerminalForm{}},
        {"select", pressed(tree, "Loaded"), msg::SelectTerminal{0}},
        {"close_all", pressed(tree, "Close All"), msg::CloseAllTerminalsRequested{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.sent, c.expected);
    }
    // Each row's "×" closes that row's terminal.
    std::vector<std::optional<Message>> closes;
    // Buttons are picked by their complete text list, so a button holding more than the "×" is
    // left out. Tree order then gives the closes in row order, 0 before 4.
    for (const ui::Node* n : tree.nodes())
        if (n->kind == ui::Kind::Button &&
            tree.texts_under(n) == std::vector<std::string>{"\u00D7"})
            closes.push_back(pressed(n));
    EXPECT_EQ(closes, (std::vector<std::optional<Message>>{Message{msg::CloseTerminal{0}},
                                                           Message{msg::CloseTerminal{4}}}));
    // A default App has no terminals, so this presses the placeholder's button rather than the
    // sidebar's "+".
    EXPECT_EQ(pressed(Tree(terminals_panel(App{})), "+ New Terminal"),
              Message{msg::ShowNewTerminalForm{}});
}

TEST(TerminalsPanel, TheScreenCarriesTheSessionAndReportsInputWithItsKey) {
    App app = panel_app();
    // Index 1 is the second listed terminal, id 4, which is the active one.
    app.project_terminals[project].terminals[1].title = "vim notes.md";
    Tree tree(terminals_panel(app));
    const auto screens = tree.of_kind(ui::Kind::Terminal);
    // Must be an ASSERT, since the next line indexes the first screen.
    ASSERT_EQ(screens.size(), 1u);
    const ui::Node& screen = *screens[0];
    EXPECT_EQ(screen.id, "17");  // the widget's number, so focus can find it
    const auto& props = screen.get<ui::TerminalProps>();
    // Shared pointers compare by address, so the widget must hold this very session and not a
    // similar one.
    EXPECT_EQ(props.surface, app.terminal_sessions.at(TerminalKey{project, 4}));
    const ui::TerminalInput key = ui::terminal_input::Typed{"q", {}};
    const Message expected = msg::TerminalEvent{TerminalKey{project, 4}, key};
    // The callback wraps the raw input together with the full key, so the event still names its
    // terminal if another one becomes active later.
    EXPECT_EQ(*props.on_input(key).get<Message>(), expected);
    EXPECT_TRUE(tree.has_text("vim notes.md"));

    // The tree above was built from the old state, so the cleared title is checked in a new one.
    app.project_terminals[project].terminals[1].title.reset();
    EXPECT_FALSE(Tree(terminals_panel(app)).has_text("vim notes.md"));
}

TEST(TerminalsPanel, ACollapsedSidebarLeavesTheScreenAndAnExpandButton) {
    App app = panel_app();
    app.terminals_sidebar_collapsed = true;
    Tree tree(terminals_panel(app));
    EXPECT_EQ(pressed(tree, "\u00BB"), Message{msg::ToggleTerminalsSidebar{}});
    EXPECT_FALSE(tree.has_text("Terminals"));
    EXPECT_FALSE(tree.has_text("Claude"));
    // Collapsing hides the sidebar's texts but must keep the running screen in the tree.
    EXPECT_EQ(tree.of_kind(ui::Kind::Terminal).size(), 1u);
}

}  // namespace
}  // namespace varnolith::test
