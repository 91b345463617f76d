/*
 * Checks the contrast measure against known ratios, then the correction built on it: a colour that
 * already reads is kept, and one that does not is moved until it just reaches the ratio, which
 * itself depends on text size and weight.
 */
#include "ui/contrast.hpp"

#include <gtest/gtest.h>

namespace varnolith::ui {
namespace {

TEST(Contrast, MeasuresAsTheGuidelinesDo) {
    // Luminance runs from 0 to 1 and each side gets 0.05 added: 1.05 / 0.05 = 21, the largest
    // ratio there is.
    EXPECT_NEAR(contrast(Color::black(), Color::white()), 21, 0.01);
    EXPECT_NEAR(contrast(Color::white(), Color::white()), 1, 0.001);
    EXPECT_NEAR(contrast(Color::from_hex(0x9CA3AF), Color::white()), 2.54, 0.01);
    EXPECT_NEAR(contrast(Color::from_hex(0x767676), Color::white()), 4.54, 0.01);
    // Half-transparent black over white is mid grey.
    EXPECT_NEAR(luminance(over(Color::black().with_alpha(0.5f), Color::white())), 0.214, 0.001);
}

TEST(Legible, KeepsWhatReadsAndMovesTheRestJustFarEnough) {
    const struct {
        const char* name;
        Color text, behind;
        float ratio;
        // Whether the text, once blended over what is behind it, already reaches the ratio.
        bool kept;
    } cases[] = {
        {"dark_on_white_kept", Color::from_hex(0x111827), Color::white(), 4.5f, true},
        {"faint_grey_on_white", Color::from_hex(0x9CA3AF), Color::white(), 4.5f, false},
        {"faint_grey_large_on_white", Color::from_hex(0x9CA3AF), Color::white(), 3, false},
        {"grey_on_dark_footer", Color::from_hex(0x6B7280), Color::from_hex(0x656666), 4.5f, false},
        {"white_on_amber_turns_dark", Color::white(), Color::from_hex(0xF59E0B), 4.5f, false},
        {"red_on_blue_button", Color::from_hex(0xE54D4D), Color::from_hex(0x3359DA), 4.5f, false},
        {"translucent_dark_on_white", Color::black().with_alpha(0.3f), Color::white(), 4.5f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Color out = legible(c.text, c.behind, c.ratio);
        EXPECT_GE(contrast(out, c.behind), c.ratio);
        // Compared with the blended colour, not the one passed in, since the result is opaque even
        // for translucent text.
        EXPECT_EQ(out == over(c.text, c.behind), c.kept);
        // Just far enough: not much beyond the ratio asked for, unless kept as it was.
        if (!c.kept) {
            EXPECT_LT(contrast(out, c.behind), c.ratio + 0.1f);
        }
        EXPECT_EQ(out.a, 1);
    }
}

TEST(Legible, RatioFollowsTheSize) {
    EXPECT_EQ(legible_ratio(14, false), 4.5f);
    // Bold counts as large from a smaller size: 19 needs only 3 when bold, but 4.5 when regular.
    EXPECT_EQ(legible_ratio(19, true), 3);
    EXPECT_EQ(legible_ratio(19, false), 4.5f);
    EXPECT_EQ(legible_ratio(24, false), 3);
}

}  // namespace
}  // namespace varnolith::ui
