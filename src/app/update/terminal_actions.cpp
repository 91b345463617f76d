/*
 * Starts terminals for the open project, reacts to what they report and cleans text that goes to
 * or comes from them. A terminal lives in two places under the same id: its running session in
 * terminal_sessions and its description in project_terminals, which is what gets saved.
 * create_terminal fills both, and handle_terminal_event removes both when the shell ends. Both
 * then save the list through save_project_terminals_task.
 */
#include "app/update/terminal_actions.hpp"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "app/state/app.hpp"
#include "app/state/terminal_queries.hpp"
#include "app/tasks/terminal_tasks.hpp"
#include "models/text_helpers.hpp"
#include "platform/terminal/pty_terminal.hpp"

namespace varnolith {
namespace {

// Keeps the code points that keep accepts, copying their original bytes, so an accepted two-byte
// letter stays two bytes. Ill-formed UTF-8 is dropped without asking keep.
template <class Keep>
std::string filter_code_points(std::string_view text, Keep keep) {
    std::string out;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        UChar32 c;
        // Moves i past one code point and sets c to a negative value for ill-formed bytes; start
        // still marks where the sequence began.
        U8_NEXT(bytes, i, length, c);
        if (c >= 0 && keep(c))
            out.append(
                text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    }
    return out;
}

// The component is made on first use and then shared by all later terminals.
TerminalComponent& component(App& app) {
    if (!app.terminal_component) app.terminal_component = std::make_shared<PtyTerminalComponent>();
    return *app.terminal_component;
}

}  // namespace

// Keeps printable ASCII and U+00C0 to U+00FF. Trimming comes last, because dropping a character
// can leave a blank at an end: a star followed by " build" becomes " build" and then "build".
std::string terminal_title(std::string_view raw) {
    const std::string kept = filter_code_points(
        raw, [](UChar32 c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xC0 && c <= 0xFF); });
    return std::string(trim_unicode(kept));
}

// Returns nothing when the ID may be typed. "AB-12" passes, while an empty ID, "a b" and ".ab"
// each give a reason. The empty case must be caught first, since front() needs at least one
// character.
std::optional<std::string> untypable_id_reason(std::string_view id) {
    if (id.empty() || !only_letters_numbers_and(id, "-_."))
        return "the item ID may only hold letters, digits, \"-\", \"_\" and \".\"";
    if (id.front() == '.') return "the item ID may not start with \".\"";
    return std::nullopt;
}

// Makes text fit for typing as a single line: control characters are dropped, including tabs and
// inner line breaks, so "\r" can appear only once, at the end. "make\ntest\n\n" becomes
// "maketest\r".
std::string typed_line(std::string_view text) {
    // Has to be read before the loop strips the line ends. Text without a final line break gets no
    // "\r".
    const bool ends_line = !text.empty() && text.back() == '\n';
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    std::string line = filter_code_points(
        text, [](UChar32 c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0x9F); });
    if (ends_line) line += '\r';
    return line;
}

// When the active terminal goes, the first one left becomes active: with 1, 2 and 3 listed and 2
// active, removing 2 activates 1. Removing another one leaves the active id alone.
void remove_listed_terminal(ProjectTerminals& entry, std::uint64_t id) {
    std::erase_if(entry.terminals, [id](const TerminalMeta& t) { return t.id == id; });
    if (entry.active_id == id)
        entry.active_id = entry.terminals.empty()
                              ? std::nullopt
                              : std::optional<std::uint64_t>(entry.terminals.front().id);
}

Task save_project_terminals_task(App& app, const std::filesystem::path& project) {
    const ProjectTerminals* entry = find_project_terminals(app.project_terminals, project);
    if (!entry) return Task::none();
    ProjectTerminalsFile file;
    file.varnolith = default_metadata_header();
    file.id_counter = entry->id_counter;
    file.terminals = entry->terminals;
    // Titles come from the running shell and would be stale after a restart, so only the saved
    // copy loses them.
    for (TerminalMeta& t : file.terminals) t.title.reset();
    file.active_id = entry->active_id;
    // announce is called now, while the task is being built, so the save takes its place in the
    // order of the changes and not when the task happens to run.
    return tasks::save_terminals(project, std::move(file), app.save_order,
                                 app.save_order->announce());
}

Task create_terminal(App& app, const UpdateContext& ctx) {
    if (!app.project_path) {
        notify(app, ctx, "No project open", ToastLevel::Error);
        return Task::none();
    }
    const std::filesystem::path project = *app.project_path;
    // Creates an empty entry for the project's first terminal.
    ProjectTerminals& entry = app.project_terminals[project];
    const std::uint64_t id = entry.id_counter++;  // used up even when the start fails
    // A blank command counts as none, and the listed shell is then the component's own.
    std::optional<std::string> command(trim_unicode(app.new_terminal_form.command));
    if (command->empty()) command.reset();

    TerminalComponent& terminals = component(app);
    auto started = terminals.start(TerminalStart{.id = id, .folder = project, .command = command});
    // Nothing has been listed and the form is not reset yet, so the user can correct it and try
    // again.
    if (!started) {
        notify(app, ctx, "Failed to create terminal: " + started.error(), ToastLevel::Error);
        return Task::none();
    }
    // The new terminal takes the keys at once: the user types into it without a click first.
    const std::string widget_id = std::to_string((*started)->widget_number());
    // Moves the session away, so the widget number had to be read before this line.
    app.terminal_sessions[TerminalKey{project, id}] = std::move(*started);
    entry.terminals.push_back(TerminalMeta{
        .id = id,
        .name = app.new_terminal_form.name,
        .shell = command ? *command : terminals.shell(),
        .working_directory = lossy_utf8(project.string()),
        .colour = app.new_terminal_form.colour,
        .icon = app.new_terminal_form.icon,
        .title = std::nullopt,
    });
    entry.active_id = id;
    reset_new_terminal_form(app.new_terminal_form);
    notify(app, ctx, "Terminal created", ToastLevel::Success);
    return Task::batch({save_project_terminals_task(app, project), Task::focus(widget_id)});
}

Task handle_terminal_event(App& app, const msg::TerminalEvent& m) {
    auto found = app.terminal_sessions.find(m.key);
    // An event can still arrive after its session was erased; it is ignored.
    if (found == app.terminal_sessions.end() || !found->second) return Task::none();
    const TerminalOutcome outcome = found->second->handle(m.event);
    switch (outcome.kind) {
        case TerminalOutcome::Kind::Nothing:
            return Task::none();
        case TerminalOutcome::Kind::ShellEnded: {
            // The iterator is invalid after this, so the rest goes by the key in the message.
            app.terminal_sessions.erase(found);
            auto entry = app.project_terminals.find(m.key.project_path);
            if (entry != app.project_terminals.end())
                remove_listed_terminal(entry->second, m.key.id);
            return save_project_terminals_task(app, m.key.project_path);
        }
        // Changes the title in memory only, and needs no save because titles are not stored. A
        // title with nothing left after cleaning is cleared.
        case TerminalOutcome::Kind::TitleChanged: {
            auto entry = app.project_terminals.find(m.key.project_path);
            if (entry == app.project_terminals.end()) return Task::none();
            for (TerminalMeta& t : entry->second.terminals) {
                if (t.id != m.key.id) continue;
                std::string title = terminal_title(outcome.title);
                t.title =
                    title.empty() ? std::nullopt : std::optional<std::string>(std::move(title));
                break;
            }
            return Task::none();
        }
    }
    return Task::none();
}

}  // namespace varnolith
