/*
 * Builds the dashboard from hand-made application states and checks what it shows and sends. The
 * helpers at the top make a state with one project in each stage of loading, render it at a fixed
 * time and flatten the result to a list of texts in tree order. Most checks compare slices of that
 * list, so they depend on the order of the view's parts: header, totals, then project lines.
 * Colours, sizes and messages are not in the texts and are read from the element tree itself.
 */
#include "views/dashboard/dashboard_view.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/message/dashboard.hpp"
#include "app/state/app.hpp"
#include "element_query.hpp"
#include "storage/project_summaries.hpp"
#include "style_text.hpp"

namespace varnolith::test {
namespace {

using Texts = std::vector<std::string>;

// Passed to the view as the current time, so the ages in the header do not depend on the real
// clock.
constexpr Timestamp pass_time{1'800'000'000, 0};

// The counts go by position: total, pending, review, epics, issues, bugs. All six must be given,
// as the indexing is unchecked; {6, 3, 1, 1, 3, 2} means 6 items with 3 pending and 1 in review.
ChannelSummary channel(std::string id, std::string name, std::string colour,
                       std::vector<std::size_t> counts) {
    ChannelSummary c{.id = std::move(id), .name = std::move(name), .colour = std::move(colour)};
    c.total_items = counts[0];
    c.pending = counts[1];
    c.review = counts[2];
    c.epics = counts[3];
    c.issues = counts[4];
    c.bugs = counts[5];
    return c;
}

ProjectSummary summary(std::string name) {
    ProjectSummary s;
    s.name = std::move(name);
    return s;
}

// Alpha has counts and two channels, Beta nothing open, Gamma failed, Delta is still loading.
App dashboard_app() {
    App app;
    app.projects = {{"/work/alpha", "Alpha"},
                    {"/work/beta", "Beta"},
                    {"/work/gamma", "Gamma"},
                    {"/work/delta", "Delta"}};
    ProjectSummary alpha = summary("Alpha");
    // The project's figures below are set by hand and kept in line with these channels: 6 + 4 = 10
    // items, 3 + 1 = 4 pending, 1 + 0 = 1 in review. Change them together. Mobile has no colour,
    // which the test of the dots relies on.
    alpha.channels = {channel("c1", "Main", "#61AFEF", {6, 3, 1, 1, 3, 2}),
                      channel("c2", "Mobile", "", {4, 1, 0, 0, 3, 1})};
    alpha.channel_count = 2;
    alpha.total_items = 10;
    alpha.pending = 4;
    alpha.review = 1;
    alpha.completed = 3;
    app.dashboard_stats.emplace("/work/alpha", alpha);
    app.dashboard_stats.emplace("/work/beta", summary("Beta"));
    // Results are keyed by path, not by name. Delta gets no entry in either map, and that alone is
    // what makes it count as loading.
    app.dashboard_errors.emplace("/work/gamma", "No .varnolith directory found");
    return app;
}

// The texts from "All Projects" on, the totals and the lines.
Texts shown(const App& app) { return Tree(dashboard_view(app, pass_time)).texts(); }

// The slice includes the matching text itself. A text that is missing gives an empty list, so a
// comparison with the whole list fails plainly instead of reading past the end.
Texts texts_after(const Texts& texts, std::string_view from) {
    const auto at = std::find(texts.begin(), texts.end(), from);
    return at == texts.end() ? Texts{} : Texts(at, texts.end());
}

TEST(DashboardView, TotalsCountEveryProjectAndSumTheLoadedOnes) {
    const Texts texts = shown(dashboard_app());
    // The first two texts are "All Projects" and "Refresh", as this state has neither a running
    // load nor a refresh time; the next eight are four pairs of count and label. Projects is 4
    // although only Alpha and Beta have summaries. Outstanding is Alpha's 4 pending, without its 1
    // in review added.
    EXPECT_EQ(Texts(texts.begin() + 2, texts.begin() + 10),
              (Texts{"4", "Projects", "2", "Channels", "4", "Outstanding", "3", "Completed"}));
    // Each total's count is the text just before its label.
    const Tree tree(dashboard_view(dashboard_app(), pass_time));
    std::vector<const ui::Node*> shown_texts;
    for (const ui::Node* n : tree.nodes())
        if (Tree::text_of(*n)) shown_texts.push_back(n);
    // Steps back one text node from the label to its count. The label must exist and must not be
    // the first text, or the step leaves the list. A count without a colour of its own reads as
    // "default".
    const auto colour = [&](const char* label) {
        const auto at = std::find_if(shown_texts.begin(), shown_texts.end(),
                                     [&](const ui::Node* n) { return Tree::text_of(*n) == label; });
        const auto c = (*(at - 1))->get<ui::TextProps>().color;
        return c ? colour_text(*c) : std::string("default");
    };
    EXPECT_EQ(colour("Projects"), "default");
    EXPECT_EQ(colour("Channels"), "default");
    EXPECT_EQ(colour("Outstanding"), "#F59E0B");
    EXPECT_EQ(colour("Completed"), "#22C55E");
}

TEST(DashboardView, OneLinePerProjectByWhatIsKnownOfIt) {
    App app = dashboard_app();
    // A summary is looked up before an error.
    app.dashboard_errors.emplace("/work/beta", "later failure");
    // Loaded projects show the name in their summary. Gamma and Delta have none, so their lines
    // show the folder name from the path, in lower case, and not the name from the project list.
    EXPECT_EQ(texts_after(shown(app), "Alpha"),
              (Texts{"Alpha", "10 items | 2 channels", "1 review", "4 pending",  //
                     "Beta", "0 items | 0 channels",                             //
                     "gamma", "Error: No .varnolith directory found",            //
                     "delta", "Loading..."}));
}

TEST(DashboardView, BadgesShowOnlyNonZeroCountsReviewFirst) {
    const struct {
        const char* name;
        std::size_t review, pending;
        Texts badges;
    } cases[] = {
        {"neither", 0, 0, {}},
        {"pending", 0, 2, {"2 pending"}},
        {"review_then_pending", 1, 2, {"1 review", "2 pending"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        app.projects = {{"/p", "P"}};
        ProjectSummary p = summary("P");
        p.review = c.review;
        p.pending = c.pending;
        app.dashboard_stats.emplace("/p", p);
        // Only the review and pending counts are set, so the items and channels stay at zero while
        // the badges change. This shows that the badges do not depend on the item total.
        Texts expected{"P", "0 items | 0 channels"};
        expected.insert(expected.end(), c.badges.begin(), c.badges.end());
        EXPECT_EQ(texts_after(shown(app), "P"), expected);
    }
}

TEST(DashboardView, AnExpandedProjectListsItsChannelsUnderIt) {
    App app = dashboard_app();
    app.dashboard_expanded = {"/work/alpha", "/work/beta"};
    const Texts texts = texts_after(shown(app), "Alpha");
    // Twelve texts are four for Alpha, three for each of its two channels and two for Beta. Beta
    // is expanded too, but has no channels and so adds no lines. Mobile has nothing in review, so
    // its brackets hold only the pending count, while the epics, issues and bugs are listed even
    // at zero.
    EXPECT_EQ(Texts(texts.begin(), texts.begin() + 12),
              (Texts{"Alpha", "10 items | 2 channels", "1 review", "4 pending",             //
                     "Main", "6 items (3 pending, 1 review)", "1 epics, 3 issues, 2 bugs",  //
                     "Mobile", "4 items (1 pending)", "0 epics, 3 issues, 1 bugs",          //
                     "Beta", "0 items | 0 channels"}));

    const Tree tree(dashboard_view(app, pass_time));
    EXPECT_EQ(pressed(tree, "Alpha"), Message{msg::ToggleDashboardProject{"/work/alpha"}});
    // The message carries the project's path and the channel's id, not the names shown, so two
    // channels with the same name stay distinct.
    EXPECT_EQ(pressed(tree, "Mobile"),
              (Message{msg::OpenChannelFromDashboard{"/work/alpha", "c2"}}));
    // Each channel's dot: its colour, the default blue where it does not read.
    std::vector<std::string> dots;
    // The dots have no text to search for, so they are picked out by their fixed size of 8 by 8.
    // Another container of that size in the view would end up in this list. A radius of 4 is half
    // the side, which makes the square a circle.
    for (const ui::Node* n : tree.of_kind(ui::Kind::Container))
        if (n->width == ui::Length::fixed(8) && n->height == ui::Length::fixed(8))
            dots.push_back(describe(n->get<ui::ContainerProps>().style(ui::Theme::light())));
    EXPECT_EQ(dots, (Texts{"fill #61AFEF r4", "fill #2563EB r4"}));
}

TEST(DashboardView, TheHeaderShowsTheLoadOrWhenItEnded) {
    // The loading case also has a refresh time, to show that a running load takes its place. In
    // the last case 150 s have passed, which is two full minutes and reads "2 min ago".
    const struct {
        const char* name;
        bool loading;
        std::optional<Timestamp> refreshed;
        Texts header;
    } cases[] = {
        {"never_loaded", false, std::nullopt, {"All Projects", "Refresh"}},
        {"loading", true, pass_time, {"All Projects", "Loading...", "Refresh"}},
        {"refreshed",
         false,
         Timestamp{pass_time.seconds - 150, 0},
         {"All Projects", "2 min ago", "Refresh"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = dashboard_app();
        app.dashboard_loading = c.loading;
        app.dashboard_refreshed_at = c.refreshed;
        const Texts texts = shown(app);
        // Only as many texts as the case expects are compared, because the totals follow the
        // header directly.
        EXPECT_EQ(Texts(texts.begin(), texts.begin() + std::ssize(c.header)), c.header);
    }
}

TEST(DashboardView, RefreshAndCloseSendTheirMessages) {
    const Tree tree(dashboard_view(dashboard_app(), pass_time));
    EXPECT_EQ(pressed(tree, "Refresh"), Message{msg::RefreshDashboard{}});
    const auto buttons = tree.of_kind(ui::Kind::Button);
    // Counting by message finds the close button without relying on a label, and also shows that
    // no second button sends the same message.
    EXPECT_EQ(std::count_if(
                  buttons.begin(), buttons.end(),
                  [](const ui::Node* b) { return pressed(b) == Message{msg::CloseDashboard{}}; }),
              1);
}

TEST(DashboardView, WithoutKnownProjectsZerosAndAHint) {
    App app;
    // The totals stay in place at zero when there are no projects; only the project lines give way
    // to the hint.
    EXPECT_EQ(shown(app), (Texts{"All Projects", "Refresh", "0", "Projects", "0", "Channels", "0",
                                 "Outstanding", "0", "Completed", "No Projects",
                                 "Add a project to get started"}));
}

}  // namespace
}  // namespace varnolith::test
