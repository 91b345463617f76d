// Card shadows: the blurred pixels stay those of the reference images (drawn by the first,
// straightforward blur), and boxes that differ only in length share one blurred image.

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

#include "ui/qt/paint.hpp"

namespace varnolith::ui::qt {
namespace {

struct ShadowCase {
    const char* name;
    int width, height;
    Radius radius;
    Shadow shadow;
};

// Shaped like the styles that carry shadows: cards, dialogs, dropdowns, a drawer, a footer with
// only its bottom corners rounded, and boxes too small for their corners.
const ShadowCase shadow_cases[] = {
    {"task_card", 220, 48, Radius::all(6), {Color::black().with_alpha(0.08f), {0, 1}, 2}},
    {"dropdown", 180, 240, Radius::all(6), {Color::black(), {0, 4}, 8}},
    {"modal_card", 500, 320, Radius::all(8), {Color::black().with_alpha(0.3f), {0, 4}, 20}},
    {"large_modal", 640, 420, Radius::all(12), {Color::black(), {0, 8}, 32}},
    {"drawer", 120, 300, Radius{}, {Color::black(), {-4, 0}, 16}},
    {"footer_corners", 300, 60, {0, 0, 8, 8}, {Color::from_hex(0x61A6DE, 0.6f), {0, 0}, 12}},
    {"glow_odd_blur", 90, 30, Radius::all(4), {Color::from_hex(0x61A6DE), {0, 0}, 7.8f}},
    {"tiny_round", 10, 6, Radius::all(11), {Color::black(), {0, 0}, 6}},
    {"thin_line", 400, 1, Radius{}, {Color::black(), {0, 2}, 5}},
};

void PrintTo(const ShadowCase& c, std::ostream* os) { *os << c.name; }

QString fixture(const ShadowCase& c) {
    return QStringLiteral(VARNOLITH_FIXTURES "/ui/shadows/%1.png").arg(c.name);
}

// The shadow of a box of the case's size on white, with room for the blur on every side.
QImage render(const ShadowCase& c) {
    const int room = 48;
    QImage image(c.width + 2 * room, c.height + 2 * room, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint_shadow(painter, QRectF(room, room, c.width, c.height), c.radius, c.shadow);
    return image;
}

class ShadowPixels : public testing::TestWithParam<ShadowCase> {};

TEST_P(ShadowPixels, EqualTheReferenceImage) {
    const ShadowCase& c = GetParam();
    const QImage expected = QImage(fixture(c)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << fixture(c).toStdString();
    const QImage actual = render(c);
    ASSERT_EQ(actual.size(), expected.size());
    if (actual == expected) return;
    for (int y = 0; y < actual.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x)
            ASSERT_EQ(a[x], e[x]) << "first difference at (" << x << ", " << y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Shadows, ShadowPixels, testing::ValuesIn(shadow_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// A window resize gives every card a new width: it must not blur every shadow anew.
TEST(ShadowSource, BoxesThatDifferInLengthShareOneBlurredImage) {
    const Shadow shadow{Color::black(), {0, 4}, 16};
    const Radius radius = Radius::all(8);
    const QSize wide = shadow_source_size({800, 300}, radius, shadow);
    EXPECT_EQ(shadow_source_size({801, 300}, radius, shadow), wide);
    EXPECT_EQ(shadow_source_size({1600, 900}, radius, shadow), wide);
    EXPECT_LT(wide.width(), 200);

    // Too short to have a middle along an axis, or of a fractional length: drawn whole there.
    EXPECT_EQ(shadow_source_size({40, 300}, radius, shadow), QSize(72, wide.height()));
    EXPECT_EQ(shadow_source_size({800.5, 300}, radius, shadow).width(), 801 + 32);
}

}  // namespace
}  // namespace varnolith::ui::qt
