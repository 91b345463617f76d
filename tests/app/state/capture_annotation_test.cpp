// Pointer input, the text entry and the zoom of the annotation editor.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "app/state/capture_annotation.hpp"

namespace varnolith {
namespace {

using Kind = CanvasInput::Kind;

struct Gesture {
    Kind kind;
    ImagePoint point;
};

// One row of the drawing table: the tool set before the first input, the gestures in the order
// they are sent, and the single shape the session must hold afterwards. The name becomes part of
// the GoogleTest test name, so it must be unique and made of letters, digits and underscores only.
struct DrawCase {
    const char* name;
    AnnotationTool tool;
    std::vector<Gesture> gestures;
    AnnotationShape stored;
};

// Each row runs in a new session, so the trailing 3 and 0 are the stroke width and colour index it
// starts with. Boxes are stored with the smaller corner first: a drag from (50, 40) to (10, 20)
// gives {10, 20}, {50, 40}. An ellipse is stored as centre and radii: (100, 60) to (200, 20) has
// its middle at (150, 40) and half extents of 50 and 20. Freehand keeps repeated points, so the
// two moves at (2, 2) both appear.
const DrawCase draw_cases[] = {
    {"arrow_without_movement_has_equal_ends",
     AnnotationTool::Arrow,
     {{Kind::Pressed, {5, 5}}, {Kind::Released, {5, 5}}},
     shape::Arrow{{5, 5}, {5, 5}, 3, 0}},
    {"arrow_ends_at_the_release_not_the_last_move",
     AnnotationTool::Arrow,
     {{Kind::Pressed, {0, 0}}, {Kind::Moved, {4, 4}}, {Kind::Released, {10, 2}}},
     shape::Arrow{{0, 0}, {10, 2}, 3, 0}},
    {"rectangle_dragged_up_and_left",
     AnnotationTool::Rectangle,
     {{Kind::Pressed, {50, 40}}, {Kind::Moved, {30, 30}}, {Kind::Released, {10, 20}}},
     shape::Rectangle{{10, 20}, {50, 40}, 3, 0, false}},
    {"blur_dragged_up_and_left",
     AnnotationTool::Blur,
     {{Kind::Pressed, {50, 40}}, {Kind::Released, {10, 20}}},
     shape::Blur{{10, 20}, {50, 40}, 0.8f}},
    {"ellipse_of_a_100_by_40_drag",
     AnnotationTool::Ellipse,
     {{Kind::Pressed, {100, 60}}, {Kind::Released, {200, 20}}},
     shape::Ellipse{{150, 40}, 50, 20, 3, 0, false}},
    {"freehand_keeps_every_move_not_the_release",
     AnnotationTool::Freehand,
     {{Kind::Pressed, {1, 1}},
      {Kind::Moved, {2, 2}},
      {Kind::Moved, {2, 2}},
      {Kind::Released, {9, 9}}},
     shape::Freehand{{{1, 1}, {2, 2}, {2, 2}}, 3, 0}},
    {"freehand_of_one_point",
     AnnotationTool::Freehand,
     {{Kind::Pressed, {7, 8}}, {Kind::Released, {7, 8}}},
     shape::Freehand{{{7, 8}}, 3, 0}},
    {"a_second_press_restarts_the_shape",
     AnnotationTool::Rectangle,
     {{Kind::Pressed, {0, 0}}, {Kind::Pressed, {5, 5}}, {Kind::Released, {6, 7}}},
     shape::Rectangle{{5, 5}, {6, 7}, 3, 0, false}},
};

class AnnotationDrawing : public testing::TestWithParam<DrawCase> {};

TEST_P(AnnotationDrawing, StoresOneShapeInImagePixels) {
    CaptureSession session;
    session.tool = GetParam().tool;
    // The draw cache is filled before any input, because the last check would otherwise pass even
    // if storing a shape cleared nothing.
    session.canvas_cache->commands.emplace();
    for (const Gesture& g : GetParam().gestures)
        handle_annotation_input(session, {g.kind, g.point});
    // Comparing the whole list also catches a second shape, such as one left by the press that was
    // restarted.
    EXPECT_EQ(session.shapes, std::vector<AnnotationShape>{GetParam().stored});
    EXPECT_FALSE(session.shape_in_progress);
    EXPECT_FALSE(session.canvas_cache->commands) << "the stored shape is drawn anew";
}

// The row's name replaces the default numeric suffix, so a failing gesture sequence can be
// recognised from the test name.
INSTANTIATE_TEST_SUITE_P(CaptureAnnotation, AnnotationDrawing, testing::ValuesIn(draw_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// Colour and width are changed between press and release. The arrow is expected with width 8 and
// colour index 3, so neither value may be captured when the drag begins.
TEST(CaptureAnnotation, AShapeTakesTheColourAndWidthInEffectAtRelease) {
    CaptureSession session;
    session.tool = AnnotationTool::Arrow;
    handle_annotation_input(session, {Kind::Pressed, {0, 0}});
    session.colour_index = 3;
    session.stroke_width = 8;
    handle_annotation_input(session, {Kind::Released, {4, 0}});
    const std::vector<AnnotationShape> expected{shape::Arrow{{0, 0}, {4, 0}, 8, 3}};
    EXPECT_EQ(session.shapes, expected);
}

// The first press and release go to the tool a new session starts with, which begins no shape.
// After the switch to Rectangle, a move and a release arrive without a press of their own, and
// they must not create a shape either.
TEST(CaptureAnnotation, SelectAndStrayInputStoreNothing) {
    CaptureSession session;
    session.canvas_cache->commands.emplace();
    handle_annotation_input(session, {Kind::Pressed, {1, 1}});
    handle_annotation_input(session, {Kind::Released, {2, 2}});
    session.tool = AnnotationTool::Rectangle;
    handle_annotation_input(session, {Kind::Moved, {3, 3}});
    handle_annotation_input(session, {Kind::Released, {4, 4}});
    EXPECT_TRUE(session.shapes.empty());
    EXPECT_FALSE(session.shape_in_progress);
    EXPECT_TRUE(session.canvas_cache->commands) << "nothing changed, nothing to draw again";
}

// A text annotation takes two steps: the press places a point and opens the entry, and the commit
// combines that point with the typed text. The commit closes the entry and clears both text and
// point whether or not a shape was stored.
TEST(CaptureAnnotation, TheTextToolPlacesAPointAndTheEntryStoresTheText) {
    struct TextCase {
        const char* name;
        std::string typed;
        bool stored;
    };
    // Only an empty string counts as no text. Three spaces are stored unchanged, so the text must
    // not be trimmed on the way.
    const TextCase cases[] = {{"words", "Crash here", true},
                              {"spaces_as_typed", "   ", true},
                              {"empty_stores_nothing", "", false}};
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureSession session;
        session.tool = AnnotationTool::Text;
        session.colour_index = 2;
        handle_annotation_input(session, {Kind::Pressed, {40, 30}});
        EXPECT_TRUE(session.text_entry_open);
        const ShapeInProgress placed = in_progress::TextPoint{{40, 30}};
        EXPECT_EQ(session.shape_in_progress, placed);
        handle_annotation_input(session, {Kind::Released, {40, 30}});
        // Dragged shapes are finished by the release, but here it must leave the point in place,
        // or the commit would have no position to store.
        EXPECT_TRUE(session.shape_in_progress) << "a text point waits for its text";
        session.text_input = c.typed;
        commit_text_annotation(session);
        // The final 2 is the colour index chosen above, and the position is that of the press.
        const std::vector<AnnotationShape> expected =
            c.stored ? std::vector<AnnotationShape>{shape::Text{c.typed, {40, 30}, 16, 2}}
                     : std::vector<AnnotationShape>{};
        EXPECT_EQ(session.shapes, expected);
        EXPECT_FALSE(session.text_entry_open);
        EXPECT_TRUE(session.text_input.empty());
        EXPECT_FALSE(session.shape_in_progress);
    }
}

TEST(CaptureAnnotation, AddWithoutATextPointClosesTheEntryOnly) {
    CaptureSession session;
    session.text_entry_open = true;
    session.text_input = "left over";
    // A freehand stroke stands where the commit would look for a text point. It holds no text
    // position, so nothing is stored, yet it is discarded along with the entry.
    session.shape_in_progress = in_progress::Freehand{{{1, 1}}};
    commit_text_annotation(session);
    EXPECT_TRUE(session.shapes.empty());
    EXPECT_FALSE(session.text_entry_open);
    EXPECT_FALSE(session.shape_in_progress);
}

TEST(CaptureAnnotation, ZoomStaysWithinAQuarterAndThreeTimes) {
    // Pairs of requested and resulting zoom. Both bounds are inclusive: 0.2 is raised to 0.25, 3.5
    // is lowered to 3, and 0.25 and 1.5 pass unchanged.
    const std::pair<float, float> cases[] = {{0.1f, 0.25f}, {0.2f, 0.25f}, {0.25f, 0.25f},
                                             {1.5f, 1.5f},  {3.5f, 3.0f},  {5.0f, 3.0f}};
    for (auto [asked, kept] : cases) {
        SCOPED_TRACE(asked);
        EXPECT_FLOAT_EQ(clamp_annotation_zoom(asked), kept);
    }
}

// Zero and negative widths become 1, and infinity is limited to 64 like any other large value. NaN
// compares false with both bounds, so clamping alone would not catch it; the result is empty
// instead, which leaves the caller without a width to apply.
TEST(CaptureAnnotation, StrokeWidthStaysWithinOneTo64AndIgnoresNaN) {
    EXPECT_EQ(checked_stroke_width(0.0f), 1.0f);
    EXPECT_EQ(checked_stroke_width(-3.0f), 1.0f);
    EXPECT_EQ(checked_stroke_width(5.5f), 5.5f);
    EXPECT_EQ(checked_stroke_width(500.0f), 64.0f);
    EXPECT_EQ(checked_stroke_width(std::numeric_limits<float>::infinity()), 64.0f);
    EXPECT_FALSE(checked_stroke_width(std::nanf("")));
}

}  // namespace
}  // namespace varnolith
