// The board and the dashboard through a real X server: a card dragged with the pointer onto
// another column is saved with that column's status, and a click on a project line of the
// dashboard opens its channels. The tree is read through the checking hook.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app_under_x.hpp"
#include "storage/item_files.hpp"
#include "titled_item.hpp"

namespace varnolith {
namespace {

using test::shows;
using test::titled;

class BoardUnderX : public test::AppUnderX {
protected:
    void SetUp() override {
        test::AppUnderX::SetUp();
        for (const char* id : {"HL-1", "HL-2"}) {
            Issue issue = titled<Issue>(id, std::string("Crane job ") + id);
            issue.workflow.status = "todo";
            issue.scheduling.position = id == std::string("HL-1") ? 0 : 1;
            ASSERT_TRUE(save_issue(data(), issue, {}));
        }
    }

    std::string issue_file(const char* id) const {
        std::ifstream in(data() / "default" / "issues" / (std::string(id) + ".yaml"));
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(BoardUnderX, ACardDraggedOntoAnotherColumnIsSavedWithItsStatus) {
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_TRUE(dump_until([](const std::string& tree) { return shows(tree, "All Projects"); }))
        << shown;
    ASSERT_TRUE(click_element("Board")) << shown;
    ASSERT_TRUE(dump_until([](const std::string& tree) { return shows(tree, "[HL-1]"); })) << shown;

    ASSERT_NO_FATAL_FAILURE(drag_card_to_column("Crane job HL-1", "In Progress"));

    EXPECT_TRUE(ui::qt::test::process_until([&] {
        return issue_file("HL-1").find("status: in-progress") != std::string::npos;
    })) << issue_file("HL-1");
    EXPECT_NE(issue_file("HL-2").find("status: todo"), std::string::npos);
}

TEST_F(BoardUnderX, AClickOnAProjectLineOpensItsChannels) {
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_TRUE(dump_until([](const std::string& tree) {
        return shows(tree, "2 items | 1 channels") && !shows(tree, "2 items (2 pending)");
    })) << shown;
    ASSERT_TRUE(click_element("2 items | 1 channels")) << shown;
    EXPECT_TRUE(dump_until([](const std::string& tree) {
        return shows(tree, "Default") && shows(tree, "2 items (2 pending)");
    })) << shown;
}

}  // namespace
}  // namespace varnolith
