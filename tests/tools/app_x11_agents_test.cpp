// The agent tasks view through a real X server: a click on the "Agent Tasks" tab scans the task
// folder of the home folder and lists it, and a click on that list shows its tasks on the board.

#include <gtest/gtest.h>

#include <string>

#include "app_under_x.hpp"
#include "file_helpers.hpp"

namespace varnolith {
namespace {

using test::shows;

class AgentTasksUnderX : public test::AppUnderX {
protected:
    void SetUp() override {
        test::AppUnderX::SetUp();
        test::write_file(dir.home() / ".claude" / "tasks" / "session-1" / "todo.json",
                         R"([{"subject": "Wire the watcher", "status": "in_progress"},
                             {"content": "Write the docs"}])");
    }
};

TEST_F(AgentTasksUnderX, TheTabScansTheTaskFolderAndAListOpensOnTheBoard) {
    ASSERT_TRUE(start_shown()) << shown;

    ASSERT_TRUE(click_element("Agent Tasks")) << shown;
    ASSERT_TRUE(dump_until([](const std::string& tree) {
        return shows(tree, "Claude Code Tasks") && shows(tree, "Select a project to view tasks.");
    })) << shown;

    ASSERT_TRUE(click_element(test::sending("OpenAgentTaskList{"))) << shown;
    EXPECT_TRUE(dump_until([](const std::string& tree) {
        return shows(tree, "2 tasks") && shows(tree, "Wire the watcher") &&
               shows(tree, "Write the docs");
    })) << shown;
}

}  // namespace
}  // namespace varnolith
