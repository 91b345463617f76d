/*
 * Builds the gallery pictures of the terminals panel and the two dialogs that belong to it. The
 * panel entries get an App with three listed terminals, and two of them also show the screen of a
 * real shell that has run a command. That shell is started once, when first needed, and its
 * session is then shared. The dialog entries need no App and pass their state straight to the view
 * functions.
 */
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/state/app.hpp"
#include "gallery.hpp"
#include "platform/terminal/pty_terminal.hpp"
#include "views/terminals/new_terminal_modal.hpp"
#include "views/terminals/send_to_agent_modal.hpp"
#include "views/terminals/terminals_panel.hpp"

namespace varnolith::gallery {
namespace {

// Used both as the open project's path and as the key for its terminals and sessions, so these
// always agree.
const std::filesystem::path project = "/home/dev/shop";

// The title is optional and separate from the name; leaving it out gives a terminal that has only
// its name.
TerminalMeta listed(std::uint64_t id, std::string name, TerminalColour colour, TerminalIcon icon,
                    std::optional<std::string> title = std::nullopt) {
    TerminalMeta meta;
    meta.id = id;
    meta.name = std::move(name);
    meta.colour = colour;
    meta.icon = icon;
    meta.title = std::move(title);
    return meta;
}

// The ids 0, 1 and 2 are referred to elsewhere: panel_app makes 0 the active one and attaches the
// live session to it, and send_dialog targets 1.
std::vector<TerminalMeta> three_terminals() {
    return {listed(0, "Claude Code", TerminalColour::Purple, TerminalIcon::Coding,
                   "ls --color in /usr/share"),
            listed(1, "Dev server", TerminalColour::Green, TerminalIcon::Frontend),
            listed(2, "Reviewer", TerminalColour::Orange, TerminalIcon::CodeReview)};
}

// A real shell that listed a folder in colour; its output applied to the screen, waited for
// until the shell's prompt shows (at most two seconds).
std::shared_ptr<TerminalSession> listing_session() {
    PtyTerminalComponent component("/bin/sh", "/tmp");
    auto started = component.start(
        {.id = 0, .folder = "/usr/share", .command = std::string("ls --color=always -w 108")});
    // Without a shell there is no session, and panel_app then leaves the terminal without one.
    if (!started) return nullptr;
    std::shared_ptr<TerminalSession> session = *started;
    // The screen is 110 columns wide and ls is told to fill 108, so its lines fit without
    // wrapping.
    session->handle(ui::TerminalInput{ui::terminal_input::Resize{.cols = 110, .rows = 42}});
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<TerminalEvent> events;
    // The reader thread only queues events; this thread applies them to the session. The thread is
    // declared after the mutex, the condition variable and the queue, so on leaving the function
    // it is stopped and joined before the things it refers to are destroyed.
    std::jthread reader([&](std::stop_token stop) {
        session->read_events(stop, [&](TerminalEvent e) {
            {
                std::lock_guard lock(mutex);
                events.push_back(std::move(e));
            }
            // Notified after the lock is released, so the woken thread does not have to wait for
            // the mutex again.
            arrived.notify_one();
            return true;
        });
    });
    // One fixed point in time for the whole wait. A limit counted afresh for each batch would let
    // steady output stretch it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    auto prompt_shown = [&] {
        int row = 0, col = 0;
        // The prompt ending is two characters long, so a cursor before column 2 cannot have one to
        // its left.
        if (!session->cursor_at(row, col) || col < 2) return false;
        const std::string before = session->text(row, 0, row, col);
        // "$ " ends the usual prompt of an ordinary user and "# " that of root.
        return before.ends_with("$ ") || before.ends_with("# ");
    };
    while (!prompt_shown()) {
        std::unique_lock lock(mutex);
        // The queue is checked under the lock, so an event that came before the wait is not
        // missed. When the deadline passes with the queue still empty, the loop ends and the
        // session is returned with whatever its screen holds.
        if (!arrived.wait_until(lock, deadline, [&] { return !events.empty(); })) break;
        auto taken = std::move(events);
        // A moved-from vector has no promised content, so it is cleared before the reader adds to
        // it again.
        events.clear();
        // The batch is applied without the lock, so the reader can go on queueing meanwhile.
        lock.unlock();
        for (const auto& e : taken) session->handle(e);
    }
    return session;
}

App panel_app(bool running, bool collapsed = false) {
    App app;
    app.project_path = project;
    // Indexing creates the project's entry when it is not there yet.
    ProjectTerminals& entry = app.project_terminals[project];
    entry.terminals = three_terminals();
    entry.active_id = 0;
    app.terminals_sidebar_collapsed = collapsed;
    if (running) {
        // Static, so the shell runs once, at the first picture that needs it, and terminals-live
        // and terminals-collapsed show the same session. A failed start is kept as well and is not
        // tried again.
        static const std::shared_ptr<TerminalSession> session = listing_session();
        if (session) app.terminal_sessions[TerminalKey{project, 0}] = session;
    }
    return app;
}

// A shell of std::nullopt stands for a template with no command of its own, as in "Plain shell"
// below.
AgentTemplate agent_template(std::string id, std::string name, TerminalColour colour,
                             TerminalIcon icon, std::optional<std::string> shell) {
    AgentTemplate t;
    t.id = std::move(id);
    t.name = std::move(name);
    t.colour = colour;
    t.icon = icon;
    t.shell = std::move(shell);
    return t;
}

// A target is set only while confirming: id 1 is "Dev server" in three_terminals. In the choosing
// step nothing is selected yet.
SendToAgentDialog send_dialog(bool confirming) {
    return SendToAgentDialog{
        .visible = true,
        .confirming = confirming,
        .item_id = "SHOP-12",
        .item_title = "Checkout keeps the basket after payment",
        .target_terminal_id = confirming ? std::optional<std::uint64_t>(1) : std::nullopt};
}

}  // namespace

Entries terminal_entries() {
    Entries entries;
    entries.push_back({"terminals-empty", {1200, 800}, [] { return terminals_panel(App{}); }});
    entries.push_back(
        {"terminals-placeholder", {1200, 800}, [] { return terminals_panel(panel_app(false)); }});
    entries.push_back(
        {"terminals-live", {1200, 800}, [] { return terminals_panel(panel_app(true)); }});
    entries.push_back({"terminals-collapsed", {1200, 800}, [] {
                           return terminals_panel(panel_app(true, true));
                       }});
    entries.push_back({"new-terminal-form", {1200, 800}, [] {
                           NewTerminalForm form;
                           form.visible = true;
                           form.name = "Claude Code";
                           form.command = "claude";
                           // Matches the first template passed below, whose name, colour and icon
                           // the form repeats, so the form looks as if that template had been
                           // picked.
                           form.template_id = "t1";
                           form.colour = TerminalColour::Purple;
                           form.icon = TerminalIcon::Coding;
                           return new_terminal_modal(
                               form,
                               {agent_template("t1", "Claude Code", TerminalColour::Purple,
                                               TerminalIcon::Coding, "claude"),
                                agent_template("t2", "Codex", TerminalColour::Green,
                                               TerminalIcon::CodeReview, "codex"),
                                agent_template("t3", "Plain shell", TerminalColour::Grey,
                                               TerminalIcon::General, std::nullopt)},
                               TextSize::Medium);
                       }});
    entries.push_back({"send-to-agent-choose", {1200, 800}, [] {
                           const auto terminals = three_terminals();
                           return send_to_agent_modal(send_dialog(false), terminals,
                                                      TextSize::Medium);
                       }});
    entries.push_back({"send-to-agent-empty", {1200, 800}, [] {
                           return send_to_agent_modal(send_dialog(false), {}, TextSize::Medium);
                       }});
    entries.push_back({"send-to-agent-confirm", {1200, 800}, [] {
                           // The list must contain the target id 1 that send_dialog(true) sets.
                           const auto terminals = three_terminals();
                           return send_to_agent_modal(send_dialog(true), terminals,
                                                      TextSize::Medium);
                       }});
    return entries;
}

}  // namespace varnolith::gallery
