/*
 * Supplies the gallery with named scenes of the agent views, each with a size and a function that
 * builds its view. The helpers make sample templates and task lists, and agent_entries() turns
 * them into scenes for the filled, empty, failed and form states. The data is made up in memory,
 * so a scene looks the same on each run. The functions are called later, so whatever they need is
 * captured by value or made anew inside them.
 */
#include <string>
#include <vector>

#include "app/state/app.hpp"
#include "gallery.hpp"
#include "views/agents/agent_tasks_view.hpp"
#include "views/agents/manage_templates_view.hpp"
#include "views/agents/template_edit_modal.hpp"

namespace varnolith::gallery {
namespace {

// Used just to form the keys of the sample lists; nothing here opens it.
const std::filesystem::path tasks = "/home/dev/.claude/tasks";

AgentTemplate saved(std::string id, std::string name, TerminalColour colour, TerminalIcon icon,
                    std::optional<std::string> shell) {
    AgentTemplate t;
    t.id = std::move(id);
    t.name = std::move(name);
    t.colour = colour;
    t.icon = icon;
    t.shell = std::move(shell);
    return t;
}

// Each entry has its own colour and icon, and the last has no shell command, which covers the
// optional field.
std::vector<AgentTemplate> templates() {
    return {
        saved("t1", "Claude Code", TerminalColour::Purple, TerminalIcon::Coding, "claude"),
        saved("t2", "Codex reviewer", TerminalColour::Green, TerminalIcon::CodeReview,
              "codex --model o3"),
        saved("t3", "Dev server", TerminalColour::Orange, TerminalIcon::Frontend, "npm run dev"),
        saved("t4", "Plain shell", TerminalColour::Grey, TerminalIcon::General, std::nullopt)};
}

AgentTask task(std::string title, AgentTaskStatus status, std::optional<std::string> id,
               std::optional<std::string> priority, std::optional<std::string> details) {
    AgentTask t;
    t.title = std::move(title);
    t.status = status;
    t.id = std::move(id);
    t.priority = std::move(priority);
    t.details = std::move(details);
    return t;
}

// The board with one list open. Callers that need another state change the returned App.
App task_lists(TextSize size) {
    App app;
    app.text_size = size;
    app.agent_task_lists = {
        {"Claude Code Tasks", tasks / "a1"}, {"shop", tasks / "b2"}, {"varnolith", tasks / "c3"}};
    // Must equal one of the paths above for the open list to be among those offered; here it is
    // the one named "shop".
    app.open_agent_task_list = tasks / "b2";
    // The tasks cover all three statuses used here, and leave out the id, the priority or the
    // details in turn, so the cards appear with and without each.
    app.agent_tasks = {
        task("Read the checkout module", AgentTaskStatus::Done, "1", "high", std::nullopt),
        task("Write failing test for discount rounding", AgentTaskStatus::InProgress, "2", "high",
             "Cover percentage and fixed discounts on carts with mixed tax rates, including the "
             "case where a coupon brings the total below zero."),
        task("Fix the rounding in total()", AgentTaskStatus::Pending, "3", "medium", std::nullopt),
        task("Update the changelog", AgentTaskStatus::Pending, std::nullopt, "low", std::nullopt),
        task("Ask for review", AgentTaskStatus::Pending, std::nullopt, std::nullopt,
             "Ping the team channel once CI is green."),
    };
    return app;
}

Entry tasks_entry(std::string name, App app) {
    // The App is shared and const, so copies of the closure use one object, and it lives as long
    // as any of them does.
    return {std::move(name), {1200, 800}, [app = std::make_shared<const App>(std::move(app))] {
                return agent_tasks_view(*app);
            }};
}

}  // namespace

Entries agent_entries() {
    App empty;
    App failed;
    failed.agent_tasks_error =
        "Failed to read agent tasks directory: Permission denied (os error 13)";
    // Starts from the full board and takes away the open list and its tasks, which leaves lists to
    // choose from with none chosen.
    App choose = task_lists(TextSize::Medium);
    choose.open_agent_task_list.reset();
    choose.agent_tasks.clear();
    // Repeats the values of template "t2" from templates(); the set editing_id is what sets this
    // form apart from the new one below, which has none.
    TemplateForm editing{.name = "Codex reviewer",
                         .command = "codex --model o3",
                         .editing_id = "t2",
                         .visible = true,
                         .colour = TerminalColour::Green,
                         .icon = TerminalIcon::CodeReview};
    Entries entries{
        {"manage-templates",
         {1200, 800},
         [] { return manage_templates_view(templates(), TextSize::Medium); }},
        {"manage-templates-empty",
         {1200, 800},
         [] { return manage_templates_view({}, TextSize::Medium); }},
        {"template-form-new",
         {1200, 800},
         [] {
             return template_edit_modal(TemplateForm{"", "", std::nullopt, true,
                                                     TerminalColour::Blue, TerminalIcon::Coding},
                                        TextSize::Medium);
         }},
        {"template-form-edit-large",
         {1200, 900},
         [editing] { return template_edit_modal(editing, TextSize::Large); }},
    };
    // These go through tasks_entry(), which takes over the App, so they are added after the braced
    // list.
    entries.push_back(tasks_entry("agent-tasks-board", task_lists(TextSize::Medium)));
    entries.push_back(tasks_entry("agent-tasks-board-small", task_lists(TextSize::Small)));
    entries.push_back(tasks_entry("agent-tasks-none", std::move(empty)));
    entries.push_back(tasks_entry("agent-tasks-failed", std::move(failed)));
    entries.push_back(tasks_entry("agent-tasks-choose", std::move(choose)));
    return entries;
}

}  // namespace varnolith::gallery
