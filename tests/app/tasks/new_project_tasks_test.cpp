/*
 * Checks the tasks behind setting up a new project: creating it on disk, choosing its folder in a
 * dialog and adding the .gitignore entry. Each test runs the success first and then the refusal or
 * the other dialog result, often on the same folder or runner, so the second half depends on what
 * the first left behind.
 */
#include "app/tasks/new_project_tasks.hpp"

#include <gtest/gtest.h>

#include "app/message/new_project.hpp"
#include "app/message/project_opening.hpp"
#include "app/message/project_settings.hpp"
#include "app/runtime/sync_runner.hpp"
#include "file_helpers.hpp"
#include "task_answer.hpp"
#include "temp_dir.hpp"

namespace varnolith::tasks {
namespace {

using test::file_text;
using test::TempDir;
using test::write_file;

// Sets each choice to a value that the created project can be checked against, such as
// OnCompletion, which shows up later as `auto_archive_on_complete`.
ProjectSetup setup_in(const std::filesystem::path& folder) {
    return {.folder = folder,
            .name = "Acme",
            .prefix = "ACM",
            .add_to_gitignore = true,
            .archive_mode = ArchiveMode::OnCompletion,
            .archive_days = 14,
            .default_view = ViewMode::Board};
}

template <class V>
std::optional<V> answer_of(Task task) {
    return test::answer_as<V>(std::move(task));
}

TEST(CreateProjectWithSetupTask, AnswersProjectLoadedWithTheDataOrTheError) {
    TempDir dir;
    Task task = create_project_with_setup_task(setup_in(dir / "acme"));
    // Looked at before the run, because running moves the task away.
    EXPECT_NE(task.as<Task::Blocking>(), nullptr);
    auto created = answer_of<msg::ProjectLoaded>(std::move(task));
    ASSERT_TRUE(created.has_value());
    ASSERT_TRUE(created->result.has_value()) << created->result.error();
    // Refers to data held by `created`, which has to outlive it.
    const ProjectData& data = *created->result.value();
    EXPECT_EQ(data.path, dir / "acme");
    EXPECT_EQ(data.project.project.name, "Acme");
    EXPECT_EQ(data.project.project.prefix, "ACM");
    EXPECT_TRUE(data.project.settings.auto_archive_on_complete);
    EXPECT_EQ(file_text(dir / "acme" / ".gitignore"), ".varnolith/\n");

    // The first run left a .varnolith folder here, so the same setup must now be refused instead
    // of overwriting it.
    auto again =
        answer_of<msg::ProjectLoaded>(create_project_with_setup_task(setup_in(dir / "acme")));
    ASSERT_TRUE(again.has_value());
    ASSERT_FALSE(again->result.has_value());
    EXPECT_EQ(again->result.error(), "invalid project structure: Project already exists at " +
                                         (dir / "acme" / ".varnolith").string());
}

TEST(PickNewProjectFolderTask, AnswersWithTheFolderOrNone) {
    runtime::SyncRunner<Message> runner;
    // With no dialog answer set, the runner reports a cancelled choice.
    auto cancelled = runner.run(pick_new_project_folder_task());
    ASSERT_EQ(cancelled.size(), 1u);
    ASSERT_NE(cancelled[0].get_if<msg::NewProjectFolderPicked>(), nullptr);
    EXPECT_EQ(cancelled[0].get_if<msg::NewProjectFolderPicked>()->folder, std::nullopt);

    runner.answer_dialogs([](const runtime::DialogRequest&) {
        return std::vector<std::filesystem::path>{"/work/new"};
    });
    auto chosen = runner.run(pick_new_project_folder_task());
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].get_if<msg::NewProjectFolderPicked>()->folder, "/work/new");
    // Effects add up over the runs: index 0 is the cancelled dialog, index 1 the answered one.
    EXPECT_EQ(std::get<runtime::DialogRequest>(runner.effects().at(1)).kind,
              runtime::DialogRequest::Kind::ChooseFolder);
}

TEST(EnsureGitignoreEntryTask, AnswersNothingOnSuccessAndTheDisplayTextOnFailure) {
    TempDir dir;
    // The folder is created only after the task is made, so the entry has to be written when the
    // task runs.
    Task task = ensure_gitignore_entry_task(dir / "p");
    EXPECT_NE(task.as<Task::Job>(), nullptr);
    std::filesystem::create_directories(dir / "p");
    auto added = answer_of<msg::GitignoreUpdated>(std::move(task));
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->error, std::nullopt);
    EXPECT_EQ(file_text(dir / "p" / ".gitignore"), ".varnolith/\n");

    // In UTF-8 the byte 0xE9 starts a three-byte sequence, but a newline follows it, so the file
    // cannot be read as text.
    write_file(dir / "q" / ".gitignore", "caf\xe9\n");
    auto refused = answer_of<msg::GitignoreUpdated>(ensure_gitignore_entry_task(dir / "q"));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->error, "I/O error: stream did not contain valid UTF-8");
    // The refused file keeps its bytes; rewriting it could have damaged them.
    EXPECT_EQ(file_text(dir / "q" / ".gitignore"), "caf\xe9\n");
}

}  // namespace
}  // namespace varnolith::tasks
