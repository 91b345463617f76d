/*
 * Checks which leftover temporary files a sweep deletes from a project's data folder. The test
 * lays out files with set ages, adds a link to a folder outside, runs the sweep once at a fixed
 * time and then looks at each file again.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "file_helpers.hpp"
#include "storage/temporary_sweep.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t now_s = 1'800'000'000;

// Sets the access and the modification time together, as utimensat takes both. A failed ASSERT
// leaves only this helper, not the test that called it.
void set_modified(const fs::path& file, std::int64_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << file;
}

TEST(SweepStaleTemporaryFiles, RemovesOnlyOurOldTemporaryFilesInRealFolders) {
    // A file goes only if its name has both the leading dot and the .vn-tmp- part and it is at
    // least 3600 seconds old. Rows that must stay break one of these conditions, apart from the
    // outside file, which only its place protects.
    const struct {
        const char* name;  // below the data folder; "outside/..." lies beside it
        std::int64_t age;
        bool removed;
    } cases[] = {
        {"default/issues/.PQ-1.yaml.vn-tmp-0123abcd0123abcd", 7200, true},
        {".projects.yaml.vn-tmp-ffffffff00000000", 3600, true},  // exactly the limit
        {"default/knowledge/pk/files/.a.md.vn-tmp-1", 86'400, true},
        {"default/issues/.PQ-2.yaml.vn-tmp-0123abcd0123abcd", 3599, false},  // a save may still run
        {"default/issues/.storm-PQ-3.yaml", 86'400, false},                  // not ours
        {"default/notes/notes.vn-tmp-1", 86'400, false},                     // no leading dot
        {"default/issues/PQ-4.yaml", 86'400, false},
        {"outside/.x.yaml.vn-tmp-1", 86'400, false},  // reached only through a link
    };
    TempDir dir;
    const fs::path data = dir / "project" / ".varnolith";
    for (const auto& c : cases) {
        const fs::path file =
            std::string_view(c.name).starts_with("outside/") ? dir / c.name : data / c.name;
        // The write comes first because it would reset the modification time to the present.
        write_file(file, "x");
        set_modified(file, now_s - c.age);
    }
    fs::create_directory_symlink(dir / "outside", data / "default" / "linked");

    // The count must equal the rows marked as removed.
    EXPECT_EQ(sweep_stale_temporary_files(data, Timestamp{now_s, 0}), 3u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file =
            std::string_view(c.name).starts_with("outside/") ? dir / c.name : data / c.name;
        EXPECT_EQ(fs::exists(file), !c.removed);
    }
    // The link itself must survive, not just the file behind it. A data folder that does not exist
    // gives 0 and no error.
    EXPECT_TRUE(fs::is_symlink(data / "default" / "linked"));
    EXPECT_EQ(sweep_stale_temporary_files(dir / "missing", Timestamp{now_s, 0}), 0u);
}

}  // namespace
}  // namespace varnolith::test
