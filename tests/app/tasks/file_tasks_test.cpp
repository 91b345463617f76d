/*
 * Runs the move, save and remove tasks on real files in a temporary folder and checks the answer
 * together with the state on disk. Each task goes through run_one, which reduces its answer to a
 * FileResult holding either the path acted on or an error text. Failures are compared by their
 * full text, so the wording and the system error number are part of what callers may rely on.
 */
#include "app/tasks/file_tasks.hpp"

#include <gtest/gtest.h>

#include "app/message/invalid_files.hpp"
#include "app/runtime/sync_runner.hpp"
#include "file_helpers.hpp"
#include "temp_dir.hpp"

namespace varnolith::tasks {
namespace {

using test::file_text;
using test::folder_names;
using test::write_file;

// The one answer of the task as `Answer`, or "wrong message".
template <class Answer>
msg::FileResult run_one(Task task) {
    runtime::SyncRunner<Message> runner;
    auto answers = runner.run(std::move(task));
    // The size is tested first, so answers[0] is read only when it exists. A wrong count or type
    // becomes an ordinary error, which the callers' checks then report.
    if (answers.size() != 1 || !answers[0].get_if<Answer>())
        return Unexpected{std::string("wrong message")};
    return answers[0].get_if<Answer>()->result;
}

// A success becomes the text "no error", so an unexpected success fails the comparison instead of
// reading an error that is not there.
std::string error_of(const msg::FileResult& r) { return r ? "no error" : r.error(); }

TEST(MoveFileTask, CreatesTheTargetFolderAndAnswersTheFormerPath) {
    test::TempDir dir;
    const auto file = dir / "issues/PQ-1.yaml";
    write_file(file, "broken: [");
    // Neither level of this path exists yet, so the task has to create both.
    const auto target = dir / "deep/invalid_archive";

    const auto moved = run_one<msg::InvalidFileArchived>(move_file_task(dir.path(), file, target));
    ASSERT_TRUE(moved.has_value()) << moved.error();
    // The answer is the path the file had before, not its new place.
    EXPECT_EQ(*moved, file);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(file_text(target / "PQ-1.yaml"), "broken: [");
}

TEST(MoveFileTask, NeverReplacesAFileOfTheSameNameInTheTarget) {
    test::TempDir dir;
    const auto target = dir / "invalid_archive";
    write_file(target / "PQ-1.yaml", "archived earlier");
    write_file(dir / "a/PQ-1.yaml", "first");
    write_file(dir / "b/PQ-1.yaml", "second");

    ASSERT_TRUE(
        run_one<msg::InvalidFileArchived>(move_file_task(dir.path(), dir / "a/PQ-1.yaml", target)));
    ASSERT_TRUE(
        run_one<msg::InvalidFileArchived>(move_file_task(dir.path(), dir / "b/PQ-1.yaml", target)));
    // The first move finds the plain name taken and uses (2); the second finds both taken and uses
    // (3). In the expected order the plain name comes last because a space sorts before a dot.
    EXPECT_EQ(folder_names(target),
              (std::vector<std::string>{"PQ-1 (2).yaml", "PQ-1 (3).yaml", "PQ-1.yaml"}));
    EXPECT_EQ(file_text(target / "PQ-1.yaml"), "archived earlier");
    EXPECT_EQ(file_text(target / "PQ-1 (2).yaml"), "first");
    EXPECT_EQ(file_text(target / "PQ-1 (3).yaml"), "second");
}

TEST(MoveFileTask, FailuresLeaveTheFileWhereItWas) {
    test::TempDir dir;
    write_file(dir / "issues/PQ-1.yaml", "text");
    write_file(dir / "blocker", "a file where the target folder should be");

    // The trailing slash leaves the path without a file name, so there is nothing to name the
    // moved file after.
    EXPECT_EQ(error_of(run_one<msg::InvalidFileArchived>(
                  move_file_task(dir.path(), dir / "issues/", dir / "archive"))),
              "Invalid file path");
    // `blocker` is a regular file, so no folder can be created below it.
    EXPECT_EQ(error_of(run_one<msg::InvalidFileArchived>(
                  move_file_task(dir.path(), dir / "issues/PQ-1.yaml", dir / "blocker/archive"))),
              "I/O error: Not a directory (os error 20)");
    EXPECT_EQ(error_of(run_one<msg::InvalidFileArchived>(
                  move_file_task(dir.path(), dir / "issues/PQ-9.yaml", dir / "archive"))),
              "I/O error: No such file or directory (os error 2)");
    EXPECT_EQ(file_text(dir / "issues/PQ-1.yaml"), "text");
}

TEST(SaveFileContentsTask, ReplacesOrCreatesTheFileWholeInOneStep) {
    test::TempDir dir;
    const auto file = dir / "issues/PQ-1.yaml";
    // The old text is longer on purpose: writing over it in place without cutting it would leave
    // its tail behind.
    write_file(file, "a much longer text than the one that replaces it\n");

    const auto saved =
        run_one<msg::InvalidFileSaved>(save_file_contents_task(dir.path(), file, "issue: {}\n"));
    ASSERT_TRUE(saved.has_value()) << saved.error();
    EXPECT_EQ(*saved, file);
    EXPECT_EQ(file_text(file), "issue: {}\n");
    EXPECT_EQ(folder_names(dir / "issues"),
              std::vector<std::string>{"PQ-1.yaml"});  // no temporaries

    ASSERT_TRUE(run_one<msg::InvalidFileSaved>(
        save_file_contents_task(dir.path(), dir / "issues/new.yaml", "x")));
    EXPECT_EQ(file_text(dir / "issues/new.yaml"), "x");

    // Saving creates a missing file but not a missing folder, unlike moving, which creates its
    // target folder.
    EXPECT_EQ(error_of(run_one<msg::InvalidFileSaved>(
                  save_file_contents_task(dir.path(), dir / "gone/PQ-1.yaml", "x"))),
              "I/O error: No such file or directory (os error 2)");
}

TEST(RemoveFileTask, RemovesTheFileButNeverAFolder) {
    test::TempDir dir;
    const auto file = dir / "issues/PQ-1.yaml";
    write_file(file, "text");

    const auto removed = run_one<msg::InvalidFileDeleted>(remove_file_task(dir.path(), file));
    ASSERT_TRUE(removed.has_value()) << removed.error();
    EXPECT_EQ(*removed, file);
    EXPECT_FALSE(std::filesystem::exists(file));

    EXPECT_EQ(error_of(run_one<msg::InvalidFileDeleted>(remove_file_task(dir.path(), file))),
              "I/O error: No such file or directory (os error 2)");
    // The folder is empty by now, since its one file was removed above. std::filesystem::remove
    // would delete an empty folder, so the refusal has to come from the task.
    EXPECT_EQ(
        error_of(run_one<msg::InvalidFileDeleted>(remove_file_task(dir.path(), dir / "issues"))),
        "I/O error: Is a directory (os error 21)");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "issues"));
}

}  // namespace
}  // namespace varnolith::tasks
