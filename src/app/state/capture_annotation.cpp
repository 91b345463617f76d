/*
 * Turns pointer presses, moves and releases into the stored annotations of a capture session. A
 * press puts a shape into `shape_in_progress`, moves change it in place, and the release converts
 * it into a finished shape appended to `shapes`. Text takes another path: its press only marks a
 * position and opens the entry, and the shape is stored when the typed text is committed. Both
 * paths drop the cached drawing after they add a shape. The remaining functions keep zoom and
 * stroke width within their limits.
 */
#include "app/state/capture_annotation.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <variant>

namespace varnolith {
namespace {

ImagePoint component_min(ImagePoint a, ImagePoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
ImagePoint component_max(ImagePoint a, ImagePoint b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Dragged shapes begin with both ends at the press point, so a press without a move has no extent
// yet.
std::optional<ShapeInProgress> started_shape(AnnotationTool tool, ImagePoint p) {
    switch (tool) {
        case AnnotationTool::Select:
            return std::nullopt;
        case AnnotationTool::Text:
            return in_progress::TextPoint{p};
        case AnnotationTool::Arrow:
            return in_progress::Arrow{p, p};
        case AnnotationTool::Rectangle:
            return in_progress::Rectangle{p, p};
        case AnnotationTool::Ellipse:
            return in_progress::Ellipse{p, p};
        case AnnotationTool::Freehand:
            return in_progress::Freehand{{p}};
        case AnnotationTool::Blur:
            return in_progress::Blur{p, p};
    }
    // Reached only for a value outside the listed tools, which starts nothing, like Select.
    return std::nullopt;
}

// Select returns before anything is touched. Each other tool replaces whatever was in progress, so
// a second Text press moves the text point and empties the entry.
void press(CaptureSession& s, ImagePoint p) {
    if (s.tool == AnnotationTool::Select) return;
    s.shape_in_progress = started_shape(s.tool, p);
    if (s.tool != AnnotationTool::Text) return;
    s.text_entry_open = true;
    s.text_input.clear();
}

void move(CaptureSession& s, ImagePoint p) {
    if (!s.shape_in_progress) return;
    std::visit(
        [&](auto& shape) {
            using S = std::decay_t<decltype(shape)>;
            // The choice is made at compile time because `Freehand` and `TextPoint` have no
            // `current` member to assign. A text point stays where it was pressed.
            if constexpr (std::is_same_v<S, in_progress::Freehand>)
                shape.points.push_back(p);
            else if constexpr (!std::is_same_v<S, in_progress::TextPoint>)
                shape.current = p;
        },
        *s.shape_in_progress);
}

// The stored shape for a release at `p`; none for a text point, which waits for its text.
std::optional<AnnotationShape> finished(const ShapeInProgress& shape, ImagePoint p, float width,
                                        std::uint8_t colour) {
    // Dragged shapes end at the release point `p`, not at the last `current`, so a release without
    // a preceding move still gives the right extent. A freehand stroke consists of the points
    // gathered by the press and the moves.
    return std::visit(
        [&](const auto& v) -> std::optional<AnnotationShape> {
            using S = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<S, in_progress::Arrow>) {
                return shape::Arrow{v.start, p, width, colour};
            } else if constexpr (std::is_same_v<S, in_progress::Rectangle>) {
                // Sorting each axis on its own makes the drag direction irrelevant: from (50, 40)
                // to (10, 90) the corners become (10, 40) and (50, 90).
                return shape::Rectangle{component_min(v.start, p), component_max(v.start, p), width,
                                        colour, false};
            } else if constexpr (std::is_same_v<S, in_progress::Ellipse>) {
                // The drag spans the bounding box: from (10, 20) to (50, 80) the centre is (30,
                // 50) and the radii are 20 and 30.
                return shape::Ellipse{{(v.start.x + p.x) / 2, (v.start.y + p.y) / 2},
                                      std::abs(p.x - v.start.x) / 2,
                                      std::abs(p.y - v.start.y) / 2,
                                      width,
                                      colour,
                                      false};
            } else if constexpr (std::is_same_v<S, in_progress::Freehand>) {
                return shape::Freehand{v.points, width, colour};
            } else if constexpr (std::is_same_v<S, in_progress::Blur>) {
                return shape::Blur{component_min(v.start, p), component_max(v.start, p), 0.8f};
            } else {
                return std::nullopt;
            }
        },
        shape);
}

void release(CaptureSession& s, ImagePoint p) {
    // The text point must outlive the release of its own press, since `commit_text_annotation`
    // reads it later.
    if (!s.shape_in_progress ||
        std::holds_alternative<in_progress::TextPoint>(*s.shape_in_progress))
        return;
    // The exchange empties the session's slot while the old shape lives on as a temporary until
    // `finished` has returned its own copy.
    auto shape = finished(*std::exchange(s.shape_in_progress, std::nullopt), p, s.stroke_width,
                          s.colour_index);
    if (!shape) return;
    s.shapes.push_back(std::move(*shape));
    forget_drawn_shapes(s);
}

}  // namespace

void handle_annotation_input(CaptureSession& session, const CanvasInput& input) {
    switch (input.kind) {
        case CanvasInput::Kind::Pressed:
            return press(session, input.point);
        case CanvasInput::Kind::Moved:
            return move(session, input.point);
        case CanvasInput::Kind::Released:
            return release(session, input.point);
    }
}

void commit_text_annotation(CaptureSession& session) {
    // Whatever is in progress is taken out, but only a text point leads to a stored shape; `point`
    // refers into `placed`, which therefore has to stay in scope.
    const auto placed = std::exchange(session.shape_in_progress, std::nullopt);
    const auto* point = placed ? std::get_if<in_progress::TextPoint>(&*placed) : nullptr;
    // Only an empty entry counts as no text; blanks alone are stored.
    if (point && !session.text_input.empty()) {
        session.shapes.push_back(
            shape::Text{session.text_input, point->position, 16.0f, session.colour_index});
        forget_drawn_shapes(session);
    }
    session.text_entry_open = false;
    session.text_input.clear();
}

// The smaller ratio wins: 2000 by 1000 gives min(0.5, 0.7) = 0.5, while 500 by 300 stays at 1. A
// zero side is skipped to avoid dividing by it. The result is not held to the zoom control's
// range: a width of 8000 gives 0.125.
float capture_fit_zoom(std::uint32_t width, std::uint32_t height) {
    float zoom = 1.0f;
    if (width > 0) zoom = std::min(zoom, 1000.0f / float(width));
    if (height > 0) zoom = std::min(zoom, 700.0f / float(height));
    return zoom;
}

float clamp_annotation_zoom(float zoom) {
    return std::clamp(zoom, min_annotation_zoom, max_annotation_zoom);
}

std::optional<float> checked_stroke_width(float width) {
    // NaN compares false with both limits, so the clamp would let it through. Infinities need no
    // such check and end at a limit.
    if (std::isnan(width)) return std::nullopt;
    return std::clamp(width, min_stroke_width, max_stroke_width);
}

// Only the commands go; the cached size stays. The cache pointer must not be null, and copies of a
// session share one cache.
void forget_drawn_shapes(CaptureSession& session) { session.canvas_cache->commands.reset(); }

}  // namespace varnolith
