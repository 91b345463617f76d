/*
 * Checks when the getting-started checklist appears and what it draws. The first test puts the
 * same state to the checklist_shown predicate and to the full app view, so the rule and its use
 * can't drift apart; the second renders the checklist alone.
 */
#include "views/onboarding/getting_started_checklist.hpp"

#include <gtest/gtest.h>

#include "app/message/onboarding.hpp"
#include "style_text.hpp"
#include "views/shell/app_view.hpp"
#include "views/shell/view_fixtures.hpp"

namespace varnolith {
namespace {

TEST(GettingStartedChecklist, ShownWhileAStepIsOpenAndNotDismissed) {
    // One step is done and three are open, so without the flag this state would be shown; the case
    // isolates the effect of dismissing.
    auto dismissed = test::steps_done(true, false, false, false);
    dismissed.dismissed = true;
    const struct {
        const char* name;
        std::optional<GettingStartedState> state;
        bool shown;
    } cases[] = {
        {"absent", std::nullopt, false},
        {"fresh", GettingStartedState{}, true},
        {"three_done", test::steps_done(true, true, true, false), true},
        {"all_done", test::steps_done(true, true, true, true), false},
        {"dismissed", dismissed, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checklist_shown(c.state), c.shown);
        App app = test::app_with_project();
        app.getting_started = c.state;
        EXPECT_EQ(test::Tree(app_view(app, test::today, test::now)).has_text("Getting Started"),
                  c.shown);
    }
}

// Steps one and three are done, which gives "2 of 4 complete". Alternating values would expose
// marks that are shifted or attached to the wrong step.
TEST(GettingStartedChecklist, StepsInOrderWithTheirMarksAndTheCount) {
    const test::Tree tree(
        getting_started_checklist(test::steps_done(true, false, true, false), TextSize::Medium));
    EXPECT_EQ(tree.texts(),
              (std::vector<std::string>{"Getting Started", "×", "Created your project",
                                        "Create your first task", "Try the Board view",
                                        "Explore Settings", "2 of 4 complete"}));
    EXPECT_EQ(test::pressed(tree, "×"), std::optional<Message>(msg::DismissGettingStarted{}));
    const auto icons = tree.of_kind(ui::Kind::Svg);
    ASSERT_EQ(icons.size(), 4u);
    const char* colours[] = {"#61BA78", "#999999", "#61BA78", "#999999"};
    // Icons follow the order of the steps, and their colour carries the mark: #61BA78 for done,
    // #999999 for open.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& style = icons[i]->get<ui::SvgProps>().style;
        EXPECT_EQ(test::colour_text(*style(ui::Theme::light()).color), colours[i]);
    }
}

}  // namespace
}  // namespace varnolith
