/*
 * Checks the status bar's buttons, key hints and icons, and when its Settings button pulses. Each
 * test draws status_bar from a fixture App and reads messages, texts or styles from the tree. The
 * pulse is tested twice per case, as a plain rule on the checklist state and as the style the
 * drawn button really has.
 */
#include "views/shell/status_bar.hpp"

#include <gtest/gtest.h>

#include "app/message/feature_request.hpp"
#include "app/message/global_settings.hpp"
#include "style_text.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "views/shell/view_fixtures.hpp"

namespace varnolith {
namespace {

TEST(StatusBar, SettingsButtonAndKeyHints) {
    App app = test::app_with_project();
    const test::Tree tree(status_bar(app));
    auto settings = test::pressed(tree, "Settings");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->get_if<msg::OpenSettings>());
    const auto request = test::pressed(tree, "Request a Feature");
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->get_if<msg::OpenFeatureRequest>());
    const auto texts = tree.texts();
    const std::vector<std::string> hints{"Ctrl+K",  "Command Palette", "Ctrl+R",
                                         "Refresh", "Ctrl+N",          "New"};
    // Guards the step back of six from the end below. The hints are compared as the tail of the
    // texts, so what stands before them in the bar is left open.
    ASSERT_GE(texts.size(), hints.size());
    EXPECT_EQ(std::vector<std::string>(texts.end() - 6, texts.end()), hints);
    for (const ui::Node* icon : tree.of_kind(ui::Kind::Svg)) {
        EXPECT_EQ(icon->width, ui::Fixed(14));
        EXPECT_TRUE(icon->get<ui::SvgProps>().handle.data);
    }
}

TEST(StatusBar, SettingsPulsesWhileOnlyTheSettingsStepIsOpen) {
    // The button pulses when project, task and board are done, settings are not visited, and the
    // checklist is not dismissed. Changing any one of the last three conditions in the table turns
    // it off.
    const struct {
        const char* name;
        std::optional<GettingStartedState> state;
        bool pulses;
    } cases[] = {
        {"no_checklist", std::nullopt, false},
        {"three_steps_done", test::steps_done(true, true, true, false), true},
        {"board_not_visited", test::steps_done(true, true, false, false), false},
        {"settings_visited", test::steps_done(true, true, true, true), false},
        {"dismissed",
         [] {
             // Built in a lambda called on the spot, because steps_done has no parameter for
             // `dismissed`.
             auto s = test::steps_done(true, true, true, false);
             s.dismissed = true;
             return s;
         }(),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(settings_button_pulses(c.state), c.pulses);

        App app = test::app_with_project();
        app.getting_started = c.state;
        // The same phase, 0.25, goes into the expected style below, so both sides are taken at one
        // point of the pulse.
        app.pulse_phase = 0.25f;
        const test::Tree tree(status_bar(app));
        // A style is a function, so both styles are called with the same theme and status and
        // their results compared as text.
        const auto& style = tree.button_with_text("Settings")->get<ui::ButtonProps>().style;
        const ui::Theme& theme = ui::Theme::dark();
        EXPECT_EQ(test::describe(style(theme, ui::ButtonStatus::Active)),
                  test::describe(ui::theme::pulsing_icon_button_style(c.pulses, 0.25f)(
                      theme, ui::ButtonStatus::Active)));
    }
}

}  // namespace
}  // namespace varnolith
