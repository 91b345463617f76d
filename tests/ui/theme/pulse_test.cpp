#include "ui/theme/pulse.hpp"

#include <gtest/gtest.h>

#include <string>

#include "style_text.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith::ui::theme {
namespace {

using test::colour_text;
using test::describe;

TEST(PulseIntensity, RisesAndFallsTwicePerPhase) {
    const struct {
        float phase;
        float expected;
    } cases[] = {{0.0f, 0.3f}, {0.25f, 1.0f}, {0.5f, 0.3f}, {0.75f, 1.0f}, {0.125f, 0.79497f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        EXPECT_NEAR(pulse_intensity(c.phase), c.expected, 1e-5f);
    }
    for (float phase = 0; phase < 1; phase += 0.05f) {
        EXPECT_GE(pulse_intensity(phase), 0.3f);
        EXPECT_LE(pulse_intensity(phase), 1.0f + 1e-6f);
    }
}

struct GlowCase {
    const char* name;
    ButtonStyleFn style;
    ThemeKind theme;
    ButtonStatus status;
    std::string expected;
};

const GlowCase glow_cases[] = {
    {"tab_pulsing_at_peak", pulsing_view_tab_style(false, true, 0.25f), ThemeKind::Light,
     ButtonStatus::Active, "text #61A6DE border #61A6DE@0.6/3 r4 shadow #61A6DE@0.4 0,0 blur 12"},
    {"tab_pulsing_hovered_keeps_fill", pulsing_view_tab_style(false, true, 0.25f),
     ThemeKind::Dark, ButtonStatus::Hovered,
     "fill #1F2937 text #61A6DE border #61A6DE@0.6/3 r4 shadow #61A6DE@0.4 0,0 blur 12"},
    {"tab_selected_and_pulsing_has_no_glow", pulsing_view_tab_style(true, true, 0.25f),
     ThemeKind::Light, ButtonStatus::Active, "fill #2563EB text #FFFFFF r4"},
    {"tab_not_pulsing", pulsing_view_tab_style(false, false, 0.25f), ThemeKind::Light,
     ButtonStatus::Active, "text #6B7280 r4"},
    {"icon_at_phase_zero", pulsing_icon_button_style(true, 0.0f), ThemeKind::Light,
     ButtonStatus::Pressed,
     "fill #3874E3 text #61A6DE@0.79 border #61A6DE@0.18/2.3 r4 shadow #61A6DE@0.12 0,0 blur 7.8"},
    {"new_item_light_phase_zero", new_item_button_style(true, 0.0f), ThemeKind::Light,
     ButtonStatus::Active,
     "fill #286CFF text #FFFFFF border #61A6DE@0.12/2.6 r6 shadow #61A6DE@0.15 0,0 blur 10.4"},
    {"new_item_light_peak", new_item_button_style(true, 0.25f), ThemeKind::Light,
     ButtonStatus::Active,
     "fill #3081FF text #FFFFFF border #61A6DE@0.4/4 r6 shadow #61A6DE@0.5 0,0 blur 16"},
    {"new_item_dark_phase_zero", new_item_button_style(true, 0.0f), ThemeKind::Dark,
     ButtonStatus::Disabled,
     "fill #408EFF text #FFFFFF border #61A6DE@0.12/2.6 r6 shadow #61A6DE@0.15 0,0 blur 10.4"},
    {"new_item_dark_peak", new_item_button_style(true, 0.25f), ThemeKind::Dark,
     ButtonStatus::Active,
     "fill #4DA9FF text #FFFFFF border #61A6DE@0.4/4 r6 shadow #61A6DE@0.5 0,0 blur 16"},
    {"new_item_eighth", new_item_button_style(true, 0.125f), ThemeKind::Light,
     ButtonStatus::Hovered,
     "fill #2461FF text #FFFFFF border #61A6DE@0.318/3.59 r6 shadow #61A6DE@0.397 0,0 blur "
     "14.36"},
    {"new_item_still", new_item_button_style(false, 0.25f), ThemeKind::Light,
     ButtonStatus::Pressed, "fill #1D4ED8 text #FFFFFF r6"},
};

class PulseGlow : public testing::TestWithParam<GlowCase> {};
TEST_P(PulseGlow, FollowsTheIntensity) {
    const GlowCase& c = GetParam();
    EXPECT_EQ(describe(c.style(Theme::of(c.theme), c.status)), c.expected);
}
INSTANTIATE_TEST_SUITE_P(Pulse, PulseGlow, testing::ValuesIn(glow_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PulseGlow, IconAlphaRunsFromPointSevenNineToOne) {
    EXPECT_EQ(colour_text(*pulse_icon_style(true, 0.0f)(Theme::light()).color), "#61A6DE@0.79");
    EXPECT_EQ(colour_text(*pulse_icon_style(true, 0.25f)(Theme::dark()).color), "#61A6DE");
    EXPECT_EQ(colour_text(*pulse_icon_style(false, 0.25f)(Theme::dark()).color), "#9CA3AF");
}

}  // namespace
}  // namespace varnolith::ui::theme
