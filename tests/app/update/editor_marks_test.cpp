/*
 * Checks that refresh_after_save takes the saved file's modification time as the new mark, and
 * keeps the old mark when there is no path or the file is gone.
 */
#include "app/update/editor_marks.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/state/app.hpp"
#include "file_helpers.hpp"
#include "temp_dir.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(RefreshAfterSave, ReadsTheFileTimeOrKeepsTheMark) {
    test::TempDir dir;
    const fs::path file = dir / "default/issues/PQ-1.yaml";
    test::write_file(file, "id: PQ-1\n");
    // Put five seconds back, so a mark taken from the current time would not match the expected
    // one.
    const auto written = fs::last_write_time(file) - 5s;
    fs::last_write_time(file, written);
    const fs::file_time_type old_mark = written - 1h;

    const struct {
        const char* name;
        std::optional<fs::path> path;
        std::optional<fs::file_time_type> expected;
    } cases[] = {
        {"saved_file", file, written},
        {"no_path", std::nullopt, old_mark},
        {"vanished_file", dir / "default/issues/PQ-2.yaml", old_mark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = initial_app();
        app.editor_file_path = c.path;
        // Starts from a mark an hour older than the file, so keeping and refreshing give different
        // results.
        app.editor_file_modified = old_mark;
        refresh_after_save(app);
        EXPECT_EQ(app.editor_file_modified, c.expected);
    }
}

}  // namespace
}  // namespace varnolith
