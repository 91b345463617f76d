// The on-screen preview of the annotations: geometry scaled by the zoom, the arrow heads, the
// veils of blur regions, and the cache of finished shapes.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <variant>
#include <vector>

#include "views/capture/annotation_drawing.hpp"

namespace varnolith {
namespace {

namespace draw = ui::draw;

// Finished shapes go straight into a new session, with no shape in progress, so a frame drawn from
// it holds only what these shapes produce.
CaptureSession with_shapes(std::vector<AnnotationShape> shapes, float zoom = 1.0f) {
    CaptureSession s;
    s.shapes = std::move(shapes);
    s.zoom = zoom;
    return s;
}

float length(ui::Point a, ui::Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The arrow runs from (0, 50) to (100, 50) with width 3, so each wing is 4 * 3 = 12 long at zoom
// 1. At zoom 2 the shaft is 6 wide and ends at (200, 100), and the wings are 24 long: end points,
// width and head all scale together. The shaft comes first in the frame and the head second.
TEST(DrawAnnotations, AnArrowHasAnOpenHeadFourWidthsLong) {
    for (float zoom : {1.0f, 2.0f}) {
        SCOPED_TRACE(zoom);
        const auto frame = draw_annotations(
            with_shapes({shape::Arrow{{0, 50}, {100, 50}, 3, 0}}, zoom), {400, 400});
        ASSERT_EQ(frame.size(), 2u);
        const auto& shaft = std::get<draw::Line>(frame[0]);
        EXPECT_FLOAT_EQ(shaft.width, 3 * zoom);
        EXPECT_EQ(shaft.to, (ui::Point{100 * zoom, 50 * zoom}));
        const auto& head = std::get<draw::Polyline>(frame[1]);
        ASSERT_EQ(head.points.size(), 3u);
        EXPECT_FALSE(head.closed);
        EXPECT_EQ(head.points[1], shaft.to);
        // The tip is the middle point and the wings are the first and last. Taking the absolute y
        // distance gives both wings the same positive angle, while the x difference keeps its
        // sign, so a wing ahead of the tip would fail the check for 30 degrees.
        for (ui::Point wing : {head.points[0], head.points[2]}) {
            EXPECT_NEAR(length(wing, shaft.to), 12 * zoom, 1e-3);
            const float off_shaft = std::atan2(std::abs(wing.y - shaft.to.y), shaft.to.x - wing.x);
            EXPECT_NEAR(off_shaft, std::numbers::pi_v<float> / 6, 1e-4);
        }
    }
}

// With equal end points there is no direction to derive the head from. Both wings must still lie
// left of x = 50, which is the head of an arrow pointing right, and reading index 1 requires that
// the shaft command is still emitted before it.
TEST(DrawAnnotations, AZeroLengthArrowPointsRight) {
    const auto frame =
        draw_annotations(with_shapes({shape::Arrow{{50, 50}, {50, 50}, 3, 0}}), {100, 100});
    const auto& head = std::get<draw::Polyline>(frame.at(1));
    EXPECT_LT(head.points[0].x, 50);
    EXPECT_LT(head.points[2].x, 50);
}

// The ellipse has radii 50 and 20 but is previewed as a circle of radius 50. The freehand stroke
// has a single point and adds no command, which is why two shapes give a frame of one.
TEST(DrawAnnotations, EllipsesShowAsCirclesAndOnePointStrokesAsNothing) {
    const auto frame = draw_annotations(with_shapes({shape::Ellipse{{100, 60}, 50, 20, 3, 1, false},
                                                     shape::Freehand{{{5, 5}}, 3, 0}}),
                                        {400, 400});
    ASSERT_EQ(frame.size(), 1u);
    const auto& circle = std::get<draw::Circle>(frame[0]);
    EXPECT_EQ(circle.center, (ui::Point{100, 60}));
    EXPECT_FLOAT_EQ(circle.radius, 50);
    EXPECT_EQ(circle.stroke, annotation_colour(1));
    EXPECT_FALSE(circle.fill.is_visible());
}

TEST(DrawAnnotations, BlurRegionsAreVeiledMoreOnceFinished) {
    CaptureSession session = with_shapes({shape::Blur{{10, 10}, {30, 20}, 0.8f}});
    // This drag runs up and to the left, from (40, 40) to (20, 30). The veil must be normalised to
    // start at x = 20 with a height of 40 - 30 = 10, never a negative size.
    session.shape_in_progress = in_progress::Blur{{40, 40}, {20, 30}};
    const auto frame = draw_annotations(session, {100, 100});
    ASSERT_EQ(frame.size(), 2u);
    const auto& finished = std::get<draw::FillRect>(frame[0]);
    const auto& dragged = std::get<draw::FillRect>(frame[1]);
    EXPECT_FLOAT_EQ(finished.color.a, 0.8f);
    EXPECT_FLOAT_EQ(dragged.color.a, 0.5f);
    EXPECT_EQ(dragged.rect.x, 20);
    EXPECT_EQ(dragged.rect.height, 10);
}

TEST(DrawAnnotations, APlacedTextShowsACaretInTheCurrentColour) {
    CaptureSession session;
    session.colour_index = 3;
    session.shape_in_progress = in_progress::TextPoint{{10, 10}};
    const auto frame = draw_annotations(session, {100, 100});
    ASSERT_EQ(frame.size(), 1u);
    const auto& caret = std::get<draw::Line>(frame[0]);
    EXPECT_EQ(caret.from, (ui::Point{10, 10}));
    EXPECT_EQ(caret.to, (ui::Point{10, 30}));
    EXPECT_FLOAT_EQ(caret.width, 2);
    EXPECT_EQ(caret.color, annotation_colour(3));
}

TEST(DrawAnnotations, FinishedShapesAreDrawnAgainOnlyForANewSize) {
    CaptureSession session = with_shapes({shape::Rectangle{{0, 0}, {10, 10}, 3, 0, false}});
    draw_annotations(session, {100, 100});
    // Drawing fills the cache held by the session. The assertion has to come first because the
    // next step dereferences the stored commands.
    ASSERT_TRUE(session.canvas_cache->commands);
    // A stale layer is reused as long as the size holds: a cursor move draws only the stroke.
    session.canvas_cache->commands->clear();
    session.shape_in_progress = in_progress::Freehand{{{1, 1}, {2, 2}}};
    EXPECT_EQ(draw_annotations(session, {100, 100}).size(), 1u);
    // Zoom and canvas size change together, as they do when the picture is zoomed. The emptied
    // layer is then rebuilt, so the frame holds the rectangle and the stroke, and the corner at
    // (10, 0) moves to (20, 0).
    session.zoom = 2;
    const auto rebuilt = draw_annotations(session, {200, 200});
    ASSERT_EQ(rebuilt.size(), 2u);
    const auto& outline = std::get<draw::Polyline>(rebuilt[0]);
    EXPECT_EQ(outline.points.at(1), (ui::Point{20, 0}));
}

TEST(DrawAnnotations, RectangleOutlinesAreClosedPathsAlongTheEdges) {
    // The stroke straddles the edges, so the path runs through the corners themselves.
    CaptureSession session = with_shapes({shape::Rectangle{{40, 30}, {10, 10}, 3, 2, false}});
    session.shape_in_progress = in_progress::Rectangle{{40, 30}, {10, 10}};
    const auto frame = draw_annotations(session, {100, 100});
    ASSERT_EQ(frame.size(), 2u);
    for (const draw::Command& command : frame) {
        const auto& outline = std::get<draw::Polyline>(command);
        EXPECT_TRUE(outline.closed);
        EXPECT_EQ(outline.points, (std::vector<ui::Point>{{10, 10}, {40, 10}, {40, 30}, {10, 30}}));
        EXPECT_FLOAT_EQ(outline.width, 3);
    }
}

}  // namespace
}  // namespace varnolith
