/*
 * Covers the tasks that list knowledge packs, pick a file to upload and change packs. The listing
 * tests build manifests in several channel folders and check the order, the skipped packs and the
 * warnings on stderr. The change tests run the tasks one after the other on one project with one
 * shared mutex, so the pack saved first is what the later tasks work on.
 */
#include "app/tasks/knowledge_tasks.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>

#include "app/message/knowledge.hpp"
#include "app/runtime/sync_runner.hpp"
#include "knowledge_fixtures.hpp"
#include "storage/storage_error.hpp"
#include "task_answer.hpp"
#include "temp_dir.hpp"

namespace varnolith::tasks {
namespace {

std::vector<std::string> pack_names(const std::vector<KnowledgeManifest>& packs) {
    std::vector<std::string> names;
    for (const auto& m : packs) names.push_back(m.pack.name);
    return names;
}

// Runs the listing and hands back its result. A missing or different answer is turned into an
// error of the same type, so callers need to check only one thing.
Result<std::vector<KnowledgeManifest>, std::string> listing(const std::filesystem::path& project) {
    runtime::SyncRunner<Message> runner;
    Task task = list_knowledge_packs_task(project);
    EXPECT_NE(task.as<Task::Blocking>(), nullptr);
    auto out = runner.run(std::move(task));
    if (out.size() != 1 || !out[0].get_if<msg::KnowledgePacksLoaded>())
        return Unexpected{std::string("no KnowledgePacksLoaded answer")};
    return out[0].get_if<msg::KnowledgePacksLoaded>()->result;
}

TEST(ListKnowledgePacksTask, ListsEveryChannelsPacksSortedAndSkipsBrokenOnes) {
    test::TempDir dir;
    const auto project = dir / "p";
    // Expected order is Alpha, alpha, beta. Alpha has the id a2 and alpha has a1, so neither the
    // id nor the order of writing decides.
    test::write_manifest(project, "default", "b1", test::manifest_text("b1", "beta"));
    test::write_manifest(project, "backend", "a1", test::manifest_text("a1", "alpha"));
    test::write_manifest(project, "default", "a2", test::manifest_text("a2", "Alpha"));
    // An unclosed bracket makes this manifest unparsable.
    const auto broken = test::write_manifest(project, "default", "x1", "pack: [\n");
    // This manifest parses, but its file name climbs out of the pack's folder, so it is refused by
    // a later check with a different warning.
    test::write_manifest(project, "backend", "x2", test::manifest_text("x2", "escape", "../x"));
    // A folder without a manifest and a file lying beside the packs are not packs at all, so both
    // are passed over without a warning.
    std::filesystem::create_directories(project / ".varnolith/backend/knowledge/no-manifest");
    test::write_file(project / ".varnolith/default/knowledge/stray.yaml", "not a pack\n");

    // The capture has to surround the listing, as the warnings are written while the task runs.
    testing::internal::CaptureStderr();
    auto packs = listing(project);
    const std::string warnings = testing::internal::GetCapturedStderr();

    ASSERT_TRUE(packs) << packs.error();
    EXPECT_EQ(pack_names(*packs), (std::vector<std::string>{"Alpha", "alpha", "beta"}));
    EXPECT_NE(warnings.find("Warning: Failed to load manifest at " + display_path(broken) +
                            ": Failed to parse manifest: YAML error"),
              std::string::npos)
        << warnings;
    EXPECT_NE(warnings.find("Knowledge pack filename contains invalid characters"),
              std::string::npos);
    // One line for x1 and one for x2.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 2);  // nothing for the others
}

TEST(ListKnowledgePacksTask, APackInTwoChannelFoldersIsListedTwiceAndNoProjectListsNothing) {
    test::TempDir dir;
    const auto project = dir / "p";
    test::write_manifest(project, "default", "same", test::manifest_text("same", "Moved"));
    test::write_manifest(project, "backend", "same", test::manifest_text("same", "Moved"));
    // The same id and name in two folders stay two entries; the listing does not merge them.
    auto packs = listing(project);
    ASSERT_TRUE(packs);
    EXPECT_EQ(pack_names(*packs), (std::vector<std::string>{"Moved", "Moved"}));

    // A project that does not exist is a success with an empty list, not an error.
    auto none = listing(dir / "no-project");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST(PickUploadFileTask, AnswersWithTheChosenFileOrNone) {
    runtime::SyncRunner<Message> runner;
    // No dialog answer has been set yet, and the runner then behaves as if the user had cancelled:
    // the answer still comes, without a path.
    auto cancelled = runner.run(pick_upload_file_task());
    ASSERT_EQ(cancelled.size(), 1u);
    ASSERT_NE(cancelled[0].get_if<msg::UploadFilePicked>(), nullptr);
    EXPECT_FALSE(cancelled[0].get_if<msg::UploadFilePicked>()->path);

    runner.answer_dialogs([](const runtime::DialogRequest&) {
        return std::vector<std::filesystem::path>{"/tmp/spec.md"};
    });
    auto chosen = runner.run(pick_upload_file_task());
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].get_if<msg::UploadFilePicked>()->path,
              std::filesystem::path("/tmp/spec.md"));
    // The runner keeps the effects of both runs, so the last one is the second dialog. `std::get`
    // throws if that effect is anything but a dialog request.
    EXPECT_EQ(std::get<runtime::DialogRequest>(runner.effects().back()),
              runtime::DialogRequest{.kind = runtime::DialogRequest::Kind::OpenFile});
}

// Every pack change answers once with its own message: the store's error, or the join text.
TEST(PackChangeTasks, EachAnswersOnceWithItsMessage) {
    test::TempDir dir;
    const auto project = dir / "p";
    const Timestamp now{1'700'000'000, 0};
    KnowledgePack pack;
    pack.id = "p1";
    pack.name = "Guides";
    // All tasks below share this mutex, so each has to release it before the next one runs.
    auto lock = std::make_shared<std::mutex>();

    // Comes first because adding a file needs an existing pack; "p9", which is never saved, shows
    // what happens otherwise.
    auto saved = test::answer_from<Task::Blocking, msg::KnowledgePackSaved>(
        save_knowledge_pack_task(project, pack, true, {}, now, lock));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->error, std::nullopt);
    test::write_file(dir / "src" / "Makefile", "all:");
    const struct {
        const char* name;
        Task task;
        std::optional<std::string> error;
    } added[] = {
        {"typed", add_knowledge_text_file_task(project, "p1", "a.md", "A", {}, now, lock), {}},
        {"imported",
         import_knowledge_file_task(project, "p1", dir / "src" / "Makefile", {}, now, lock),
         {}},
        {"unknown_pack", add_knowledge_text_file_task(project, "p9", "a.md", "", {}, now, lock),
         "Knowledge pack not found"},
    };
    // The tasks were all made before the first one ran. The loop variable is const, so each task
    // is copied into the call.
    for (const auto& c : added) {
        SCOPED_TRACE(c.name);
        auto answer = test::answer_from<Task::Blocking, msg::KnowledgeFileAdded>(c.task);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->error, c.error);
    }
    // Removing a file that the pack does not have counts as success.
    auto removed = test::answer_from<Task::Blocking, msg::KnowledgeFileDeleted>(
        remove_knowledge_file_task(project, "p1", "none", {}, now, lock));
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->error, std::nullopt);
    // The id is refused for its characters, so the error differs from that of a pack that is
    // merely not found.
    auto deleted = test::answer_from<Task::Blocking, msg::KnowledgePackDeleted>(
        delete_knowledge_pack_task(project, "../p1", lock));
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->error, "Invalid characters in knowledge pack ID");

    // Calls the shared wrapper directly with a job that throws, to reach the path where the
    // exception's text comes back behind "Task error: ".
    auto thrown = test::answer_from<Task::Blocking, msg::KnowledgePackSaved>(
        pack_change<msg::KnowledgePackSaved>(
            lock, []() -> Result<void, std::string> { throw std::runtime_error("boom"); }));
    ASSERT_TRUE(thrown);
    EXPECT_EQ(thrown->error, "Task error: boom");
    EXPECT_TRUE(lock->try_lock());  // released also after a throw
    // The `try_lock` above took the mutex, and destroying a locked std::mutex is undefined
    // behaviour.
    lock->unlock();
}

}  // namespace
}  // namespace varnolith::tasks
