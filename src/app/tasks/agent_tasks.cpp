/*
 * Wraps the template writes and the task-list reads as tasks that each answer with one message.
 * The two writers hand a change function to `update_app_agent_templates`, which calls it with the
 * list of templates; the function either edits that list or returns an error text. The two readers
 * run on the blocking pool and pass on their whole result. Failures travel inside the answer, so
 * the receiver has to look at it before taking the work as done.
 */
#include "app/tasks/agent_tasks.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/agents.hpp"
#include "app/tasks/task_support.hpp"
#include "storage/agent_task_lists.hpp"
#include "storage/agent_templates_store.hpp"

namespace varnolith::tasks {
namespace {

// Goes through `StorageError` so that a refusal is worded in the same form as an error of the
// store itself.
std::string refused(const std::string& id, const char* what) {
    return StorageError::invalid_structure("Template with ID '" + id + "' " + what).display();
}

// `is_new` states what the caller expects, and a mismatch is refused, not mended: a new template
// whose ID is taken, or an edit of one that is no longer there. A refusal leaves the list as it
// was.
Result<void, std::string> put_template(std::vector<AgentTemplate>& templates,
                                       const AgentTemplate& record, bool is_new) {
    auto same = std::find_if(templates.begin(), templates.end(),
                             [&](const AgentTemplate& t) { return t.id == record.id; });
    if (is_new) {
        if (same != templates.end()) return Unexpected{refused(record.id, "already exists")};
        templates.push_back(record);
        return {};
    }
    if (same == templates.end()) return Unexpected{refused(record.id, "not found")};
    // Read before the assignment below overwrites the whole record, so an edit keeps the first
    // creation time whatever `record` carries in that field.
    const Timestamp created = same->created_at;
    *same = record;
    same->created_at = created;
    return {};
}

// Turns the sense round for the messages: an empty optional means success, a text means failure.
std::optional<std::string> error_of(const Result<void, std::string>& result) {
    if (result) return std::nullopt;
    return result.error();
}

}  // namespace

Task save_agent_template(AgentTemplate record, bool is_new) {
    return Task::perform([record = std::move(record), is_new] {
        auto saved = run_joined(
            [&] {
                // The ID is looked up inside the callback, in the list handed over at that moment,
                // and not in one captured when the task was made.
                return update_app_agent_templates([&](std::vector<AgentTemplate>& templates) {
                    return put_template(templates, record, is_new);
                });
            },
            "Task error");
        return Message{msg::AgentTemplateSaved{error_of(saved)}};
    });
}

Task delete_agent_template(std::string id) {
    return Task::perform([id = std::move(id)] {
        auto deleted = run_joined(
            [&] {
                return update_app_agent_templates(
                    [&](std::vector<AgentTemplate>& templates) -> Result<void, std::string> {
                        // Erasing nothing is an error, so a delete for an ID that is already gone
                        // answers "not found" and not success.
                        if (std::erase_if(templates,
                                          [&](const AgentTemplate& t) { return t.id == id; }) == 0)
                            return Unexpected{refused(id, "not found")};
                        return {};
                    });
            },
            "Task error");
        return Message{msg::AgentTemplateDeleted{error_of(deleted)}};
    });
}

Task list_agent_task_projects() {
    return Task::blocking([] {
        auto lists = run_joined([] { return scan_agent_task_projects(); }, "Task join error");
        return Message{msg::AgentTasksLoaded{std::move(lists)}};
    });
}

Task load_agent_tasks(std::filesystem::path folder) {
    return Task::blocking([folder = std::move(folder)] {
        auto tasks = run_joined([&] { return load_agent_tasks_job(folder); }, "Task join error");
        // The folder goes back with the list, so that the receiver can tell which folder an answer
        // belongs to when another has been chosen in the meantime.
        return Message{msg::AgentTaskListLoaded{folder, std::move(tasks)}};
    });
}

}  // namespace varnolith::tasks
