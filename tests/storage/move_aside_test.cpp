/*
 * Runs move_file_into_folder on real files in a temporary folder. A missing target folder is
 * created, a name already taken there gives the moved file a number, and a failed move reports its
 * error and leaves the source in place.
 */
#include <gtest/gtest.h>

#include "file_helpers.hpp"
#include "storage/move_aside.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

TEST(MoveFileIntoFolder, CreatesTheFolderAndNeverReplacesAFileThere) {
    TempDir dir;
    const auto archive = dir / ".varnolith" / "invalid_archive";
    const auto issues = dir / ".varnolith" / "default" / "issues";
    for (const char* text : {"first", "second", "third"}) {
        SCOPED_TRACE(text);
        write_file(issues / "PQ-3.yaml", text);
        auto moved = move_file_into_folder(dir.path(), issues / "PQ-3.yaml", archive);
        ASSERT_TRUE(moved.has_value()) << moved.error();
        EXPECT_EQ(file_text(*moved), text);
    }
    // The second and third moves find PQ-3.yaml taken and get (2) and (3). The expected names are
    // in byte order, where a space comes before a dot, so the plain name is last.
    EXPECT_EQ(folder_names(archive),
              (std::vector<std::string>{"PQ-3 (2).yaml", "PQ-3 (3).yaml", "PQ-3.yaml"}));
    EXPECT_EQ(file_text(archive / "PQ-3.yaml"), "first");
    EXPECT_TRUE(folder_names(issues).empty());
}

TEST(MoveFileIntoFolder, AFailureLeavesTheFileWhereItWas) {
    TempDir dir;
    EXPECT_EQ(move_file_into_folder(dir.path(), dir / "folder" / "..", dir / "archive").error(),
              "Invalid file path");
    EXPECT_EQ(move_file_into_folder(dir.path(), dir / "missing.yaml", dir / "archive").error(),
              "I/O error: No such file or directory (os error 2)");
    write_file(dir / "BUG-1.yaml", "kept");
    // A plain file in the place of a parent folder makes it impossible to create the archive
    // folder.
    write_file(dir / "blocked", "a file where the folder should be");
    EXPECT_TRUE(move_file_into_folder(dir.path(), dir / "BUG-1.yaml", dir / "blocked" / "archive")
                    .error()
                    .starts_with("I/O error: "));
    EXPECT_EQ(file_text(dir / "BUG-1.yaml"), "kept");
}

}  // namespace
}  // namespace varnolith::test
