/*
 * Reads and writes a project's terminal list and reads the agent templates, all in the background.
 * Loads turn storage errors into text inside run_joined, so a returned error and an exception
 * reach the message in the same form. Saves go through a shared SaveOrder, which decides by ticket
 * whether the write still happens.
 */
#include "app/tasks/terminal_tasks.hpp"

#include <string>
#include <utility>
#include <vector>

#include "app/message/terminals.hpp"
#include "app/tasks/task_support.hpp"
#include "storage/agent_templates_store.hpp"
#include "storage/layout.hpp"
#include "storage/terminals_store.hpp"

namespace varnolith::tasks {
namespace {

// A storage result with its error as the text the user reads.
template <class T>
Result<T, std::string> as_text(Result<T, StorageError> result) {
    if (!result) return Unexpected{result.error().display()};
    return std::move(*result);
}

}  // namespace

Task load_terminals(std::filesystem::path project) {
    return Task::blocking([project = std::move(project)] {
        auto file = run_joined(
            [&] { return as_text(load_project_terminals(data_folder(project))); }, "Task error");
        return Message{msg::TerminalsLoaded{project, std::move(file)}};
    });
}

Task save_terminals(std::filesystem::path project, ProjectTerminalsFile file,
                    std::shared_ptr<SaveOrder> order, std::uint64_t ticket) {
    return Task::blocking(
        [project = std::move(project), file = std::move(file), order = std::move(order), ticket] {
            // Filled in by the callback below through a reference. When a later save was written
            // first, the callback does not run, so this stays empty and the skipped save is
            // answered like a successful one.
            std::optional<std::string> error;
            // The project path identifies what is being ordered, so saves of the same project must
            // share the same SaveOrder object.
            order->write_in_order(project, ticket, [&] {
                auto saved = save_project_terminals(data_folder(project), file);
                if (!saved) error = saved.error().display();
            });
            return Message{msg::TerminalsSaved{std::move(error)}};
        });
}

Task load_agent_templates() {
    return Task::perform([] {
        auto templates =
            run_joined([] { return as_text(load_app_agent_templates()); }, "Task error");
        return Message{msg::AgentTemplatesLoaded{std::move(templates)}};
    });
}

}  // namespace varnolith::tasks
