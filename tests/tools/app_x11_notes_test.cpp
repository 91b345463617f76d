// The notes view through a real X server: a click on the "Notes" tab lists the notes folder, and
// a click on a note's row opens it in the pane, rendered. The tree is read through the checking
// hook (SIGUSR1 writes it to the file VARNOLITH_DUMP_VIEW names).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app_under_x.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;
using test::shows;

class NotesUnderX : public test::AppUnderX {
protected:
    void SetUp() override {
        test::AppUnderX::SetUp();
        const fs::path notes = data() / "default" / "notes";
        fs::create_directories(notes);
        std::ofstream(notes / "launch.md") << "# Launch\n\nShip the *harbour* release.\n";
    }
};

TEST_F(NotesUnderX, TheTabListsTheNotesAndARowOpensOne) {
    ASSERT_TRUE(start_shown()) << shown;

    ASSERT_TRUE(click_element("Notes")) << shown;
    ASSERT_TRUE(dump_until([](const std::string& tree) {
        return shows(tree, "launch.md") && shows(tree, "Select a note");
    })) << shown;

    ASSERT_TRUE(click_element("launch.md")) << shown;
    EXPECT_TRUE(dump_until([](const std::string& tree) {
        return shows(tree, "launch") && shows(tree, "Launch") &&
               shows(tree, "Ship the harbour release.") && shows(tree, "Edit");
    })) << shown;
}

}  // namespace
}  // namespace varnolith
