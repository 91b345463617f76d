/*
 * Checks that the dashboard gets one task per known project and that each answer carries the
 * project's path and the generation number it was asked with. Three projects cover a full one, a
 * folder that does not exist and one with an empty data folder. The tasks are made together and
 * then run one by one, and the answers are compared by position.
 */
#include "app/tasks/summary_tasks.hpp"

#include <gtest/gtest.h>

#include "app/message/dashboard.hpp"
#include "app/runtime/sync_runner.hpp"
#include "file_helpers.hpp"
#include "temp_dir.hpp"

namespace varnolith::tasks {
namespace {

using test::write_file;

TEST(ProjectSummaryTasks, OneBlockingTaskPerKnownProjectAnsweringWithItsPath) {
    test::TempDir dir;
    const auto alpha = dir / "alpha";
    // The name in the file differs from the known name "Alpha" passed in below, so the answer
    // shows which of the two was used.
    write_file(alpha / ".varnolith/project.yaml", "project:\n  id: a\n  name: \"Alpha App\"\n");
    write_file(
        alpha / ".varnolith/channels.yaml",
        "channels:\n- {id: main, name: Main, alias: default, colour: '#61AFEF', order: 0}\n");
    // One issue is done and the next is not, which gives 2 items in total and 1 completed.
    write_file(alpha / ".varnolith/default/issues/A-1.yaml",
               "issue:\n  workflow:\n    status: done\n");
    write_file(alpha / ".varnolith/default/issues/A-2.yaml",
               "issue:\n  workflow:\n    status: todo\n");
    const auto missing = dir / "missing";
    const auto bare = dir / "bare";
    std::filesystem::create_directories(bare / ".varnolith");

    std::vector<Task> tasks =
        project_summary_tasks({{alpha, "Alpha"}, {missing, "Missing"}, {bare, "Bare"}}, 7);
    ASSERT_EQ(tasks.size(), 3u);
    runtime::SyncRunner<Message> runner;
    std::vector<const msg::DashboardProjectLoaded*> answers;
    std::vector<Message> messages;
    for (Task& task : tasks) {
        ASSERT_NE(task.as<Task::Blocking>(), nullptr);  // many file reads: off the worker threads
        auto out = runner.run(std::move(task));
        ASSERT_EQ(out.size(), 1u);
        messages.push_back(std::move(out[0]));
    }
    // Pointers are taken only once all messages are stored, because `push_back` may move the
    // elements and leave earlier pointers dangling.
    for (const Message& m : messages) answers.push_back(m.get_if<msg::DashboardProjectLoaded>());
    for (const auto* answer : answers) {
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->generation, 7u);
    }

    EXPECT_EQ(answers[0]->path, alpha);
    ASSERT_TRUE(answers[0]->result) << answers[0]->result.error();
    EXPECT_EQ((*answers[0]->result)->name, "Alpha App");
    EXPECT_EQ((*answers[0]->result)->total_items, 2u);
    EXPECT_EQ((*answers[0]->result)->completed, 1u);

    EXPECT_EQ(answers[1]->path, missing);
    ASSERT_FALSE(answers[1]->result);
    // A missing project fails only its own answer; the one after it still succeeds.
    EXPECT_EQ(answers[1]->result.error(), "No .varnolith directory found");

    EXPECT_EQ(answers[2]->path, bare);
    ASSERT_TRUE(answers[2]->result);
    // Without a project file the name comes from the folder, "bare", and not from the known name
    // "Bare".
    EXPECT_EQ((*answers[2]->result)->name, "bare");
    EXPECT_EQ((*answers[2]->result)->channel_count, 0u);
}

TEST(ProjectSummaryTasks, NoKnownProjectsNoTasks) {
    EXPECT_TRUE(project_summary_tasks({}, 1).empty());
}

}  // namespace
}  // namespace varnolith::tasks
