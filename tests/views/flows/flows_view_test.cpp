/*
 * Checks the flows page at two levels. The FlowsView tests fill an App by hand, render it with
 * flows_view into a test::Tree and read back its texts, the messages its buttons send and its lane
 * rows. The FlowPageItems tests skip rendering and compare the ids flow_page_items returns, order
 * included. An App has to be filled before it is rendered or filtered, so a test that changes one
 * afterwards builds a second tree or calls flow_page_items again.
 */
#include "views/flows/flows_view.hpp"

#include <gtest/gtest.h>

#include "app/message/channels.hpp"
#include "app/message/view_filters.hpp"
#include "flow_queries.hpp"
#include "views/flows/flow_selection.hpp"

namespace varnolith::flows_view_test {
namespace {

using flow_test::issue_in;

// Keeps the input order, so comparing the result with a list checks the order of the items as well
// as which ones are present.
std::vector<std::string> ids_of(const std::vector<WorkItem>& items) {
    std::vector<std::string> ids;
    for (const WorkItem& i : items) ids.push_back(work_item_id(i));
    return ids;
}

Bug bug_in(std::string id) {
    Bug bug;
    bug.id = std::move(id);
    bug.title = "Bug " + bug.id;
    bug.workflow.status = "todo";
    return bug;
}

// An epic alone does not make the page non-empty: with no issue, bug or flow the empty state still
// replaces the header and its "New Flow" button.
TEST(FlowsView, EmptyProjectShowsOnlyTheEmptyState) {
    App app;
    app.epics.push_back(flow_test::epic_of("E-1"));
    const test::Tree tree(flows_view(app));
    EXPECT_TRUE(tree.has_text("Flows help you group related tasks in sequence"));
    EXPECT_FALSE(tree.has_text("New Flow"));
}

TEST(FlowsView, NothingSelectedShowsAMessageWithoutTheHeader) {
    App app;
    // The archived issue is enough to leave the empty state but is not shown itself. Comparing the
    // complete text list also proves that no header text is drawn.
    Issue archived = issue_in("A", std::nullopt, std::nullopt);
    archived.archive.archived = true;
    app.issues = {archived};
    const test::Tree tree(flows_view(app));
    EXPECT_EQ(tree.texts(),
              (std::vector<std::string>{"No items in flow",
                                        "Items matching your filters will appear here"}));
}

TEST(FlowsView, HeaderCountsItemsAndFlowsAndSwitchesLayout) {
    App app;
    app.flows = {flow_test::flow_named("F1", "Release"), flow_test::flow_named("F2", "Old", 1)};
    app.flows[1].archived = true;
    // B belongs to no flow and the bug sits beside the issues, yet both count: two issues and one
    // bug give "3 items in flow".
    app.issues = {issue_in("A", "F1", "A"), issue_in("B", std::nullopt, std::nullopt)};
    app.bugs = {bug_in("C")};
    const test::Tree tree(flows_view(app));
    EXPECT_TRUE(tree.has_text("3 items in flow"));
    EXPECT_TRUE(tree.has_text("• 2 flows"));
    EXPECT_TRUE(tree.has_text("↔"));
    EXPECT_EQ(test::pressed(tree, "Horizontal"), Message{msg::ToggleFlowOrientation{}});
    EXPECT_EQ(test::pressed(tree, "New Flow"), Message{msg::OpenFlowEditor{std::nullopt}});
    EXPECT_FALSE(tree.has_text("Old"));  // archived: counted, no lane

    app.flow_vertical = true;
    // Without flows the count is left out altogether instead of reading "0 flows".
    app.flows.clear();
    const test::Tree vertical(flows_view(app));
    EXPECT_TRUE(vertical.has_text("↕"));
    EXPECT_EQ(test::pressed(vertical, "Vertical"), Message{msg::ToggleFlowOrientation{}});
    EXPECT_FALSE(vertical.has_text("• 0 flows"));
}

TEST(FlowsView, AReleaseOverTheLaneAreaCancelsTheDrag) {
    App app;
    app.issues = {issue_in("A", std::nullopt, std::nullopt)};
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical);
        app.flow_vertical = vertical;
        const test::Tree tree(flows_view(app));
        const auto areas = tree.of_kind(ui::Kind::MouseArea);
        ASSERT_FALSE(areas.empty());
        // The release handler sits on the first mouse area, and the null on_press shows that this
        // area sends nothing when pressed. The two checks after it make sure the area really wraps
        // the lane content.
        const auto& outer = areas.front()->get<ui::MouseAreaProps>();
        EXPECT_EQ(*outer.on_release.get<Message>(), Message{msg::DragCancel{}});
        EXPECT_EQ(outer.on_press.get<Message>(), nullptr);
        EXPECT_TRUE(tree.descendants(areas.front()).size() > 1);
        EXPECT_FALSE(tree.texts_under(areas.front()).empty());
    }
}

TEST(FlowsView, HorizontalLanesFollowTheWidth) {
    App app;
    app.flows = {flow_test::flow_named("F1", "Release")};
    for (const Issue& i : flow_test::lane_of("F1", "A", 5)) app.issues.push_back(i);
    const test::Tree narrow(flows_view(app), ui::Size{600, 800});
    const test::Tree wide(flows_view(app), ui::Size{1000, 800});
    EXPECT_EQ(narrow.of_kind(ui::Kind::LazyColumn).size(), 1u);
    // At width 600 the first row ends after two cards. Index 1 is the lane's first row of cards;
    // in the wide tree the next one is at index 3, so another entry stands between them.
    EXPECT_EQ(flow_test::lazy_rows(narrow)[1], "Start > [A1] > [A2]");
    // Four cards fit at this width, but not beside "Start" and its arrow: the first row holds
    // three, and the lane ends on the next with room for its "End".
    EXPECT_EQ(flow_test::lazy_rows(wide)[1], "Start > [A1] > [A2] > [A3]");
    EXPECT_EQ(flow_test::lazy_rows(wide)[3], "[A4] > [A5] > End");
}

TEST(FlowPageItems, AppliesTheHeaderFilters) {
    auto with = [](std::string id, auto change) {
        Issue i = issue_in(std::move(id), std::nullopt, std::nullopt);
        change(i);
        return i;
    };
    // Each issue differs from PLAIN in one property, named by its id, so an expected list shows
    // which property a filter reacted to. The bug has a label but no epic or channel, which is why
    // the channel filter drops it while the epic filter lets it through.
    const std::vector<Issue> issues = {
        with("PLAIN", [](Issue&) {}),
        with("DONE", [](Issue& i) { i.workflow.status = "done"; }),
        with("WEB", [](Issue& i) { i.relationships.channel_id = "web"; }),
        with("UPPER", [](Issue& i) { i.title = "Fix LOGIN page"; }),
        with("EPIC", [](Issue& i) { i.relationships.epic_id = "E-1"; }),
        with("LABEL", [](Issue& i) { i.labels = {"ui"}; }),
    };
    Bug labelled_bug = bug_in("BUG");
    labelled_bug.labels = {"ui"};
    const struct {
        const char* name;
        std::function<void(App&)> filter;
        std::vector<std::string> shown;
    } cases[] = {
        {"outstanding", [](App&) {}, {"PLAIN", "WEB", "UPPER", "EPIC", "LABEL", "BUG"}},
        {"completed", [](App& a) { a.completion_filter = CompletionFilter::Completed; }, {"DONE"}},
        {"channel_drops_items_without_one", [](App& a) { a.selected_channel_id = "web"; }, {"WEB"}},
        {"search_the_title_only_ignoring_case",
         [](App& a) { a.search_query = "Login"; },
         {"UPPER"}},
        {"search_reads_no_id_or_description",
         [](App& a) { a.search_query = a.issues[0].description.value() + " EPIC"; },
         {}},
        {"epic_filter_leaves_bugs", [](App& a) { a.epic_filters = {"E-1"}; }, {"EPIC", "BUG"}},
        {"label_filter", [](App& a) { a.label_filters = {"ui"}; }, {"LABEL", "BUG"}},
        {"kind_filter_is_ignored",
         [](App& a) { a.type_filters = {ItemType::Bug}; },
         {"PLAIN", "WEB", "UPPER", "EPIC", "LABEL", "BUG"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        // The items must be in place before the filter runs, since one case builds its search
        // query from the first issue's description. A new App per case keeps filters from adding
        // up.
        app.issues = issues;
        app.bugs = {labelled_bug};
        c.filter(app);
        EXPECT_EQ(ids_of(flow_page_items(app)), c.shown);
    }
}

Issue with_status(std::string id, std::string status) {
    Issue i = issue_in(std::move(id), std::nullopt, std::nullopt);
    i.workflow.status = std::move(status);
    return i;
}

TEST(FlowPageItems, UsesTheProjectsOwnCompletedStatuses) {
    App app;
    // The optional project has to hold a value before its settings are reached through the arrow.
    app.project = ProjectFile{};
    app.project->settings.inherit_statuses = false;
    StatusConfig own;
    own.statuses = {Status{.id = "shipped", .name = "Shipped", .is_completed = true}};
    app.project->settings.statuses = own;
    app.issues = {with_status("A", "shipped"), with_status("B", "done")};
    // With the project's own list in force, "shipped" is completed and "done" is not, so B is the
    // outstanding item.
    EXPECT_EQ(ids_of(flow_page_items(app)), (std::vector<std::string>{"B"}));
    // The own list stays set but is no longer used, and the result flips: "done" is completed
    // again and "shipped" counts as outstanding.
    app.project->settings.inherit_statuses = true;
    EXPECT_EQ(ids_of(flow_page_items(app)), (std::vector<std::string>{"A"}));
}

}  // namespace
}  // namespace varnolith::flows_view_test
