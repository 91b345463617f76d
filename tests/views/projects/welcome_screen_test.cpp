/*
 * Builds the start screen from lists of known projects and checks its texts, the message behind
 * each button and the limit of five recent entries. Projects are numbered by their place in the
 * list, so a button's label tells which index its message must carry. Two further checks cover the
 * screen's place in the application: rebuilding it from equal data must give an equal subtree, and
 * the root view must show it, at fixed text sizes, when no project is open.
 */
#include "views/projects/welcome_screen.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

#include "app/message/project_opening.hpp"
#include "ui/same_subtree.hpp"
#include "views/shell/app_view.hpp"
#include "views/shell/view_fixtures.hpp"

namespace varnolith {
namespace {

// The number in the name equals the position in the list, which the tests use to predict the index
// a button sends. A count of zero gives an empty list.
std::vector<ProjectEntry> known_projects(int count) {
    std::vector<ProjectEntry> projects;
    for (int i = 0; i < count; ++i)
        projects.push_back(
            {.path = "/p/" + std::to_string(i), .name = "Project " + std::to_string(i)});
    return projects;
}

TEST(WelcomeScreen, NoKnownProjectShowsTheHintAboveTheTwoButtons) {
    const test::Tree tree(welcome_screen({}));
    // The whole list is compared, so order matters and no other text may appear. The plus sign is
    // a text of its own, which is why the button's label begins with a space.
    EXPECT_EQ(tree.texts(),
              (std::vector<std::string>{"Welcome to Varnolith",
                                        "A native desktop app for managing development tasks",
                                        "Get started by creating or opening a project", "+",
                                        " Create New Project", "Open Existing Project"}));
    EXPECT_FALSE(tree.has_text("Recent Projects"));
    EXPECT_FALSE(tree.has_text("or"));
}

TEST(WelcomeScreen, SevenKnownProjectsListTheFirstFiveInStoredOrder) {
    const test::Tree tree(welcome_screen(known_projects(7)));
    ASSERT_TRUE(tree.has_text("Recent Projects"));
    EXPECT_TRUE(tree.has_text("or"));
    EXPECT_FALSE(tree.has_text("Get started by creating or opening a project"));
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const std::string name = "Project " + std::to_string(i);
        // With seven projects, 0 to 4 have buttons, while 5 and 6 must not appear in the tree.
        if (i >= 5) {
            EXPECT_FALSE(tree.has_text(name));
            continue;
        }
        auto sent = test::pressed(tree, name);
        ASSERT_TRUE(sent);
        const auto* open = sent->get_if<msg::OpenRecentProject>();
        ASSERT_NE(open, nullptr);
        // The message carries the position in the stored list, not a path or name, so the screen
        // must keep the stored order.
        EXPECT_EQ(open->index, std::size_t(i));
    }
    const auto texts = tree.texts();
    // The loop has already shown that both names exist, so neither search returns the end. The
    // first entry must come before the fifth.
    EXPECT_LT(std::find(texts.begin(), texts.end(), "Project 0"),
              std::find(texts.begin(), texts.end(), "Project 4"));
}

TEST(WelcomeScreen, ButtonsSendTheirMessages) {
    // No project and two projects give the two forms of the screen, and both must offer the same
    // two buttons.
    for (int known : {0, 2}) {
        SCOPED_TRACE(known);
        const test::Tree tree(welcome_screen(known_projects(known)));
        auto create = test::pressed(tree, " Create New Project");
        ASSERT_TRUE(create);
        EXPECT_TRUE(create->get_if<msg::ShowNewProjectDialog>());
        auto open = test::pressed(tree, "Open Existing Project");
        ASSERT_TRUE(open);
        EXPECT_TRUE(open->get_if<msg::OpenExistingProject>());
        // The icon is drawn from the program's own SVG text, not from a file.
        const auto svgs = tree.of_kind(ui::Kind::Svg);
        ASSERT_EQ(svgs.size(), 1u);
        EXPECT_TRUE(svgs[0]->get<ui::SvgProps>().handle.data);
        EXPECT_TRUE(svgs[0]->get<ui::SvgProps>().handle.resource.empty());
    }
}

// A recent project's button sends the project's index. Built again from the same projects the
// screen is the same subtree, so the renderer leaves it alone; a button that now sends another
// index is not.
TEST(WelcomeScreen, BuiltAgainItIsUnchangedUntilAButtonSendsAnotherIndex) {
    auto projects = known_projects(2);
    const test::Tree first(welcome_screen(projects));
    EXPECT_TRUE(ui::same_subtree(first.root(), test::Tree(welcome_screen(projects)).root()));

    // After the swap, "Project 0" stands at index 1. Its label is unchanged, but its message now
    // carries 1 instead of 0, and the comparison has to notice that. Treating the two buttons as
    // equal would leave the old index in place, and a press would open the wrong project.
    std::swap(projects[0], projects[1]);
    const test::Tree swapped(welcome_screen(projects));
    EXPECT_FALSE(ui::same_subtree(*first.button_with_text("Project 0"),
                                  *swapped.button_with_text("Project 0")));
}

TEST(WelcomeScreen, IsWhatTheRootShowsWithoutAProjectAndIgnoresTheTextSize) {
    App app;
    app.projects = known_projects(2);
    // The largest setting is chosen so that any scaling would show up in the sizes below, which
    // must stay at 28, 14 and 12.
    app.text_size = TextSize::ExtraLarge;
    const test::Tree tree(app_view(app, test::today, test::now));
    EXPECT_TRUE(tree.has_text("Recent Projects"));
    EXPECT_EQ(test::sizes_of(tree, "Welcome to Varnolith"), std::vector<float>{28});
    EXPECT_EQ(test::sizes_of(tree, "Open Existing Project"), std::vector<float>{14});
    EXPECT_EQ(test::sizes_of(tree, "or"), std::vector<float>{12});
}

}  // namespace
}  // namespace varnolith
