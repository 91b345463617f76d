/*
 * Checks the frame of the settings page: its title, the scope tabs, the close button and which
 * body sits with them. The first test renders the whole app with settings open, the other two
 * render settings_page by itself, and a Tree over the result is searched for text sizes, colours
 * and messages. The selected scope lives in the App, so it has to be set there before rendering.
 */
#include "views/settings/settings_page.hpp"

#include <gtest/gtest.h>

#include "app/message/global_settings.hpp"
#include "style_text.hpp"
#include "views/settings/global_settings_view.hpp"
#include "views/settings/project_settings_view.hpp"
#include "views/shell/app_view.hpp"
#include "views/shell/view_fixtures.hpp"

namespace varnolith {
namespace {

TEST(SettingsPage, SizesFollowTheTextSize) {
    App app = test::app_with_project();
    app.settings_open = true;
    app.text_size = TextSize::ExtraLarge;
    const test::Tree tree(app_view(app, test::today, test::now));
    // The page title, then the status bar's button.
    EXPECT_EQ(test::sizes_of(tree, "Settings"), (std::vector<float>{26, 16}));
    EXPECT_EQ(test::sizes_of(tree, "Global"), std::vector<float>{17});
    EXPECT_EQ(test::sizes_of(tree, "Project"), std::vector<float>{17});
    EXPECT_EQ(test::sizes_of(tree, "×"), std::vector<float>{26});
}

TEST(SettingsPage, ScopeTabsChooseTheBodyAndMarkTheSelectedTab) {
    const struct {
        const char* name;
        SettingsScope scope;
        const char* selected;
        const char* other;
    } cases[] = {
        {"global", SettingsScope::Global, "Global", "Project"},
        {"project", SettingsScope::Project, "Project", "Global"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = test::app_with_project();
        app.settings_open = true;
        app.settings_scope = c.scope;
        const test::Tree tree(settings_page(app));
        // The body is looked for by rendering the scope's own view from the same App, so the test
        // need not spell out what that view contains.
        EXPECT_TRUE(test::shows(tree, c.scope == SettingsScope::Project
                                          ? project_settings_view(app)
                                          : global_settings_view(app)));
        const ui::Theme& theme = ui::Theme::light();
        // The text does not store a finished colour: its style is an optional function of the
        // theme, which has to be run with the light theme before the colour can be read.
        const auto label_colour = [&](const char* text) {
            const auto& style = tree.find_text(text)->get<ui::TextProps>().style;
            return test::colour_text(*(*style)(theme).color);
        };
        EXPECT_EQ(label_colour(c.selected), test::colour_text(theme.palette.text));
        EXPECT_EQ(label_colour(c.other), test::colour_text(theme.palette.text_muted));
    }
}

TEST(SettingsPage, ControlsSendTheirMessages) {
    App app = test::app_with_project();
    app.settings_open = true;
    const test::Tree tree(settings_page(app));
    for (auto [label, scope] : {std::pair{"Global", SettingsScope::Global},
                                std::pair{"Project", SettingsScope::Project}}) {
        SCOPED_TRACE(label);
        auto sent = test::pressed(tree, label);
        ASSERT_TRUE(sent);
        // Settles the kind of message before the next line reads through the pointer, which is
        // null for any other kind.
        ASSERT_TRUE(sent->get_if<msg::SelectSettingsScope>());
        EXPECT_EQ(sent->get_if<msg::SelectSettingsScope>()->scope, scope);
    }
    auto close = test::pressed(tree, "×");
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->get_if<msg::CloseSettings>());
}

}  // namespace
}  // namespace varnolith
