/*
 * Checks the lookup of a work item by its id across the three lists an App holds. A shared fixture
 * puts some ids in two lists at once, so the results show which list wins. Accessors for type, id
 * and title then read the item found, whichever kind it is.
 */
#include <gtest/gtest.h>

#include "app/state/app.hpp"
#include "app/state/work_item.hpp"
#include "titled_item.hpp"

namespace varnolith {
namespace {

using test::titled;

// SHARED-1 is both an issue and a bug, and SHARED-2 is both a bug and an epic. Together they
// settle the full search order without needing an id in all three lists.
App app_with_items() {
    App app = initial_app();
    app.issues = {titled<Issue>("PQ-1", "issue one"), titled<Issue>("SHARED-1", "shared issue")};
    app.bugs = {titled<Bug>("BUG-001", "bug one"), titled<Bug>("SHARED-1", "shared bug"),
                titled<Bug>("SHARED-2", "shared bug two")};
    app.epics = {titled<Epic>("EPIC-001", "epic one"), titled<Epic>("SHARED-2", "shared epic")};
    return app;
}

TEST(FindWorkItem, SearchesIssuesThenBugsThenEpics) {
    struct Case {
        const char* name;
        std::string_view id;
        ItemType type;
        std::string_view title;
    };
    const Case cases[] = {
        {"issue", "PQ-1", ItemType::Issue, "issue one"},
        {"bug", "BUG-001", ItemType::Bug, "bug one"},
        {"epic", "EPIC-001", ItemType::Epic, "epic one"},
        {"issue_before_bug", "SHARED-1", ItemType::Issue, "shared issue"},
        {"bug_before_epic", "SHARED-2", ItemType::Bug, "shared bug two"},
    };
    const App app = app_with_items();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto found = find_work_item(app, c.id);
        // Must stop the test on failure, since the lines below dereference the result.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(work_item_type(*found), c.type);
        EXPECT_EQ(work_item_id(*found), c.id);
        EXPECT_EQ(work_item_title(*found), c.title);
    }
}

// A leading part of an id, a different letter case and empty text all find nothing; PQ-1 is in the
// list, so a looser comparison would match it.
TEST(FindWorkItem, ComparesWholeIdsExactly) {
    const App app = app_with_items();
    EXPECT_FALSE(find_work_item(app, "PQ-").has_value());
    EXPECT_FALSE(find_work_item(app, "pq-1").has_value());
    EXPECT_FALSE(find_work_item(app, "").has_value());
}

}  // namespace
}  // namespace varnolith
