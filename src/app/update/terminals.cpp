/*
 * Applies terminal messages to the application state: loading and saving a project's terminal
 * list, the new-terminal form, choosing and closing terminals, and handing a command or a work
 * item to one. Two structures are kept in step: app.project_terminals holds the listed terminals,
 * active id and id counter by project, while app.terminal_sessions holds the running ones by
 * project and id. Sending an item runs through several messages: request, target, confirmation,
 * then the typing itself as a message of its own. What cannot finish at once is returned as a Task
 * whose result comes back as another message.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "app/message/terminals.hpp"
#include "app/state/app.hpp"
#include "app/state/terminal_queries.hpp"
#include "app/state/work_item.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "app/update/terminal_actions.hpp"
#include "models/text_helpers.hpp"
#include "platform/terminal/terminal_session.hpp"

namespace varnolith::update {
namespace {

// Takes the file by value so the list can be moved into the entry; the active id and the counter
// come over unchanged.
ProjectTerminals from_file(ProjectTerminalsFile file) {
    // Titles belong to running terminals; a terminal read from the file has none.
    for (TerminalMeta& terminal : file.terminals) terminal.title.reset();
    return ProjectTerminals{.active_id = file.active_id,
                            .terminals = std::move(file.terminals),
                            .id_counter = file.id_counter};
}

// Lands on the project it was read for, open or not.
Task on(App& app, msg::TerminalsLoaded m, const UpdateContext&) {
    const std::filesystem::path& project = m.project;
    auto held = app.project_terminals.find(project);
    // A failed load still leaves the project with an entry, but only an empty one where none was
    // held, so terminals already listed are not lost.
    if (!m.result) {
        std::fprintf(stderr, "Failed to load terminals: %s\n", m.result.error().c_str());
        if (held == app.project_terminals.end())
            app.project_terminals.emplace(project, ProjectTerminals{});
        return Task::none();
    }
    // Terminals of this run outlive a reopening of their project: only the counter may rise, so
    // no id is handed out twice.
    if (held != app.project_terminals.end() &&
        (!held->second.terminals.empty() ||
         project_has_terminal_session(app.terminal_sessions, project))) {
        // With 5 held and 3 in the file the counter stays 5; with 8 in the file it becomes 8. The
        // list and active id read from the file are dropped here.
        held->second.id_counter = std::max(held->second.id_counter, m.result->id_counter);
        return Task::none();
    }
    // Reached only when the project has no entry, or an empty list and no session, so no terminal
    // of this run is overwritten.
    app.project_terminals.insert_or_assign(project, from_file(std::move(*m.result)));
    return Task::none();
}

Task on(App& app, msg::AgentTemplatesLoaded m, const UpdateContext&) {
    // On failure the templates held from an earlier load stay in use.
    if (!m.result) {
        std::fprintf(stderr, "Failed to load agent templates: %s\n", m.result.error().c_str());
        return Task::none();
    }
    app.agent_templates = std::move(*m.result);
    return Task::none();
}

Task on(App& app, msg::TerminalEvent m, const UpdateContext&) {
    return handle_terminal_event(app, m);
}

Task on(App& app, msg::ShowNewTerminalForm, const UpdateContext&) {
    // Resetting comes before showing, because closing the form only hides it and leaves the old
    // input in place.
    reset_new_terminal_form(app.new_terminal_form);
    app.new_terminal_form.visible = true;
    return Task::none();
}

Task on(App& app, msg::CloseNewTerminalForm, const UpdateContext&) {
    app.new_terminal_form.visible = false;
    return Task::none();
}

Task on(App& app, msg::NewTerminalNameChanged m, const UpdateContext&) {
    app.new_terminal_form.name = std::move(m.name);
    return Task::none();
}

Task on(App& app, msg::NewTerminalColourSelected m, const UpdateContext&) {
    app.new_terminal_form.colour = m.colour;
    return Task::none();
}

Task on(App& app, msg::NewTerminalIconSelected m, const UpdateContext&) {
    app.new_terminal_form.icon = m.icon;
    return Task::none();
}

Task on(App& app, msg::NewTerminalCommandChanged m, const UpdateContext&) {
    app.new_terminal_form.command = std::move(m.command);
    return Task::none();
}

Task on(App& app, msg::NewTerminalTemplateSelected m, const UpdateContext&) {
    if (!m.template_id) {
        // Choosing no template clears only the choice; name, colour, icon and command keep what
        // the form holds.
        app.new_terminal_form.template_id.reset();
        return Task::none();
    }
    auto found = std::find_if(app.agent_templates.begin(), app.agent_templates.end(),
                              [&](const AgentTemplate& t) { return t.id == *m.template_id; });
    // An id that matches no loaded template leaves the form as it was.
    if (found != app.agent_templates.end())
        fill_new_terminal_form_from_template(app.new_terminal_form, *found);
    return Task::none();
}

Task on(App& app, msg::CreateTerminal, const UpdateContext& ctx) {
    // A name of nothing but blanks creates no terminal, and this arm leaves the form untouched, so
    // the user can go on typing.
    if (trim_unicode(app.new_terminal_form.name).empty()) return Task::none();
    return create_terminal(app, ctx);
}

Task on(App& app, msg::SelectTerminal m, const UpdateContext&) {
    // An id without a session is ignored, so a terminal that is listed but not running cannot be
    // made active here.
    if (!find_terminal_session(app, m.id)) return Task::none();
    app.project_terminals[*app.project_path].active_id = m.id;
    return Task::none();
}

Task on(App& app, msg::CloseTerminal m, const UpdateContext&) {
    if (!app.project_path) return Task::none();
    const std::filesystem::path project = *app.project_path;
    // The session goes first, then the list entry, and the save comes last so that it is made from
    // the shortened list.
    app.terminal_sessions.erase(TerminalKey{project, m.id});  // ends its process
    auto entry = app.project_terminals.find(project);
    if (entry != app.project_terminals.end()) remove_listed_terminal(entry->second, m.id);
    return save_project_terminals_task(app, project);
}

Task on(App& app, msg::CloseAllTerminalsRequested, const UpdateContext&) {
    // Nothing is closed yet: the dialog holds the confirmed message, and the arm for that message
    // does the work.
    show_confirm_dialog_labelled(
        app.confirm_dialog, "Close All Terminals",
        "This will close all terminals for the current project.",
        "Any running processes will be terminated.",
        std::make_shared<const Message>(msg::CloseAllTerminalsConfirmed{}));
    return Task::none();
}

Task on(App& app, msg::CloseAllTerminalsConfirmed, const UpdateContext&) {
    if (!app.project_path) return Task::none();
    const std::filesystem::path project = *app.project_path;
    auto entry = app.project_terminals.find(project);
    if (entry != app.project_terminals.end()) {
        // The list supplies the keys of the sessions to end, so it must be walked before it is
        // cleared; cleared first, it would leave the processes running. The id counter is left
        // alone, so closing the terminals does not free their ids for reuse.
        for (const TerminalMeta& t : entry->second.terminals)
            app.terminal_sessions.erase(TerminalKey{project, t.id});
        entry->second.terminals.clear();
        entry->second.active_id.reset();
    }
    return save_project_terminals_task(app, project);
}

Task on(App&, msg::TerminalsSaved m, const UpdateContext&) {
    if (m.error) std::fprintf(stderr, "Failed to save terminals: %s\n", m.error->c_str());
    return Task::none();
}

Task on(App& app, msg::CopyTerminalCommand m, const UpdateContext&) {
    if (!find_terminal_session(app, m.terminal_id)) return Task::none();
    using Error = runtime::ClipboardResult::Error;
    // The key is built now, from the project open at the request, so the result is still matched
    // to that project if another one is open when it arrives.
    return Task::clipboard(
        runtime::ClipboardRequest{.kind = runtime::ClipboardRequest::Kind::WriteText,
                                  .text = std::move(m.command)},
        [key = TerminalKey{*app.project_path, m.terminal_id}](runtime::ClipboardResult r) {
            // Stays empty unless one of the two errors is reported, and the next arm takes empty
            // as success.
            std::optional<std::string> error;
            if (r.error == Error::Unavailable) error = "Failed to access clipboard";
            if (r.error == Error::NotSet) error = "Failed to copy command to clipboard";
            return Message{msg::TerminalCommandCopied{key, std::move(error)}};
        });
}

Task on(App& app, msg::TerminalCommandCopied m, const UpdateContext& ctx) {
    if (m.error) {
        notify(app, ctx, std::move(*m.error), ToastLevel::Error);
        return Task::none();
    }
    app.active_view = ActiveView::Terminals;
    // Uses the project in the key, not the open one. Indexing adds an empty entry if the project
    // has none.
    app.project_terminals[m.key.project_path].active_id = m.key.id;
    notify(app, ctx, "Command copied! Press Ctrl+Shift+V to paste into terminal",
           ToastLevel::Success);
    return Task::none();
}

Task on(App& app, msg::SendToAgentRequested m, const UpdateContext& ctx) {
    // Without a terminal there is no target to offer, so the user is taken to the Terminals view
    // instead of the dialog.
    if (current_project_terminals(app).empty()) {
        app.active_view = ActiveView::Terminals;
        notify(app, ctx, "Create a terminal first to send tasks to an agent", ToastLevel::Info);
        return Task::none();
    }
    // The item may no longer exist when the request is handled; then no dialog opens.
    auto item = find_work_item(app, m.item_id);
    if (!item) return Task::none();
    // The whole dialog is replaced, so no target or confirmation from an earlier item remains.
    app.send_to_agent = SendToAgentDialog{.visible = true,
                                          .confirming = false,
                                          .item_id = std::move(m.item_id),
                                          .item_title = work_item_title(*item),
                                          .target_terminal_id = std::nullopt};
    return Task::none();
}

Task on(App& app, msg::CloseSendToAgent, const UpdateContext&) {
    app.send_to_agent = SendToAgentDialog{};
    return Task::none();
}

Task on(App& app, msg::SelectSendTarget m, const UpdateContext&) {
    // Target and confirming flag are set together, and going back clears both, so the confirmation
    // step has a target.
    app.send_to_agent.target_terminal_id = m.terminal_id;
    app.send_to_agent.confirming = true;
    return Task::none();
}

Task on(App& app, msg::SendToAgentBack, const UpdateContext&) {
    app.send_to_agent.confirming = false;
    app.send_to_agent.target_terminal_id.reset();
    return Task::none();
}

Task on(App& app, msg::ConfirmSendToAgent, const UpdateContext& ctx) {
    if (!app.send_to_agent.target_terminal_id) return Task::none();
    // Target and item id are copied out because the dialog holding them is reset just below.
    const std::uint64_t target = *app.send_to_agent.target_terminal_id;
    const std::string item_id = app.send_to_agent.item_id;
    app.send_to_agent = SendToAgentDialog{};
    // The view and active terminal change before the checks, so after a refusal the user already
    // sees the terminal concerned.
    app.active_view = ActiveView::Terminals;
    if (app.project_path)
        if (auto entry = app.project_terminals.find(*app.project_path);
            entry != app.project_terminals.end())
            entry->second.active_id = target;
    // IDs come from files agents write: a line a shell would read more into is not typed.
    if (auto reason = untypable_id_reason(item_id)) {
        notify(app, ctx, "Failed to send command: " + *reason, ToastLevel::Error);
        return Task::none();
    }
    // The terminal can have been closed between choosing it and confirming.
    auto session = find_terminal_session(app, target);
    if (!session) {
        notify(app, ctx, "Failed to send command", ToastLevel::Error);
        return Task::none();
    }
    // Focus comes first and the typing follows as a separate message. For item T-12 the text is
    // "review and implement task T-12", with no line feed at its end for typed_line to turn into a
    // carriage return.
    return Task::sequence(
        {Task::focus(std::to_string(session->widget_number())),
         Task::done(msg::TypeCommandIntoTerminal{"review and implement task " + item_id, target})});
}

Task on(App& app, msg::TypeCommandIntoTerminal m, const UpdateContext& ctx) {
    // The session is looked up again by id, since it may have ended after the message was queued.
    // A missing session and a refused paste give the same error.
    auto session = find_terminal_session(app, m.terminal_id);
    if (!session || !session->paste(typed_line(m.text))) {
        notify(app, ctx, "Failed to send command", ToastLevel::Error);
        return Task::none();
    }
    notify(app, ctx, "Command sent to agent", ToastLevel::Success);
    return Task::none();
}

}  // namespace

// Picks the arm by the message's type. An empty result tells app_update to try the next area.
std::optional<Task> area(AreaTag<msg::terminals::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::terminals::Any>(message,
                                           [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
