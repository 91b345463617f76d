// The terminal arms over a terminal component without processes.

#include <gtest/gtest.h>

#include "app/message/notifications.hpp"
#include "app/message/terminals.hpp"
#include "app/state/app.hpp"
#include "app/tasks/terminal_tasks.hpp"
#include "fake_terminal.hpp"
#include "storage/layout.hpp"
#include "storage/terminals_store.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

namespace in = ui::terminal_input;

// Fills the form with the messages the user interface would send. `CreateTerminal` carries no data
// and reads the form, so name and command have to be set before it.
void create_named(Driver& d, std::string name, std::string command = {}) {
    d.run(msg::ShowNewTerminalForm{});
    d.run(msg::NewTerminalNameChanged{std::move(name)});
    d.run(msg::NewTerminalCommandChanged{std::move(command)});
    d.run(msg::CreateTerminal{});
}

// An open project with an empty list, where terminals come from a fake component. The component is
// shared with the app, so a test can make starts fail and look at what was started. Nothing is
// loaded first, so ids begin at 0.
struct Terminals {
    TempDir dir;
    std::filesystem::path folder = dir / "shop";
    std::shared_ptr<FakeTerminalComponent> component = std::make_shared<FakeTerminalComponent>();
    Driver d;

    Terminals() {
        std::filesystem::create_directories(data_folder(folder));
        d.app.project_path = folder;
        d.app.projects = {ProjectEntry{folder, "Shop"}};
        d.app.terminal_component = component;
    }
    void create(std::string name, std::string command = {}) {
        create_named(d, std::move(name), std::move(command));
    }
    // Uses `at`, so a missing entry throws instead of being created empty by the lookup.
    const ProjectTerminals& entry(const std::filesystem::path& p) const {
        return d.app.project_terminals.at(p);
    }
    const ProjectTerminals& entry() const { return entry(folder); }
    // Keeps the order of the list, which matters because the first terminal left becomes active
    // when the active one closes.
    std::vector<std::uint64_t> listed(const std::filesystem::path& p) const {
        std::vector<std::uint64_t> ids;
        for (const TerminalMeta& t : entry(p).terminals) ids.push_back(t.id);
        return ids;
    }
    std::vector<std::uint64_t> listed() const { return listed(folder); }
    // Reads the file and not the app state, so comparing the two shows that the save task really
    // ran.
    ProjectTerminalsFile saved(const std::filesystem::path& p) const {
        return *load_project_terminals(data_folder(p));
    }
    const Toast& last_toast() const { return d.app.toasts.back(); }
};

TEST(TerminalSessions, CreatingStartsTheTerminalListsItAndSavesTheList) {
    Terminals t;
    // The command is trimmed before it is started and recorded, while the name keeps its spaces.
    // The first terminal takes id 0 and becomes active at once.
    t.create("  Claude ", "  claude --resume ");
    ASSERT_EQ(t.component->starts.size(), 1u);
    EXPECT_EQ(t.component->starts[0].folder, t.folder);
    EXPECT_EQ(t.component->starts[0].command, std::optional<std::string>("claude --resume"));
    const TerminalMeta& meta = t.entry().terminals.at(0);
    EXPECT_EQ(meta.name, "  Claude ");  // as typed
    EXPECT_EQ(meta.shell, std::optional<std::string>("claude --resume"));
    EXPECT_EQ(meta.working_directory, std::optional<std::string>(t.folder.string()));
    EXPECT_EQ(t.entry().active_id, 0u);
    EXPECT_TRUE(t.d.app.terminal_sessions.contains(TerminalKey{t.folder, 0}));
    // Success resets the form, which also hides it.
    EXPECT_EQ(t.d.app.new_terminal_form, NewTerminalForm{});
    EXPECT_EQ(t.last_toast().text, "Terminal created");
    EXPECT_EQ(t.saved(t.folder).terminals, t.entry().terminals);

    t.create("Shell", "   ");  // only spaces: no command, the shell is recorded
    EXPECT_EQ(t.component->starts[1].command, std::nullopt);
    EXPECT_EQ(t.entry().terminals.at(1).shell, std::optional<std::string>("/bin/fake-sh"));
}

// A new terminal takes the keys at once; one that could not start asks for nothing.
TEST(TerminalSessions, ANewTerminalAsksForTheKeyboardFocus) {
    // Collects the widget ids of the focus requests in order and passes over effects of other
    // kinds.
    const auto focused = [](const Terminals& t) {
        std::vector<std::string> ids;
        for (const auto& effect : t.d.runner.effects())
            if (const auto* op = std::get_if<runtime::WidgetOp>(&effect);
                op && op->kind == runtime::WidgetOp::Kind::Focus)
                ids.push_back(op->id);
        return ids;
    };
    Terminals t;
    t.create("Shell");
    const auto& session = t.d.app.terminal_sessions.at(TerminalKey{t.folder, 0});
    // Focus goes by the session's widget number, which is separate from the terminal id 0 used to
    // look the session up.
    EXPECT_EQ(focused(t), std::vector<std::string>{std::to_string(session->widget_number())});

    Terminals failing;
    failing.component->fail = true;
    failing.create("Shell");
    EXPECT_TRUE(focused(failing).empty());
}

// A blank name is refused without a toast, and the other two cases say why. A failed start still
// uses up its id: the counter goes from 0 to 1 although nothing is listed, so the next terminal
// would get id 1.
TEST(TerminalSessions, CreatingRefusesWhatCannotStart) {
    const struct {
        const char* name;
        bool project, fails;
        std::string terminal_name;
        std::optional<std::string> toast;
        std::uint64_t counter;  // of the project's entry afterwards
    } cases[] = {
        {"blank_name", true, false, "   ", std::nullopt, 0},
        {"no_project", false, false, "A", "No project open", 0},
        {"start_fails", true, true, "A", "Failed to create terminal: no pty", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Terminals t;
        if (!c.project) t.d.app.project_path.reset();
        t.component->fail = c.fails;
        t.create(c.terminal_name);
        EXPECT_TRUE(t.d.app.terminal_sessions.empty());
        EXPECT_TRUE(t.d.app.new_terminal_form.visible);  // the form stays with its contents
        EXPECT_EQ(t.d.app.toasts.empty() ? std::nullopt : std::optional(t.last_toast().text),
                  c.toast);
        const auto held = t.d.app.project_terminals.find(t.folder);
        // A refusal may leave the project without an entry, which counts here as a counter of 0.
        // `find` is used because `[]` would add the entry.
        EXPECT_EQ(held == t.d.app.project_terminals.end() ? 0 : held->second.id_counter, c.counter);
        if (held != t.d.app.project_terminals.end()) {
            EXPECT_TRUE(held->second.terminals.empty());
        }
    }
}

TEST(TerminalSessions, IdsKeepRisingAcrossARestart) {
    TempDir dir;
    const std::filesystem::path folder = dir / "shop";
    std::filesystem::create_directories(data_folder(folder));
    // Each call builds a new `Driver`, so nothing but the saved file passes from one run to the
    // next.
    auto run = [&](std::vector<std::string> names, std::vector<std::uint64_t> expected) {
        Driver d;
        d.app.terminal_component = std::make_shared<FakeTerminalComponent>();
        d.app.projects = {ProjectEntry{folder, "Shop"}};
        d.app.project_path = folder;
        // The load has to come before the first creation. Without it the counter would start at 0
        // again and "C" would get an id already used.
        d.run_task(tasks::load_terminals(folder));
        for (auto& name : names) create_named(d, name);
        std::vector<std::uint64_t> ids;
        // The ids are copied out before closing, since each close changes the list they come from.
        for (const TerminalMeta& m : d.app.project_terminals.at(folder).terminals)
            ids.push_back(m.id);
        EXPECT_EQ(ids, expected);
        for (std::uint64_t id : ids) d.run(msg::CloseTerminal{id});
    };  // each run ends by emptying the saved list and keeping the counter
    // "A" and "B" take 0 and 1 and leave the counter at 2. Closing both empties the list but does
    // not lower the counter, so "C" gets 2.
    run({"A", "B"}, {0, 1});
    EXPECT_EQ(load_project_terminals(data_folder(folder))->id_counter, 2u);
    run({"C"}, {2});
}

TEST(TerminalSessions, ClosingMovesTheActiveTerminalToTheFirstLeft) {
    Terminals t;
    for (const char* name : {"A", "B", "C"}) t.create(name);
    // The newest terminal, 2, is active after the creations, so 1 is selected to make the first
    // close hit the active one.
    t.d.run(msg::SelectTerminal{1});
    EXPECT_EQ(t.entry().active_id, 1u);
    // The list {0, 1, 2} becomes {0, 2} and 0 turns active: the first in the list, not the
    // neighbour that followed the closed one.
    t.d.run(msg::CloseTerminal{1});
    EXPECT_EQ(t.listed(), (std::vector<std::uint64_t>{0, 2}));
    EXPECT_EQ(t.entry().active_id, 0u);
    EXPECT_FALSE(t.d.app.terminal_sessions.contains(TerminalKey{t.folder, 1}));
    t.d.run(msg::CloseTerminal{2});  // not the active one
    EXPECT_EQ(t.entry().active_id, 0u);
    t.d.run(msg::CloseTerminal{0});
    // With nothing left there is no active terminal. The counter is still saved as 3, so the
    // closed ids are not given out again.
    EXPECT_EQ(t.entry().active_id, std::nullopt);
    EXPECT_TRUE(t.saved(t.folder).terminals.empty());
    EXPECT_EQ(t.saved(t.folder).id_counter, 3u);
}

TEST(TerminalSessions, CloseAllAsksThenEndsOnlyTheOpenProjectsTerminals) {
    Terminals t;
    const std::filesystem::path other = t.dir / "other";
    // This session has the same id as "A" but another folder. Closing by id alone would end it as
    // well.
    t.d.app.terminal_sessions[TerminalKey{other, 0}] = std::make_shared<FakeTerminalSession>(9);
    t.create("A");
    t.create("B");
    t.d.run(msg::CloseAllTerminalsRequested{});
    const ConfirmDialog& dialog = t.d.app.confirm_dialog;
    EXPECT_TRUE(dialog.visible);
    EXPECT_EQ(dialog.title, "Close All Terminals");
    EXPECT_EQ(dialog.message, "This will close all terminals for the current project.");
    EXPECT_EQ(dialog.warning,
              std::optional<std::string>("Any running processes will be terminated."));
    // The dialog holds the message to send when the user agrees. Until that message runs, both
    // terminals stay listed.
    ASSERT_TRUE(dialog.pending);
    EXPECT_EQ(*dialog.pending, Message{msg::CloseAllTerminalsConfirmed{}});
    EXPECT_EQ(t.listed().size(), 2u);

    // `dialog` refers into the app state. `run` takes its message by value, so the pending message
    // is copied before the update can change the dialog.
    t.d.run(*dialog.pending);
    EXPECT_TRUE(t.listed().empty());
    EXPECT_EQ(t.entry().active_id, std::nullopt);
    EXPECT_EQ(t.entry().id_counter, 2u);
    EXPECT_EQ(t.d.app.terminal_sessions.size(), 1u);  // the other project's terminal runs on
    EXPECT_TRUE(t.saved(t.folder).terminals.empty());
}

TEST(TerminalSessions, SelectingNeedsARunningSession) {
    Terminals t;
    t.create("A");
    t.create("B");
    // A terminal that is listed without a session, as after loading a saved list. Selecting it
    // changes nothing, and 1 stays active because "B" was created last.
    t.d.app.project_terminals[t.folder].terminals.push_back(listed_terminal(7, "loaded"));
    t.d.run(msg::SelectTerminal{7});
    EXPECT_EQ(t.entry().active_id, 1u);
    t.d.run(msg::SelectTerminal{0});
    EXPECT_EQ(t.entry().active_id, 0u);
}

// Events carry their key: one of a project that is not open changes that project only.
TEST(TerminalSessions, AnEndedShellLeavesItsOwnProjectsList) {
    Terminals t;
    t.create("A");
    t.create("B");
    const std::filesystem::path open_now = t.dir / "next";
    std::filesystem::create_directories(data_folder(open_now));
    t.d.app.project_path = open_now;
    // The open project gets a terminal with the same id as the one about to exit, so a lookup that
    // ignored the folder would remove the wrong one.
    t.d.app.project_terminals[open_now].terminals.push_back(listed_terminal(1, "same id"));

    t.d.run(msg::TerminalEvent{TerminalKey{t.folder, 1}, TerminalExited{}});
    EXPECT_EQ(t.listed(t.folder), (std::vector<std::uint64_t>{0}));
    // The shell that ended was the active terminal, so the same rule as for closing applies and 0
    // takes over.
    EXPECT_EQ(t.entry(t.folder).active_id, 0u);
    EXPECT_EQ(t.listed(open_now), (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(t.saved(t.folder).terminals.size(), 1u);
    // Only the project whose list changed is saved, so the open one has no file.
    EXPECT_FALSE(std::filesystem::exists(data_folder(open_now) / "terminals.yaml"));

    t.d.run(msg::TerminalEvent{TerminalKey{t.folder, 1}, TerminalExited{}});  // gone: dropped
    EXPECT_EQ(t.listed(t.folder), (std::vector<std::uint64_t>{0}));
}

// Characters outside printable Latin are dropped first and the ends are trimmed after that. Spaces
// inside stay: removing the check mark from "Build \xE2\x9C\x93 done" leaves two. U+0100, written
// as C4 80, is the first code point beyond the kept range, and a byte that is not valid UTF-8 is
// dropped without losing the text before it.
TEST(TerminalSessions, TitlesKeepOnlyPrintableLatinCharacters) {
    const struct {
        const char* name;
        std::string raw;
        std::optional<std::string> title;
    } cases[] = {
        {"plain", "vim main.cpp", "vim main.cpp"},
        {"check_mark_between_words", "Build \xE2\x9C\x93 done", "Build  done"},
        {"latin_kept", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"beyond_latin_dropped",
         "a\xC4\x80"
         "b",
         "ab"},
        {"controls_and_ends",
         " \t\x1b"
         "x\n ",
         "x"},
        {"nothing_left", "\xE2\x9C\x93  \t", std::nullopt},
        {"broken_utf8", "ok\xFF", "ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Terminals t;
        t.create("A");
        // The earlier title shows that each event replaces it. When nothing printable is left the
        // title becomes nullopt, so "old" does not linger and no empty title is stored.
        t.d.app.project_terminals[t.folder].terminals[0].title = "old";
        t.d.run(msg::TerminalEvent{TerminalKey{t.folder, 0}, TerminalOutput{"title:" + c.raw}});
        EXPECT_EQ(t.entry().terminals[0].title, c.title);
    }
}

// Two saves of one project in flight: whichever order they land in, the later state stays.
TEST(TerminalSessions, ALateOlderSaveIsSkipped) {
    // `app_update` is called directly because `run` would carry out each save at once, and both
    // have to be pending together. The list goes from {0, 5} to {5} and then to empty. The newer
    // task runs first, so if the older one still wrote its file, terminal 5 would come back.
    Terminals t;
    t.create("A");
    t.d.app.project_terminals[t.folder].terminals.push_back(listed_terminal(5, "B"));
    Task older = app_update(t.d.app, msg::CloseTerminal{0});
    Task newer = app_update(t.d.app, msg::CloseTerminal{5});
    for (Message& m : t.d.runner.run(std::move(newer))) t.d.run(std::move(m));
    for (Message& m : t.d.runner.run(std::move(older))) t.d.run(std::move(m));
    EXPECT_TRUE(t.saved(t.folder).terminals.empty());
}

TEST(TerminalSessions, InputEventsReachTheSession) {
    Terminals t;
    t.create("A");
    // Input from the user and events from the shell share one event type, so a key press takes the
    // same route by terminal key and reaches the session unchanged.
    const TerminalEvent key = ui::TerminalInput{in::KeyPress{in::Special::Tab, {}}};
    t.d.run(msg::TerminalEvent{TerminalKey{t.folder, 0}, key});
    EXPECT_EQ(t.component->sessions[0]->handled, std::vector<TerminalEvent>{key});
}

}  // namespace
}  // namespace varnolith::test
