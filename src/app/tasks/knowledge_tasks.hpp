#pragma once

// Background work of the knowledge view. Every pack change and listing holds `lock` while it
// runs, so the packs of a project change one at a time; a null lock holds nothing.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/tasks/task_support.hpp"
#include "app/update/update.hpp"
#include "models/project/knowledge_manifest.hpp"
#include "models/project/project_lists.hpp"
#include "models/time.hpp"

namespace varnolith::tasks {

using PackLock = std::shared_ptr<std::mutex>;

// The shape of every pack change: `change` (returning Result<void, std::string>) runs on the
// blocking pool holding the lock, and its error text, or "Task error: ..." when the job ends
// abnormally, answers as `Answer`.
template <class Answer, class Change>
Task pack_change(PackLock lock, Change change) {
    return Task::blocking([lock = std::move(lock), change = std::move(change)]() mutable {
        auto result = run_joined(
            [&]() -> Result<void, std::string> {
                std::unique_lock<std::mutex> held;
                if (lock) held = std::unique_lock<std::mutex>(*lock);
                return change();
            },
            "Task error");
        return Message{Answer{result ? std::nullopt : std::optional<std::string>(result.error())}};
    });
}

// Lists every pack of the project; answers msg::KnowledgePacksLoaded naming the project and
// the request's generation.
Task list_knowledge_packs_task(std::filesystem::path project, std::uint64_t generation = 0,
                               PackLock lock = nullptr);

// The open-file dialog of the Add File form; answers msg::UploadFilePicked.
Task pick_upload_file_task();

// Answers msg::KnowledgePackSaved.
Task save_knowledge_pack_task(std::filesystem::path project, KnowledgePack pack, bool is_new,
                              std::vector<Channel> channels, Timestamp now, PackLock lock);
// Answers msg::KnowledgePackDeleted.
Task delete_knowledge_pack_task(std::filesystem::path project, std::string pack_id, PackLock lock);
// Both answer msg::KnowledgeFileAdded.
Task add_knowledge_text_file_task(std::filesystem::path project, std::string pack_id,
                                  std::string name, std::string content,
                                  std::vector<Channel> channels, Timestamp now, PackLock lock);
Task import_knowledge_file_task(std::filesystem::path project, std::string pack_id,
                                std::filesystem::path source, std::vector<Channel> channels,
                                Timestamp now, PackLock lock);
// Answers msg::KnowledgeFileDeleted.
Task remove_knowledge_file_task(std::filesystem::path project, std::string pack_id,
                                std::string file_id, std::vector<Channel> channels, Timestamp now,
                                PackLock lock);

}  // namespace varnolith::tasks
