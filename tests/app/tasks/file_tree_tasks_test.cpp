/*
 * Checks that the file tree tasks answer with a message both when their work succeeds and when it
 * fails. Most cases use real paths in a temporary folder; the last passes file_job a throwing
 * function, to show that an exception also ends in an answer.
 */
#include "app/tasks/file_tree_tasks.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/message/files.hpp"
#include "file_helpers.hpp"
#include "task_answer.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

// Every task answers exactly once, also when its work fails.
TEST(FileTreeTasks, EachAnswersOnceAlsoWhenItsWorkFails) {
    TempDir dir;
    write_file(dir / "p" / "a.txt", "a");
    // With a limit of 0 the single file is already too much, so the tree loads but is marked
    // truncated. The generation, 7, must come back unchanged.
    const auto tree = answer_from<Task::Blocking, msg::FileTreeLoaded>(
        tasks::load_file_tree_task(dir / "p", 7, {.max_entries = 0}));
    ASSERT_TRUE(tree && tree->result);
    EXPECT_TRUE((*tree->result)->truncated);
    EXPECT_EQ(tree->generation, 7u);
    const auto missing = answer_from<Task::Blocking, msg::FileTreeLoaded>(
        tasks::load_file_tree_task(dir / "none", 1));
    ASSERT_TRUE(missing && !missing->result);
    const auto saved = answer_from<Task::Blocking, msg::FileSaved>(
        tasks::write_file_task(dir.path(), dir / "none" / "x.txt", "x", 3));
    ASSERT_TRUE(saved && saved->error);
    // The failed save still returns the text it was given.
    EXPECT_EQ(saved->text, "x");
    const auto read =
        answer_from<Task::Blocking, msg::FileDetailsLoaded>(tasks::open_file_task(dir / "p", 2));
    ASSERT_TRUE(read);
    // Opening a folder still gives details, marked as not regular.
    EXPECT_FALSE(read->details.is_regular);
}

TEST(FileTreeTasks, AJobThatEndsAbnormallyAnswersWithTheDescriptionAlone) {
    // The exception's text reaches the second function as the error of its Result, with no label
    // in front.
    const auto saved = answer_from<Task::Blocking, msg::FileSaved>(tasks::file_job(
        []() -> Result<void, std::string> { throw std::runtime_error("disk on fire"); },
        [](Result<void, std::string> r) {
            return msg::FileSaved{"/x", 1, "", r ? std::nullopt : std::optional(r.error())};
        }));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->error, "disk on fire");
}

}  // namespace
}  // namespace varnolith::test
