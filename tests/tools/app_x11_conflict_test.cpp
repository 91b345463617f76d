// An agent rewrites the item open in the editor while the user is working on it, through a real
// X server: the user's unsaved description and the priority picked right after the rewrite go
// over the agent's version with "Keep My Changes", and the agent's title and status stay.

#include <gtest/gtest.h>

#include <string>

#include "app_under_x.hpp"
#include "storage/item_documents.hpp"
#include "storage/item_files.hpp"
#include "titled_item.hpp"
#include "ui/qt/harness.hpp"

namespace varnolith {
namespace {

using test::shows;
using test::xdotool;

class ConflictUnderX : public test::AppUnderX {
protected:
    void SetUp() override {
        test::AppUnderX::SetUp();
        Issue issue = test::titled<Issue>("HL-1", "Harbour crane repair");
        issue.description = "Crane\n";
        ASSERT_TRUE(save_issue(data(), issue, {}));
    }
    std::filesystem::path file() const { return data() / "default" / "issues" / "HL-1.yaml"; }
};

TEST_F(ConflictUnderX, KeepMyChangesKeepsTheAgentsTitleAndStatusWithTheUsersPriority) {
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_NO_FATAL_FAILURE(open_in_editor("Harbour crane repair"));
    ASSERT_TRUE(click_element("Enter description...")) << shown;
    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+End"}));
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "needs parts"}));
    ASSERT_TRUE(dump_until([](const std::string& t) {
        return t.find("needs parts") != std::string::npos;
    })) << shown;

    // The agent's rewrite lands while the priority list is open; the pick follows at once,
    // before the watcher reports the file.
    ASSERT_TRUE(click_element(test::sending("ChangeItemPriority{"))) << shown;
    auto loaded = load_issue_file(file());
    ASSERT_TRUE(loaded) << loaded.error().display();
    Issue theirs = loaded->issue;
    theirs.title = "Harbour crane replaced";
    theirs.workflow.status = "todo";
    ASSERT_TRUE(save_issue(data(), theirs, {}));
    ASSERT_TRUE(xdotool({"key", "Home", "Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(dump_until([](const std::string& t) {
        return shows(t, "External Changes Detected");
    })) << shown;

    ASSERT_TRUE(click_element("Keep My Changes")) << shown;
    std::string stored;
    EXPECT_TRUE(ui::qt::test::process_until([&] {
        const auto now = load_issue_file(file());
        if (!now) return false;
        const Issue& i = now->issue;
        const bool kept_draft = i.description.value_or("").find("needs parts") != std::string::npos;
        stored = i.title + " | " + i.workflow.status + " | " +
                 (i.workflow.priority == Priority::High ? "high" : "not high") + " | " +
                 (kept_draft ? "draft kept" : "draft lost");
        return stored == "Harbour crane replaced | todo | high | draft kept";
    })) << stored;
}

}  // namespace
}  // namespace varnolith
