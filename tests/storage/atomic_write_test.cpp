/*
 * Tests the function that replaces a file's text in one step, so that a reader finds either the
 * old text or the new one. The cases cover permission bits, symlinks, the mode that refuses an
 * existing name, and failures partway through or before the write. After most calls the folder is
 * listed as well as the file read, because a leftover temporary file would be visible there and
 * nowhere else. One helper lowers the process's file size limit to provoke a real write error.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_helpers.hpp"
#include "storage/atomic_write.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

// Makes every write past `bytes` fail with EFBIG while it lives: a disk that fills up mid-save.
class FileSizeLimit {
public:
    // The order matters. The old limit is saved before it is changed, and SIGXFSZ is ignored
    // before the new limit applies, since the signal's default action ends the process; once
    // ignored, the write returns EFBIG instead. The limit covers the whole process, so an instance
    // should live no longer than the call under test.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_limit_);
        old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_limit_;
        // Lowers the soft limit alone. The hard limit keeps its value, so the destructor can raise
        // the soft one again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // A copy would restore the limit and the handler a second time, possibly while the original is
    // still needed.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_limit_);
        ::signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit old_limit_{};
    sighandler_t old_handler_ = nullptr;
};

mode_t mode_of(const std::filesystem::path& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    // Drops the file type and keeps the permission bits along with setuid, setgid and sticky.
    return st.st_mode & 07777;
}

TEST(WriteFileAtomically, ReplacesTheTextAndKeepsThePermissionBits) {
    TempDir dir;
    const auto file = dir / "ISS-1.yaml";
    // Longer than the new text, so a write in place without truncation would leave a tail and fail
    // the comparison.
    write_file(file, "old text that is longer than the new one\n");
    ::chmod(file.c_str(), 0640);
    ASSERT_TRUE(write_file_atomically(file, "new\n").has_value());
    EXPECT_EQ(file_text(file), "new\n");
    EXPECT_EQ(mode_of(file), 0640u);
    // `home` belongs to the TempDir itself and so appears in each listing of its top folder.
    EXPECT_EQ(folder_names(dir.path()), (std::vector<std::string>{"ISS-1.yaml", "home"}));
}

TEST(WriteFileAtomically, NewFilesGetTheDefaultBits) {
    TempDir dir;
    const auto file = dir / "new.yaml";
    // The default bits depend on the umask, so a known one is set: 0666 without 022 gives 0644.
    // The previous mask is put back because it belongs to the whole process.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(write_file_atomically(file, "x").has_value());
    ::umask(mask);
    EXPECT_EQ(mode_of(file), 0644u);
}

TEST(WriteFileAtomically, WritesThroughASymlinkAndKeepsTheLink) {
    TempDir dir;
    const auto real = dir / "shared" / "ISS-1.yaml";
    write_file(real, "old");
    std::filesystem::create_directories(dir / "project");
    // A relative target is resolved from the folder that holds the link, so this one leads from
    // `project` to `shared/ISS-1.yaml`. A writer that resolved it from the working directory would
    // miss the file.
    std::filesystem::create_symlink("../shared/ISS-1.yaml", dir / "project" / "ISS-1.yaml");
    ASSERT_TRUE(write_file_atomically(dir / "project" / "ISS-1.yaml", "new").has_value());
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "project" / "ISS-1.yaml"));
    EXPECT_EQ(file_text(real), "new");
    // The temporary file must be gone from the real file's folder and from the link's folder
    // alike.
    EXPECT_EQ(folder_names(dir / "shared"), (std::vector<std::string>{"ISS-1.yaml"}));
    EXPECT_EQ(folder_names(dir / "project"), (std::vector<std::string>{"ISS-1.yaml"}));
}

TEST(WriteFileAtomically, CreateNewNeverReplacesAnExistingFile) {
    TempDir dir;
    const auto file = dir / "ISS-7.yaml";
    ASSERT_TRUE(write_file_atomically(file, "first", WriteMode::CreateNew).has_value());
    auto second = write_file_atomically(file, "second", WriteMode::CreateNew);
    ASSERT_FALSE(second.has_value());
    EXPECT_EQ(second.error().display(), "I/O error: File exists (os error 17)");
    EXPECT_EQ(file_text(file), "first");
    EXPECT_EQ(folder_names(dir.path()), (std::vector<std::string>{"ISS-7.yaml", "home"}));
}

// A new name is taken only when nothing is there: a link, dangling or not, is left alone and
// nothing is created where it points.
TEST(WriteFileAtomically, CreateNewNeverFollowsALinkAtTheName) {
    const struct {
        const char* name;
        bool target_exists;
    } cases[] = {{"dangling_link", false}, {"link_to_a_file", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto outside = dir / "outside" / "ISS-7.yaml";
        std::filesystem::create_directories(outside.parent_path());
        // Without this the link dangles. An existence check that follows links would then call the
        // name free, so this case needs the name itself to be tested.
        if (c.target_exists) write_file(outside, "theirs");
        std::filesystem::create_directories(dir / "project");
        std::filesystem::create_symlink(outside, dir / "project" / "ISS-7.yaml");

        auto written =
            write_file_atomically(dir / "project" / "ISS-7.yaml", "ours", WriteMode::CreateNew);
        ASSERT_FALSE(written.has_value());
        EXPECT_EQ(written.error().display(), "I/O error: File exists (os error 17)");
        EXPECT_TRUE(std::filesystem::is_symlink(dir / "project" / "ISS-7.yaml"));
        EXPECT_EQ(folder_names(dir / "project"), (std::vector<std::string>{"ISS-7.yaml"}));
        // For the dangling link the target folder must stay empty: writing through the link would
        // have created the file there.
        EXPECT_EQ(folder_names(dir / "outside"), c.target_exists
                                                     ? std::vector<std::string>{"ISS-7.yaml"}
                                                     : std::vector<std::string>{});
        if (c.target_exists) {
            EXPECT_EQ(file_text(outside), "theirs");
        }
    }
}

TEST(WriteFileAtomically, AFailedWriteLeavesTheOldFileIntactAndNoTemporaryFile) {
    TempDir dir;
    const auto file = dir / "ISS-1.yaml";
    const std::string old_text(100, 'o');
    write_file(file, old_text);
    {
        // At most 10 of the 5000 bytes can be written, so the error comes in the middle of the
        // save. The old file is already longer than the limit, which restricts new writes and
        // leaves existing content alone.
        FileSizeLimit limit(10);
        auto written = write_file_atomically(file, std::string(5000, 'n'));
        ASSERT_FALSE(written.has_value());
        EXPECT_EQ(written.error().display(), "I/O error: File too large (os error 27)");
    }
    EXPECT_EQ(file_text(file), old_text);
    EXPECT_EQ(folder_names(dir.path()), (std::vector<std::string>{"ISS-1.yaml", "home"}));
}

TEST(WriteFileAtomically, AParentThatIsAFileFailsWithoutTouchingIt) {
    TempDir dir;
    write_file(dir / "issues", "a file, not a folder");
    auto written = write_file_atomically(dir / "issues" / "ISS-1.yaml", "x");
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().display(), "I/O error: Not a directory (os error 20)");
    EXPECT_EQ(file_text(dir / "issues"), "a file, not a folder");
}

TEST(WriteFileAtomically, AReadOnlyFolderKeepsTheOldFile) {
    // Root passes the folder's permission check, so the write would succeed and the test would
    // prove nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempDir dir;
    const auto folder = dir / "locked";
    write_file(folder / "ISS-1.yaml", "old");
    // Read and execute without write: the file can still be reached, but no entry can be added to
    // the folder or replaced in it.
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    auto written = write_file_atomically(folder / "ISS-1.yaml", "new");
    // Given back before the first ASSERT, so that an early return does not leave a locked folder
    // behind.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(file_text(folder / "ISS-1.yaml"), "old");
    EXPECT_EQ(folder_names(folder), (std::vector<std::string>{"ISS-1.yaml"}));
}

// Which class's write bit counts: ours as owner, else our group's, else the others'. Root is
// held to the bits as well, so these hold when the tests run as root.
TEST(WriteFileAtomically, AFileWhoseBitsDenyWritingIsNotReplaced) {
    // The test owns the file, so the first digit decides. 0464 is refused although the group may
    // write, and 0200 is replaced although the owner may not read it.
    const struct {
        mode_t mode;
        bool replaced;
    } cases[] = {{0444, false}, {0400, false}, {0464, false}, {0644, true}, {0200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        TempDir dir;
        const auto file = dir / "projects.yaml";
        write_file(file, "old");
        ::chmod(file.c_str(), c.mode);
        auto written = write_file_atomically(file, "new");
        EXPECT_EQ(written.has_value(), c.replaced);
        if (!c.replaced) {
            ASSERT_FALSE(written.has_value());
            EXPECT_EQ(written.error().display(), "I/O error: Permission denied (os error 13)");
            ::chmod(file.c_str(), 0600);
            EXPECT_EQ(file_text(file), "old");
        }
        // A replaced file keeps its mode, so 0200 stays 0200. A refused one was set to 0600 just
        // above, so that is the value expected here.
        EXPECT_EQ(mode_of(file), c.replaced ? c.mode : 0600u);
        EXPECT_EQ(folder_names(dir.path()), (std::vector<std::string>{"home", "projects.yaml"}));
    }
}

// The last name contains the marker but has neither the leading dot nor the long hex suffix of the
// first one, so a user's file that merely resembles ours is not taken for a temporary file.
TEST(IsTemporaryFileName, RecognisesOnlyOurTemporaryFiles) {
    EXPECT_TRUE(is_temporary_file_name(".ISS-1.yaml.vn-tmp-0123abcd0123abcd"));
    EXPECT_FALSE(is_temporary_file_name("ISS-1.yaml"));
    EXPECT_FALSE(is_temporary_file_name("notes.vn-tmp-1"));
}

}  // namespace
}  // namespace varnolith::test
