// The files view through a real X server: a click on the "Files" tab loads the project's tree, a
// click on a file's row opens it in the editor, a typed key marks it modified and a click on
// "Save" writes it to disk; a pipe or a device shows why it is not read, and never holds the
// process after its window closes.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app_under_x.hpp"
#include "close_request.hpp"
#include "file_helpers.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;
using test::shows;
using test::xdotool;

class FilesUnderX : public test::AppUnderX {};

TEST_F(FilesUnderX, AClickOpensAFileAndAKeyAndSaveReachTheDisk) {
    test::write_file(project / "notes.txt", "harbour notes");
    ASSERT_TRUE(start_shown()) << shown;

    ASSERT_TRUE(click_element("Files")) << shown;
    ASSERT_TRUE(dump_until([](const std::string& tree) {
        return shows(tree, "harbour") && shows(tree, "notes.txt");
    })) << shown;

    ASSERT_TRUE(click_element("notes.txt")) << shown;
    ASSERT_TRUE(dump_until([&](const std::string& tree) {
        return shows(tree, "Save") && shows(tree, (project / "notes.txt").string());
    })) << shown;

    ASSERT_TRUE(click_element("file-editor")) << shown;
    ASSERT_TRUE(xdotool({"key", "End"}));
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "!"}));
    ASSERT_TRUE(dump_until([](const std::string& tree) { return shows(tree, "notes.txt \u2022"); }))
        << shown;

    ASSERT_TRUE(click_element("Save")) << shown;
    EXPECT_TRUE(ui::qt::test::process_until([&] {
        return test::file_text(project / "notes.txt") == "harbour notes!";
    })) << test::file_text(project / "notes.txt");
}

TEST_F(FilesUnderX, APipeAndADeviceShowWhyTheyAreNotReadAndTheWindowStillCloses) {
    ASSERT_EQ(::mkfifo((project / "fifo.txt").c_str(), 0600), 0);  // nobody ever writes to it
    fs::create_symlink("/dev/zero", project / "zero.txt");         // never ends
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_TRUE(click_element("Files")) << shown;
    ASSERT_TRUE(dump_until([](const std::string& tree) {
        return shows(tree, "fifo.txt") && shows(tree, "zero.txt");
    })) << shown;

    const struct {
        const char* row;
        const char* kind;
    } cases[] = {{"fifo.txt", "Named pipe"}, {"zero.txt", "Character device"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(click_element(c.row)) << shown;
        EXPECT_TRUE(dump_until([&](const std::string& tree) {
            return shows(tree, c.kind) &&
                   shows(tree, "Not opened: only regular files are shown as text.");
        })) << shown;
    }

    ASSERT_TRUE(test::request_close(window.toULong()));
    EXPECT_TRUE(app.waitForFinished(test::wait_ms)) << "the process outlived its window";
}

}  // namespace
}  // namespace varnolith
