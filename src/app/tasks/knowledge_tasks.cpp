/*
 * Lists, saves, deletes and fills a project's knowledge packs on the blocking pool. The changes
 * hand a body to pack_change, which takes the lock and reduces the result to an optional error
 * text. Listing takes the lock itself, because its answer has to carry the packs. The lock keeps
 * jobs apart only when callers pass the same one to each task of a project; choosing a file to
 * upload needs none.
 */
#include "app/tasks/knowledge_tasks.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/knowledge.hpp"
#include "app/tasks/dialogs.hpp"
#include "app/tasks/task_support.hpp"
#include "storage/knowledge_packs.hpp"
#include "storage/knowledge_store.hpp"

namespace varnolith::tasks {
namespace {

constexpr std::string_view join_prefix = "Task error";

// Waits for the mutex, or gives an empty lock that owns nothing when the pointer is null. The
// caller must keep the result in a named variable, because a temporary would unlock at once.
std::unique_lock<std::mutex> hold(const PackLock& lock) {
    return lock ? std::unique_lock<std::mutex>(*lock) : std::unique_lock<std::mutex>();
}

}  // namespace

Task list_knowledge_packs_task(std::filesystem::path project, std::uint64_t generation,
                               PackLock lock) {
    return Task::blocking([project = std::move(project), generation, lock = std::move(lock)] {
        auto packs = run_joined(
            [&]() -> Result<std::vector<KnowledgeManifest>, std::string> {
                // The lock is taken on the worker, so waiting for another pack job does not hold
                // up the thread that queued this one. It lasts through the whole listing, which
                // therefore cannot see a change under the same lock half done, and it is released
                // on an exception too.
                auto held = hold(lock);
                return list_knowledge_packs(project);
            },
            join_prefix);
        // Project and generation go back with the packs, so the receiver can recognise a listing
        // that belongs to another project or an older request.
        return Message{msg::KnowledgePacksLoaded{std::move(packs), project, generation}};
    });
}

Task pick_upload_file_task() {
    return pick_file_dialog([](std::optional<std::filesystem::path> path) {
        return Message{msg::UploadFilePicked{std::move(path)}};
    });
}

// The time is fixed when the task is made, so waiting for the lock does not shift the value that
// storage receives.
Task save_knowledge_pack_task(std::filesystem::path project, KnowledgePack pack, bool is_new,
                              std::vector<Channel> channels, Timestamp now, PackLock lock) {
    return pack_change<msg::KnowledgePackSaved>(
        std::move(lock), [project = std::move(project), pack = std::move(pack), is_new,
                          channels = std::move(channels), now] {
            return save_knowledge_pack(project, pack, is_new, channels, now);
        });
}

Task delete_knowledge_pack_task(std::filesystem::path project, std::string pack_id, PackLock lock) {
    return pack_change<msg::KnowledgePackDeleted>(
        std::move(lock), [project = std::move(project), pack_id = std::move(pack_id)] {
            return delete_knowledge_pack(project, pack_id);
        });
}

Task add_knowledge_text_file_task(std::filesystem::path project, std::string pack_id,
                                  std::string name, std::string content,
                                  std::vector<Channel> channels, Timestamp now, PackLock lock) {
    return pack_change<msg::KnowledgeFileAdded>(
        std::move(lock),
        [project = std::move(project), pack_id = std::move(pack_id), name = std::move(name),
         content = std::move(content), channels = std::move(channels),
         now] { return add_knowledge_text_file(project, pack_id, name, content, channels, now); });
}

// Only the source path travels with the task. The file is not opened before the body runs, so it
// has to stay in place until then.
Task import_knowledge_file_task(std::filesystem::path project, std::string pack_id,
                                std::filesystem::path source, std::vector<Channel> channels,
                                Timestamp now, PackLock lock) {
    return pack_change<msg::KnowledgeFileAdded>(
        std::move(lock), [project = std::move(project), pack_id = std::move(pack_id),
                          source = std::move(source), channels = std::move(channels), now] {
            return import_knowledge_file(project, pack_id, source, channels, now);
        });
}

// The file is chosen by its ID within the pack, not by the name or source path used when adding
// one.
Task remove_knowledge_file_task(std::filesystem::path project, std::string pack_id,
                                std::string file_id, std::vector<Channel> channels, Timestamp now,
                                PackLock lock) {
    return pack_change<msg::KnowledgeFileDeleted>(
        std::move(lock), [project = std::move(project), pack_id = std::move(pack_id),
                          file_id = std::move(file_id), channels = std::move(channels), now] {
            return remove_knowledge_file(project, pack_id, file_id, channels, now);
        });
}

}  // namespace varnolith::tasks
