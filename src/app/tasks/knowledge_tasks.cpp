#include "app/tasks/knowledge_tasks.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/knowledge.hpp"
#include "app/tasks/dialogs.hpp"
#include "app/tasks/task_support.hpp"
#include "storage/knowledge_packs.hpp"

namespace varnolith::tasks {

Task list_knowledge_packs_task(std::filesystem::path project) {
    return Task::blocking([project = std::move(project)] {
        auto packs = run_joined(
            [&]() -> Result<std::vector<KnowledgeManifest>, std::string> {
                return list_knowledge_packs(project);
            },
            "Task error");
        return Message{msg::KnowledgePacksLoaded{std::move(packs)}};
    });
}

Task pick_upload_file_task() {
    return pick_file_dialog([](std::optional<std::filesystem::path> path) {
        return Message{msg::UploadFilePicked{std::move(path)}};
    });
}

}  // namespace varnolith::tasks
