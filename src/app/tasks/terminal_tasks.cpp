#include "app/tasks/terminal_tasks.hpp"

#include <string>
#include <utility>
#include <vector>

#include "app/message/terminals.hpp"
#include "app/tasks/task_support.hpp"
#include "storage/agent_templates_store.hpp"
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

Task load_terminals(std::filesystem::path data_folder) {
    return Task::blocking([data_folder = std::move(data_folder)] {
        auto file =
            run_joined([&] { return as_text(load_project_terminals(data_folder)); }, "Task error");
        return Message{msg::TerminalsLoaded{std::move(file)}};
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
