/*
 * Checks the pulse curve and the icon alpha it drives, from sampled points and a sweep of the
 * phase.
 */
#include "ui/theme/pulse.hpp"

#include <gtest/gtest.h>

#include <string>

#include "style_text.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith::ui::theme {
namespace {

using test::colour_text;

TEST(PulseIntensity, RisesAndFallsTwicePerPhase) {
    const struct {
        float phase;
        // At 0.125 the value fits 0.3 + 0.7 * sin(45°) = 0.79497, so a straight ramp, giving 0.65,
        // fails.
        float expected;
    } cases[] = {{0.0f, 0.3f}, {0.25f, 1.0f}, {0.5f, 0.3f}, {0.75f, 1.0f}, {0.125f, 0.79497f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        EXPECT_NEAR(pulse_intensity(c.phase), c.expected, 1e-5f);
    }
    for (float phase = 0; phase < 1; phase += 0.05f) {
        // Only the upper bound has slack, for float rounding at the peak.
        EXPECT_GE(pulse_intensity(phase), 0.3f);
        EXPECT_LE(pulse_intensity(phase), 1.0f + 1e-6f);
    }
}

TEST(PulseGlow, IconAlphaRunsFromPointSevenNineToOne) {
    EXPECT_EQ(colour_text(*pulse_icon_style(true, 0.0f)(Theme::light()).color), "#61A6DE@0.79");
    EXPECT_EQ(colour_text(*pulse_icon_style(true, 0.25f)(Theme::dark()).color), "#61A6DE");
    // When off, the phase is ignored and the muted colour stays opaque.
    EXPECT_EQ(colour_text(*pulse_icon_style(false, 0.25f)(Theme::dark()).color), "#9CA3AF");
}

}  // namespace
}  // namespace varnolith::ui::theme
