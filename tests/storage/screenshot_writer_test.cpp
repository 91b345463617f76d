/*
 * Checks the PNG that save_annotated_screenshot writes, pixel by pixel. A test builds an input
 * Picture, hands it to the writer with a list of shapes, reads the file back and compares it with
 * an expected picture or with geometry worked out in the test. The Writer fixture does that round
 * trip in save and supplies the folders; changed then finds the touched pixels. The time is fixed,
 * so file names can be predicted. The font tests need DejaVu Sans at its usual Debian path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "file_helpers.hpp"
#include "png_read.hpp"
#include "storage/annotation_font.hpp"
#include "storage/screenshot_writer.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

const Timestamp saved_at{1'700'000'000, 0};  // 2023-11-14 22:13:20 UTC
// Built from saved_at in UTC, so the time zone of the machine does not matter.
const char* const capture_name = "capture-20231114-221320.png";
constexpr std::uint8_t red = 0;         // 234, 61, 61
constexpr std::uint8_t near_black = 4;  // 25, 25, 25

struct Picture {
    std::uint32_t width, height;
    std::vector<std::uint8_t> rgba;

    // Fills all four bytes of each pixel with the grey and then sets every fourth byte, the alpha,
    // back to opaque.
    Picture(std::uint32_t w, std::uint32_t h, std::uint8_t grey)
        : width(w), height(h), rgba(std::size_t{w} * h * 4, grey) {
        for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    }
    // Does not check bounds, so x and y must lie in the picture. With width 5 the point (1, 2)
    // starts at byte (2 * 5 + 1) * 4 = 44.
    std::uint8_t* at(std::int64_t x, std::int64_t y) { return rgba.data() + (y * width + x) * 4; }
    void set(std::int64_t x, std::int64_t y, std::array<std::uint8_t, 4> c) {
        std::copy(c.begin(), c.end(), at(x, y));
    }
};

// Saves through the writer and reads the file back; the test fails when either step does.
struct Writer : ::testing::Test {
    // The order of these three members matters: each path is built from the member before it.
    TempDir dir;
    std::filesystem::path hidden = dir / "p" / ".varnolith";
    std::filesystem::path folder = hidden / "attachments" / "BUG-3";

    // Gives an empty 0 by 0 picture when the save or the read fails, so a caller that goes on to
    // index pixels must know its size is right. The error text is streamed only on failure, so
    // error() is not touched after a successful save.
    Picture save(const Picture& in, std::vector<AnnotationShape> shapes,
                 const AnnotationFont* font = nullptr) {
        auto saved = save_annotated_screenshot(hidden, "BUG-3", in.width, in.height, in.rgba,
                                               shapes, saved_at, font);
        EXPECT_TRUE(saved.has_value()) << saved.error().display();
        Picture out(0, 0, 0);
        if (!saved) return out;
        const auto png = read_png(folder / saved->filename);
        EXPECT_TRUE(png.has_value());
        // Clears the name for the next call: all saves use the same second, and a file left behind
        // would push the next one to a numbered name.
        std::filesystem::remove(folder / saved->filename);
        if (!png) return out;
        out.width = png->width;
        out.height = png->height;
        out.rgba = png->rgba;
        return out;
    }

    // The points of `out` that differ from the plain picture.
    static std::vector<std::pair<int, int>> changed(Picture& out, std::uint8_t grey) {
        // Looks at the first colour byte and the alpha only. That is enough here because both
        // colours drawn differ from the white background in their red value.
        std::vector<std::pair<int, int>> points;
        for (std::uint32_t y = 0; y < out.height; ++y)
            for (std::uint32_t x = 0; x < out.width; ++x)
                if (out.at(x, y)[0] != grey || out.at(x, y)[3] != 255) points.emplace_back(x, y);
        return points;
    }
};

const std::array<std::uint8_t, 4> red_pixel = {234, 61, 61, 255};

TEST_F(Writer, WithoutShapesThePngHoldsTheCapturedPixelsAndTheRecordNamesIt) {
    Picture in(5, 4, 90);
    // A nearly transparent pixel: its four bytes must come back as they are, neither made opaque
    // nor scaled by the alpha.
    in.set(1, 2, {1, 2, 3, 4});
    auto saved = save_annotated_screenshot(hidden, "BUG-3", 5, 4, in.rgba, {}, saved_at, nullptr);
    ASSERT_TRUE(saved.has_value()) << saved.error().display();
    EXPECT_EQ(saved->filename, capture_name);
    EXPECT_EQ(saved->description, "Screen capture");
    EXPECT_EQ(saved->original_path, std::nullopt);
    EXPECT_EQ(saved->added_at, saved_at);
    const auto png = read_png(folder / capture_name);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->rgba, in.rgba);

    // The same second again: a second file, the first untouched.
    auto again = save_annotated_screenshot(hidden, "BUG-3", 5, 4, Picture(5, 4, 7).rgba, {},
                                           saved_at, nullptr);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->filename, "capture-20231114-221320-2.png");
    EXPECT_EQ(read_png(folder / capture_name)->rgba, in.rgba);
}

TEST_F(Writer, ARectangleOfWidth3IsThreeNestedOutlinesGrowingInwards) {
    Picture expected(64, 40, 255);
    // The far corner is exclusive: a rectangle from (10, 10) to (50, 30) covers columns 10 to 49
    // and rows 10 to 29. Outline i is inset by i on each side, so the last one runs from 12 to 47
    // and from 12 to 27.
    for (int i = 0; i < 3; ++i)
        for (int y = 10 + i; y <= 29 - i; ++y)
            for (int x = 10 + i; x <= 49 - i; ++x)
                if (x == 10 + i || x == 49 - i || y == 10 + i || y == 29 - i)
                    expected.set(x, y, red_pixel);

    Picture out = save(Picture(64, 40, 255), {shape::Rectangle{{10, 10}, {50, 30}, 3, red, false}});
    EXPECT_EQ(out.rgba, expected.rgba);
}

TEST_F(Writer, AnEllipseIsSavedAsATrueEllipseWithThreeOutlines) {
    Picture out = save(Picture(130, 60, 255), {shape::Ellipse{{60, 30}, 50, 20, 3, red, false}});
    const auto points = changed(out, 255);
    ASSERT_FALSE(points.empty());
    for (auto [x, y] : points) {
        // Inside the bounding box of the radii 50 and 20: no circle of radius 50.
        EXPECT_LE(std::abs(x - 60), 50);
        EXPECT_LE(std::abs(y - 30), 20);
        // On one of the outlines with radii (50 - i, 20 - i).
        bool on_outline = false;
        for (int i = 0; i < 3; ++i) {
            const double rx = 50 - i, ry = 20 - i;
            // The distance from the centre measured in radii, so 1.0 is exactly on the outline.
            // One pixel up or down changes it by 1 / ry, which is 0.05 for the outer outline; the
            // 0.02 on top allows for rounding.
            const double r = std::hypot((x - 60) / rx, (y - 30) / ry);
            on_outline |= std::abs(r - 1.0) < 1.0 / ry + 0.02;
        }
        EXPECT_TRUE(on_outline) << x << "," << y;
        EXPECT_EQ(std::vector<std::uint8_t>(out.at(x, y), out.at(x, y) + 4),
                  std::vector<std::uint8_t>(red_pixel.begin(), red_pixel.end()));
    }
    // The outermost points of each outline must be drawn, so a broken or missing outline cannot
    // pass. On the right these are columns 110, 109 and 108, which leaves 107 white.
    for (int i = 0; i < 3; ++i) {
        for (auto [x, y] : {std::pair{110 - i, 30}, std::pair{10 + i, 30}, std::pair{60, 10 + i},
                            std::pair{60, 50 - i}})
            EXPECT_EQ(out.at(x, y)[1], 61) << "extreme " << x << "," << y;
    }
    EXPECT_EQ(out.at(60, 30)[1], 255);
    EXPECT_EQ(out.at(107, 30)[1], 255);  // three outlines, not four
}

TEST_F(Writer, AnArrowHasAThreeLineShaftAndWings22AndAHalfLongAtHalfARadian) {
    Picture out = save(Picture(100, 100, 255), {shape::Arrow{{20, 50}, {80, 50}, 3, red}});
    // Width 3 gives the row of the end points and one row on either side; rows 48 and 52 stay
    // white at the tail, where no wing reaches.
    for (int y : {49, 50, 51})
        for (int x = 20; x <= 80; ++x) EXPECT_EQ(out.at(x, y)[1], 61) << x << "," << y;
    EXPECT_EQ(out.at(20, 48)[1], 255);
    EXPECT_EQ(out.at(20, 52)[1], 255);

    // The wings start at the tip (80, 50) and point back towards the tail, hence the angle pi. At
    // half a radian to either side they end near (60.3, 60.8) and (60.3, 39.2), which truncates to
    // the pixels (60, 60) and (60, 39).
    const double angle = std::numbers::pi, length = 22.5;
    // Holds the smallest row number, so the top of the picture and not the bottom: it ends as 39.
    // The shaft lies on row 50, so 100 - lowest = 61 mirrors it for the other wing, and each bound
    // leaves one pixel for rounding.
    int lowest = 100;
    for (double side : {-0.5, 0.5}) {
        const double wx = 80 + length * std::cos(angle + side),
                     wy = 50 + length * std::sin(angle + side);
        EXPECT_EQ(out.at(static_cast<int>(wx), static_cast<int>(wy))[1], 61) << "wing end";
        lowest = std::min(lowest, static_cast<int>(wy));
    }
    // Off the shaft only the wings: they end 22.5 out (not 12, the preview's) and go no further.
    for (auto [x, y] : changed(out, 255)) {
        if (y >= 49 && y <= 51) continue;
        EXPECT_GE(x, 59) << y;
        EXPECT_GE(y, lowest - 1);
        EXPECT_LE(y, 100 - lowest + 1);
    }
}

TEST_F(Writer, ABlurIsClippedToThePictureAndNotRenormalised) {
    // sigma 8, 33 taps: a plain area keeps the kernel's sum of each value, per pass, truncated.
    double sum = 0;
    // 128 is twice sigma squared, and the taps run two sigmas to each side. The weights cut off
    // beyond that are not made up for, so the sum stays below 1 and a blurred area gets darker.
    for (int k = -16; k <= 16; ++k)
        sum += std::exp(-k * k / 128.0) / (8.0 * std::sqrt(2.0 * std::numbers::pi));
    // The cast drops the fraction after each pass, as the writer must do too. From 200 the first
    // pass gives 192 and the second 184; a second blur goes on to 176 and 169.
    const auto pass = [&](int v) { return static_cast<int>(v * sum); };

    const struct {
        const char* name;
        std::vector<AnnotationShape> shapes;
        int inside;  // the grey inside [0, 20) x [0, 20) afterwards
    } cases[] = {
        {"partly_outside", {shape::Blur{{-10, -10}, {20, 20}, 0.8f}}, pass(pass(200))},
        {"reversed_corners", {shape::Blur{{20, 20}, {-10, -10}, 0.8f}}, pass(pass(200))},
        {"twice_over",
         {shape::Blur{{0, 0}, {20, 20}, 0.8f}, shape::Blur{{0, 0}, {20, 20}, 0.8f}},
         pass(pass(pass(pass(200))))},
        {"wholly_outside", {shape::Blur{{50, 50}, {60, 60}, 0.8f}}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture out = save(Picture(40, 40, 200), c.shapes);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const bool in_region = x < 20 && y < 20;
                // The whole region has one value, up to the picture's edge. Samples beyond the
                // edge therefore cannot count as black, or the corner at (0, 0) would come out
                // darker.
                ASSERT_EQ(out.at(x, y)[0], in_region ? c.inside : 200) << x << "," << y;
            }
    }
    // Ties the computed expectation to a fixed number, so a slip in the formula above cannot agree
    // with the same slip in the writer.
    EXPECT_EQ(pass(pass(200)), 184);  // the taps sum to about 0.961
}

TEST_F(Writer, TwoOverlappingBlursBlurTheirOverlapTwice) {
    // A sharp edge between two greys: the overlap of two blurs is softer than either alone.
    Picture in(60, 20, 0);
    // The left half is black and the right half light, with the edge between columns 29 and 30.
    for (int y = 0; y < 20; ++y)
        for (int x = 30; x < 60; ++x) in.set(x, y, {250, 250, 250, 255});
    // The regions cover columns 10 to 39 and 25 to 54, so they overlap in 25 to 39. Shapes are
    // applied in list order, each on the result of the one before.
    const shape::Blur left{{10, 0}, {40, 20}, 0.8f}, right{{25, 0}, {55, 20}, 0.8f};
    Picture once = save(in, {left});
    Picture twice = save(in, {left, right});
    Picture right_only = save(in, {right});
    // Column 29 lies in both regions: after the second blur it is lighter than after either one.
    EXPECT_GT(twice.at(29, 10)[0], once.at(29, 10)[0]);
    EXPECT_GT(twice.at(29, 10)[0], right_only.at(29, 10)[0]);
    // Column 15 lies in the left region only: the second blur leaves it as the first made it.
    EXPECT_EQ(twice.at(15, 10)[0], once.at(15, 10)[0]);
}

TEST_F(Writer, WithoutAFontEachCharacterIsABlock7By14Every9Pixels) {
    Picture expected(40, 30, 255);
    // The text is four bytes but three characters, and the space gets a block like the others. The
    // position 5.7 is cut to 5 and not rounded, so the blocks start at columns 5, 14 and 23 and
    // fill rows 5 to 18.
    for (int block = 0; block < 3; ++block)
        for (int y = 5; y < 19; ++y)
            for (int x = 5 + 9 * block; x < 12 + 9 * block; ++x) expected.set(x, y, red_pixel);
    const auto no_font = AnnotationFont::load_first({});
    ASSERT_EQ(no_font, nullptr);
    Picture out = save(Picture(40, 30, 255), {shape::Text{"a\xC3\xA9 ", {5.7f, 5.2f}, 16, red}},
                       no_font.get());
    EXPECT_EQ(out.rgba, expected.rgba);
}

TEST(AnnotationFont, TheFirstFontThatLoadsIsTakenAndItsLineSpansTheSize) {
    // The first file does not exist and the second is not a font, so both must be passed over
    // without an error.
    const std::filesystem::path files[] = {"/nonexistent/font.ttf", "/etc/hostname",
                                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    const auto font = AnnotationFont::load_first(files);
    ASSERT_NE(font, nullptr);
    for (float size : {16.0f, 40.0f}) {
        const auto m = font->metrics(size);
        // The size is the height from ascent to descent, not the em. The descent lies below the
        // baseline and is negative, so subtracting it adds its length.
        EXPECT_NEAR(m.ascent - m.descent, size, 1.0f / 64) << size;
        EXPECT_GT(m.ascent, 0);
        EXPECT_LT(m.descent, 0);
    }
    EXPECT_NE(annotation_font(), nullptr);  // fonts-dejavu-core is installed
}

TEST_F(Writer, DejaVuTextAtSize16StandsOnTheAscentAndIsBlendedByCoverage) {
    const std::filesystem::path dejavu[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    const auto font = AnnotationFont::load_first(dejavu);
    ASSERT_NE(font, nullptr);
    Picture out =
        save(Picture(60, 50, 255), {shape::Text{"H", {10.4f, 20.9f}, 16, near_black}}, font.get());
    const auto points = changed(out, 255);
    ASSERT_FALSE(points.empty());
    // Each bound starts at the opposite end of its range, so the first changed pixel replaces it.
    int top = 50, bottom = 0, left = 60, darkest = 255;
    for (auto [x, y] : points) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        const std::uint8_t* p = out.at(x, y);
        // The text colour and the background are both grey, so a blend by coverage keeps the three
        // channels equal and the alpha full.
        EXPECT_EQ(p[0], p[1]);
        EXPECT_EQ(p[1], p[2]);
        EXPECT_EQ(p[3], 255);
        darkest = std::min<int>(darkest, p[0]);
    }
    // Ascent 12.76 and cap height 10.02 at this scale (a 16-pixel em would give 14.85 and 11.66):
    // the baseline is row 33 and the H stands on rows 23 to 32.
    EXPECT_EQ(bottom, 32);
    // With the baseline at 33 the cap height puts the top at 22.98, so row 22 may hold a faint
    // trace of the letter.
    EXPECT_GE(top, 22);
    EXPECT_LE(top, 23);
    EXPECT_GE(left, 10);
    EXPECT_LE(left, 12);
    EXPECT_LE(darkest, 60);  // stems nearly covered: close to the colour 25
}

TEST_F(Writer, AShortPixelBufferFailsAndWritesNoFile) {
    // 100 by 100 pixels need 40,000 bytes; this is exactly one pixel short.
    const std::vector<std::uint8_t> pixels(39'996);
    const auto saved =
        save_annotated_screenshot(hidden, "BUG-3", 100, 100, pixels, {}, saved_at, nullptr);
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().kind, StorageError::Kind::InvalidStructure);
    EXPECT_EQ(saved.error().display(), "invalid project structure: Invalid image data dimensions");
    EXPECT_FALSE(std::filesystem::exists(folder / capture_name));

    // The byte count for these sides is about 2 to the power of 66 and does not fit in 64 bits. It
    // has to end in the same error and not in a wrapped size.
    const auto overflow = save_annotated_screenshot(hidden, "BUG-3", 0xFFFF'FFFF, 0xFFFF'FFFF,
                                                    pixels, {}, saved_at, nullptr);
    ASSERT_FALSE(overflow.has_value());
    EXPECT_EQ(overflow.error().text, "Invalid image data dimensions");

    // One pixel needs 4 bytes, so the buffer is long enough here and the error must come from the
    // id, which would lead out of the attachments folder.
    const auto bad_id =
        save_annotated_screenshot(hidden, "../x", 1, 1, pixels, {}, saved_at, nullptr);
    ASSERT_FALSE(bad_id.has_value());
    EXPECT_EQ(bad_id.error().text, "Item ID contains invalid path characters");
}

}  // namespace
}  // namespace varnolith::test
