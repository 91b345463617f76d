/*
 * Handles the messages for installing the agent skill, editing agent templates and browsing agent
 * task lists. The area function at the end hands each message to the matching overload of on,
 * which changes the App state and returns the follow-up task, or none. Disk work on templates and
 * task lists runs in tasks whose answers come back here as further messages, so the state changes
 * in steps. Skill installation is the exception: it runs directly in the update call after a
 * confirmation.
 */
#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "app/message/agents.hpp"
#include "app/state/app.hpp"
#include "app/state/confirm_dialog.hpp"
#include "app/tasks/agent_tasks.hpp"
#include "app/tasks/terminal_tasks.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "models/text_helpers.hpp"
#include "models/uuid.hpp"
#include "storage/agent_skill.hpp"
#include "storage/agent_task_lists.hpp"

namespace varnolith::update {
namespace {

// --- Skill installation ---

struct SkillTexts {
    const char* title;
    // Both paths are only shown in the dialog. The installation goes by SkillTarget, so changing a
    // path here does not change where files are written.
    const char* skill_path;
    const char* instruction_path;
    const char* installed;
};

constexpr SkillTexts claude_texts{
    "Install Varnolith for Claude Code", "~/.claude/skills/varnolith-agent/SKILL.md",
    "~/.claude/CLAUDE.md", "Varnolith for Claude Code installed successfully"};
constexpr SkillTexts codex_texts{"Install Varnolith for Codex",
                                 "~/.codex/skills/varnolith-agent/SKILL.md", "~/.codex/AGENTS.md",
                                 "Varnolith for Codex installed successfully"};

// Installs nothing itself. It stores the confirmed message in the dialog, and installation starts
// only when that message arrives, which keeps the question and the action in separate update
// calls.
Task ask_to_install(App& app, const SkillTexts& texts, Message confirmed) {
    // An edited SKILL.md is kept beside the new one, and the dialog says so.
    std::string message =
        "This will install the Varnolith agent skill globally to your home directory.\n\n"
        "The following will be created:\n";
    message += std::string("• ") + texts.skill_path + "\n";
    message += std::string("• Append to ") + texts.instruction_path + "\n\n";
    message +=
        "An existing SKILL.md is kept as SKILL.md.bak; nothing else is modified or deleted.\n\n"
        "Proceed with installation?";
    show_confirm_dialog(app.confirm_dialog, texts.title, std::move(message),
                        std::make_shared<const Message>(std::move(confirmed)));
    return Task::none();
}

Task install(App& app, const UpdateContext& ctx, SkillTarget target, const SkillTexts& texts) {
    // The dialog closes before the attempt, so it is gone on success and on failure, and the toast
    // alone reports the outcome.
    hide_confirm_dialog(app.confirm_dialog);
    if (auto installed = install_agent_skill(target); !installed)
        notify(app, ctx, "Installation failed: " + installed.error().display(), ToastLevel::Error);
    else
        notify(app, ctx, texts.installed, ToastLevel::Success);
    return Task::none();
}

Task on(App& app, msg::InstallClaudeSkillRequested, const UpdateContext&) {
    return ask_to_install(app, claude_texts, msg::InstallClaudeSkillConfirmed{});
}
Task on(App& app, msg::InstallClaudeSkillConfirmed, const UpdateContext& ctx) {
    return install(app, ctx, SkillTarget::ClaudeCode, claude_texts);
}
Task on(App& app, msg::InstallCodexSkillRequested, const UpdateContext&) {
    return ask_to_install(app, codex_texts, msg::InstallCodexSkillConfirmed{});
}
Task on(App& app, msg::InstallCodexSkillConfirmed, const UpdateContext& ctx) {
    return install(app, ctx, SkillTarget::Codex, codex_texts);
}

// --- Templates ---

// A save or delete either reloads the list or reports why it could not change it.
Task template_result(App& app, const UpdateContext& ctx, const std::optional<std::string>& error,
                     const char* done, const char* log_line, const char* failed) {
    // The detailed reason goes to stderr while the user sees the short fixed text. The list is not
    // reloaded, since the change did not go through.
    if (error) {
        std::fprintf(stderr, "%s: %s\n", log_line, error->c_str());
        notify(app, ctx, failed, ToastLevel::Error);
        return Task::none();
    }
    notify(app, ctx, done, ToastLevel::Success);
    // The list in App is not edited in place. It changes only when the reload started here is
    // answered.
    return tasks::load_agent_templates();
}

Task on(App& app, msg::AgentTemplateSaved m, const UpdateContext& ctx) {
    return template_result(app, ctx, m.error, "Template saved", "Failed to save agent template",
                           "Failed to save template");
}
Task on(App& app, msg::AgentTemplateDeleted m, const UpdateContext& ctx) {
    return template_result(app, ctx, m.error, "Template deleted", "Failed to delete agent template",
                           "Failed to delete template");
}

Task on(App& app, msg::ShowManageTemplates, const UpdateContext&) {
    // The new-terminal form and the template manager take turns: opening the manager hides the
    // form, and closing it shows the form again.
    app.new_terminal_form.visible = false;
    app.manage_templates_open = true;
    return Task::none();
}
Task on(App& app, msg::CloseManageTemplates, const UpdateContext&) {
    app.manage_templates_open = false;
    app.new_terminal_form.visible = true;
    return Task::none();
}

Task on(App& app, msg::EditAgentTemplate m, const UpdateContext&) {
    app.manage_templates_open = false;
    // A message without an id asks for a new template, so the form starts from its reset state and
    // has no editing_id.
    if (!m.id) {
        reset_template_form(app.template_form, true);
        return Task::none();
    }
    const auto found = std::find_if(app.agent_templates.begin(), app.agent_templates.end(),
                                    [&](const AgentTemplate& t) { return t.id == *m.id; });
    if (found == app.agent_templates.end()) return Task::none();
    // The form works on copies, so the listed template stays as it is until a save is reloaded. A
    // missing shell is shown as an empty command, and saving turns an empty command back into a
    // missing shell, so an untouched template keeps its meaning.
    app.template_form = TemplateForm{.name = found->name,
                                     .command = found->shell.value_or(""),
                                     .editing_id = found->id,
                                     .visible = true,
                                     .colour = found->colour,
                                     .icon = found->icon};
    return Task::none();
}

Task on(App& app, msg::CancelTemplateEdit, const UpdateContext&) {
    // Drops the edits and goes back to the manager, from which the form was opened.
    reset_template_form(app.template_form, false);
    app.manage_templates_open = true;
    return Task::none();
}

Task on(App& app, msg::TemplateNameChanged m, const UpdateContext&) {
    app.template_form.name = std::move(m.name);
    return Task::none();
}
Task on(App& app, msg::TemplateColourSelected m, const UpdateContext&) {
    app.template_form.colour = m.colour;
    return Task::none();
}
Task on(App& app, msg::TemplateIconSelected m, const UpdateContext&) {
    app.template_form.icon = m.icon;
    return Task::none();
}
Task on(App& app, msg::TemplateCommandChanged m, const UpdateContext&) {
    app.template_form.command = std::move(m.command);
    return Task::none();
}

Task on(App& app, msg::SaveAgentTemplate, const UpdateContext& ctx) {
    // A reference to the live form, not a copy. Everything taken from it must be read before the
    // form is reset further down.
    const TemplateForm& form = app.template_form;
    // A view into the form's own string, as is the command below. Both must be copied into the
    // record before the reset, or they would point at text that has changed.
    const std::string_view name = trim_unicode(form.name);
    // A name such as "   " trims to nothing. The form then stays open with its content and no save
    // starts.
    if (name.empty()) return Task::none();
    const std::string_view command = trim_unicode(form.command);
    const Timestamp now = ctx.clock.now();
    AgentTemplate record;
    // An edited template keeps its id, so the save refers to the existing record; a new one gets a
    // fresh id.
    record.id = form.editing_id.value_or(new_uuid_v4());
    record.name = std::string(name);
    record.colour = form.colour;
    record.icon = form.icon;
    // shell is set only for a command with visible text, so a blank command is stored as no shell
    // rather than as an empty string.
    if (!command.empty()) record.shell = std::string(command);
    record.created_at = now;
    record.updated_at = now;
    // Must be worked out before the reset, because form still refers to the object being reset.
    const bool is_new = !form.editing_id;
    reset_template_form(app.template_form, false);
    return tasks::save_agent_template(std::move(record), is_new);
}

Task on(App&, msg::DeleteAgentTemplate m, const UpdateContext&) {
    // Only starts the deletion. The template stays in the list until AgentTemplateDeleted arrives
    // without an error and triggers a reload.
    return tasks::delete_agent_template(std::move(m.id));
}

// --- Agent task lists ---

void clear_agent_task_selection(App& app) {
    // The open list, its tasks and its error belong together; clearing just one would leave tasks
    // or an error with no list behind them.
    app.open_agent_task_list.reset();
    app.agent_tasks.clear();
    app.agent_task_list_error.reset();
}

Task rescan(App& app) {
    // Stays set until AgentTasksLoaded arrives, which clears it on success and on failure.
    app.agent_tasks_loading = true;
    app.agent_tasks_error.reset();
    return tasks::list_agent_task_projects();
}

Task on(App& app, msg::LoadAgentTasks, const UpdateContext&) { return rescan(app); }

Task on(App& app, msg::AgentTasksLoaded m, const UpdateContext&) {
    app.agent_tasks_loading = false;
    if (!m.result) {
        // After a failed scan no earlier list can be relied on, so the lists and the selection go
        // before the error is stored.
        app.agent_task_lists.clear();
        clear_agent_task_selection(app);
        app.agent_tasks_error = std::move(m.result).error();
        return Task::none();
    }
    app.agent_task_lists = std::move(*m.result);
    app.agent_tasks_error.reset();
    // Keeps the selection only if the new scan still contains it. With list A open, a scan that
    // returns A and B changes nothing, while one that returns only B closes A and clears its
    // tasks.
    if (app.open_agent_task_list &&
        std::none_of(app.agent_task_lists.begin(), app.agent_task_lists.end(),
                     [&](const AgentTaskProject& list) {
                         return same_agent_task_list(list.path, *app.open_agent_task_list);
                     }))
        clear_agent_task_selection(app);
    return Task::none();
}

Task on(App& app, msg::OpenAgentTaskList m, const UpdateContext&) {
    // Copied, because the path is moved into the load task below. The old tasks are cleared at
    // once so that they do not appear under the newly opened list while it loads.
    app.open_agent_task_list = m.path;
    app.agent_tasks.clear();
    app.agent_task_list_error.reset();
    return tasks::load_agent_tasks(std::move(m.path));
}

Task on(App& app, msg::AgentTaskListLoaded m, const UpdateContext&) {
    // A read for a list the user has since left would show another list's tasks.
    if (!app.open_agent_task_list || !same_agent_task_list(*app.open_agent_task_list, m.path))
        return Task::none();
    if (!m.result) {
        // The list stays open after a failed read, but its old tasks are removed so that the error
        // does not stand beside outdated content.
        app.agent_tasks.clear();
        app.agent_task_list_error = std::move(m.result).error();
        return Task::none();
    }
    app.agent_tasks = std::move(*m.result);
    app.agent_task_list_error.reset();
    return Task::none();
}

Task on(App& app, msg::AgentTasksDirChanged, const UpdateContext&) {
    Task scan = rescan(app);
    // The scan finds lists but does not read the open one's tasks, so an open list needs a read of
    // its own.
    if (!app.open_agent_task_list) return scan;
    std::vector<Task> both;
    both.push_back(std::move(scan));
    both.push_back(tasks::load_agent_tasks(*app.open_agent_task_list));
    // The two answers may arrive in either order. If the scan closes the list first, the later
    // task answer finds no open list and is ignored; if the tasks come first, the scan clears them
    // afterwards.
    return Task::batch(std::move(both));
}

}  // namespace

std::optional<Task> area(AreaTag<msg::agents::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    // The overload of on is chosen by the message's type at compile time, so a type added to
    // msg::agents::Any needs its own overload here. The message is moved into the handler and must
    // not be read afterwards.
    return apply_arms<msg::agents::Any>(message,
                                        [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
