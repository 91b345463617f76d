// An agent rewrites an item's file just before the user acts on it in the real window, well
// inside the watcher's delay: a board drop and a priority picked in the list row's menu keep the
// agent's description and labels beside the user's change.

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

class OutsideWritesUnderX : public test::AppUnderX {
protected:
    void SetUp() override {
        test::AppUnderX::SetUp();
        for (const char* id : {"HL-1", "HL-2"}) {
            Issue issue = test::titled<Issue>(id, std::string("Crane job ") + id);
            issue.workflow.status = "todo";
            issue.scheduling.position = id == std::string("HL-1") ? 0 : 1;
            ASSERT_TRUE(save_issue(data(), issue, {}));
        }
    }
    std::filesystem::path file() const { return data() / "default" / "issues" / "HL-1.yaml"; }

    // The agent's rewrite, `updated_at` untouched, as a script would leave it.
    void agent_writes() {
        auto loaded = load_issue_file(file());
        ASSERT_TRUE(loaded) << loaded.error().display();
        Issue theirs = loaded->issue;
        theirs.description = "Agent notes\n";
        theirs.labels = {"agent"};
        ASSERT_TRUE(save_issue(data(), theirs, {}));
    }

    // Waits until the file holds the user's change (`mine`) and says what it holds.
    std::string stored_once(const std::function<bool(const Issue&)>& mine) {
        std::string stored;
        ui::qt::test::process_until([&] {
            const auto now = load_issue_file(file());
            if (!now) return false;
            const Issue& i = now->issue;
            stored = std::string(mine(i) ? "changed" : "unchanged") + " | " +
                     i.description.value_or("") + " | " + (i.labels.empty() ? "" : i.labels[0]);
            return mine(i);
        });
        return stored;
    }
};

TEST_F(OutsideWritesUnderX, ABoardDropKeepsWhatTheAgentWroteJustBefore) {
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_TRUE(click_element("Board")) << shown;
    ASSERT_TRUE(dump_until([](const std::string& tree) { return shows(tree, "[HL-1]"); })) << shown;

    ASSERT_NO_FATAL_FAILURE(
        drag_card_to_column("Crane job HL-1", "In Progress", [this] { agent_writes(); }));

    EXPECT_EQ(stored_once([](const Issue& i) { return i.workflow.status == "in-progress"; }),
              "changed | Agent notes\n | agent");
}

TEST_F(OutsideWritesUnderX, ARowMenuPickKeepsWhatTheAgentWroteJustBefore) {
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_NO_FATAL_FAILURE(open_list("Crane job HL-1"));
    ASSERT_TRUE(click_element("Crane job HL-1")) << shown;
    ASSERT_TRUE(click_element(test::sending("ChangeItemPriority{"))) << shown;
    ASSERT_NO_FATAL_FAILURE(agent_writes());
    ASSERT_TRUE(xdotool({"key", "Home", "Down", "Down", "Down", "Return"}));

    EXPECT_EQ(stored_once([](const Issue& i) { return i.workflow.priority.has_value(); }),
              "changed | Agent notes\n | agent");
}

}  // namespace
}  // namespace varnolith
