/*
 * Turns annotation shapes, stored in image coordinates, into draw commands in canvas coordinates
 * by scaling with the session's zoom. `draw_annotations` runs the finished shapes through
 * `draw_finished` and keeps the result in the session's cache; the shape still being drawn goes
 * through `draw_in_progress` on each call and is added to a copy. The helpers append to the list
 * they are given, so the order of calls is the order of the commands.
 */
#include "views/capture/annotation_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <variant>

namespace varnolith {
namespace {

namespace draw = ui::draw;

constexpr ui::Color veil{0.5f, 0.5f, 0.5f, 1};

ui::Point at(ImagePoint p, float zoom) { return {p.x * zoom, p.y * zoom}; }

// The corners may come in either order, as when a rectangle is dragged up or left: (30, 10) and
// (10, 40) at zoom 2 give x 20, y 20, width 40 and height 60.
ui::Rect spanned(ImagePoint a, ImagePoint b, float zoom) {
    return {std::min(a.x, b.x) * zoom, std::min(a.y, b.y) * zoom, std::abs(b.x - a.x) * zoom,
            std::abs(b.y - a.y) * zoom};
}

// `width` is in image units here and in `stroke`; `outline` and `circle` expect it already
// multiplied by the zoom.
void arrow(std::vector<draw::Command>& frame, ui::Color c, ImagePoint tail, ImagePoint tip,
           float width, float zoom) {
    frame.push_back(draw::Line{at(tail, zoom), at(tip, zoom), c, width * zoom});
    draw_arrowhead(frame, c, at(tail, zoom), at(tip, zoom), width * zoom);
}

void outline(std::vector<draw::Command>& frame, ui::Rect rect, ui::Color c, float width,
             bool filled) {
    if (filled)
        frame.push_back(draw::FillRect{rect, c});
    else
        // A closed path along the edges: the stroke straddles them and the corners are mitred.
        frame.push_back(draw::Polyline{{{rect.x, rect.y},
                                        {rect.x + rect.width, rect.y},
                                        {rect.x + rect.width, rect.y + rect.height},
                                        {rect.x, rect.y + rect.height}},
                                       c,
                                       width,
                                       true});
}

void circle(std::vector<draw::Command>& frame, ui::Point centre, float radius, ui::Color c,
            float width, bool filled) {
    if (filled)
        frame.push_back(draw::Circle{centre, radius, c});
    else
        frame.push_back(draw::Circle{centre, radius, ui::Color::transparent(), c, width});
}

void stroke(std::vector<draw::Command>& frame, const std::vector<ImagePoint>& points, ui::Color c,
            float width, float zoom) {
    // One point makes no segment, so nothing is drawn before the second.
    if (points.size() < 2) return;
    draw::Polyline line{{}, c, width * zoom};
    line.points.reserve(points.size());
    for (ImagePoint p : points) line.points.push_back(at(p, zoom));
    frame.push_back(std::move(line));
}

void draw_finished(std::vector<draw::Command>& frame, const AnnotationShape& shape, float z) {
    // The last branch takes whatever type the tests above it leave over, so a new shape needs its
    // own branch before that one.
    std::visit(
        [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, shape::Arrow>) {
                arrow(frame, annotation_colour(s.colour), s.start, s.end, s.width, z);
            } else if constexpr (std::is_same_v<S, shape::Rectangle>) {
                outline(frame, spanned(s.min, s.max, z), annotation_colour(s.colour), s.width * z,
                        s.filled);
            } else if constexpr (std::is_same_v<S, shape::Ellipse>) {
                // The larger radius serves both axes: radii of 30 and 20 draw a circle of radius
                // 30.
                circle(frame, at(s.centre, z), std::max(s.radius_x, s.radius_y) * z,
                       annotation_colour(s.colour), s.width * z, s.filled);
            } else if constexpr (std::is_same_v<S, shape::Freehand>) {
                stroke(frame, s.points, annotation_colour(s.colour), s.width, z);
            } else if constexpr (std::is_same_v<S, shape::Blur>) {
                // A grey sheet over the area. The strength goes in unchanged as its opacity, so 1
                // hides what lies under it.
                frame.push_back(
                    draw::FillRect{spanned(s.min, s.max, z), veil.with_alpha(s.strength)});
            } else {
                // A label's origin is its baseline: one text size below the top-left corner.
                frame.push_back(draw::Label{{s.position.x * z, (s.position.y + s.size) * z},
                                            s.text,
                                            s.size * z,
                                            annotation_colour(s.colour)});
            }
        },
        shape);
}

void draw_in_progress(std::vector<draw::Command>& frame, const ShapeInProgress& shape, ui::Color c,
                      float width, float z) {
    std::visit(
        [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, in_progress::Arrow>) {
                arrow(frame, c, s.start, s.current, width, z);
            } else if constexpr (std::is_same_v<S, in_progress::Rectangle>) {
                outline(frame, spanned(s.start, s.current, z), c, width * z, false);
            } else if constexpr (std::is_same_v<S, in_progress::Ellipse>) {
                const ImagePoint centre{(s.start.x + s.current.x) / 2,
                                        (s.start.y + s.current.y) / 2};
                // Half the longer side of the dragged box: from (10, 10) to (50, 30) the centre is
                // (30, 20) and the radius 40 / 2 = 20, so the circle reaches beyond the box above
                // and below.
                const float radius =
                    std::max(std::abs(s.current.x - s.start.x), std::abs(s.current.y - s.start.y)) /
                    2;
                circle(frame, at(centre, z), radius * z, c, width * z, false);
            } else if constexpr (std::is_same_v<S, in_progress::Freehand>) {
                stroke(frame, s.points, c, width, z);
            } else if constexpr (std::is_same_v<S, in_progress::Blur>) {
                frame.push_back(
                    draw::FillRect{spanned(s.start, s.current, z), veil.with_alpha(0.5f)});
            } else {
                // A vertical line down from the position, 20 long and 2 wide at zoom 1; the stroke
                // width has no part in it.
                frame.push_back(draw::Line{at(s.position, z),
                                           at({s.position.x, s.position.y + 20}, z), c, 2 * z});
            }
        },
        shape);
}

}  // namespace

ui::Color annotation_colour(std::uint8_t index) {
    // An index past 5 gives the colour at 5, so the table must have at least six entries.
    const AnnotationColour& c = ANNOTATION_COLOURS[std::min<std::size_t>(index, 5)];
    return {c.red, c.green, c.blue, 1};
}

// Adds an open head of two wings that meet at the tip. From (0, 0) to (100, 0) with width 3 the
// wings are 12 long and end near (89.6, 6) and (89.6, -6).
void draw_arrowhead(std::vector<draw::Command>& frame, ui::Color colour, ui::Point tail,
                    ui::Point tip, float width) {
    const float length = 4 * width;
    // The direction from the tip back to the tail; the wings lie 30 degrees to either side of it.
    // With tail and tip equal `atan2` gives 0, and the head points right.
    const float back = std::atan2(tip.y - tail.y, tip.x - tail.x) + std::numbers::pi_v<float>;
    const float spread = std::numbers::pi_v<float> / 6;
    const auto wing = [&](float angle) {
        return ui::Point{tip.x + length * std::cos(angle), tip.y + length * std::sin(angle)};
    };
    frame.push_back(
        draw::Polyline{{wing(back - spread), tip, wing(back + spread)}, colour, width, false});
}

std::vector<draw::Command> draw_annotations(const CaptureSession& session, ui::Size canvas) {
    if (canvas.width < 1 || canvas.height < 1) return {};
    // Reached through a pointer, so it can be filled although the session is const. The pointer
    // must not be null.
    AnnotationLayerCache& cache = *session.canvas_cache;
    // Only the canvas size is compared. A change to the shapes or the zoom at the same size shows
    // once `commands` has been emptied.
    if (!cache.commands || cache.width != canvas.width || cache.height != canvas.height) {
        std::vector<draw::Command> layer;
        for (const AnnotationShape& shape : session.shapes)
            draw_finished(layer, shape, session.zoom);
        cache = {canvas.width, canvas.height, std::move(layer)};
    }
    // A copy, so that the unfinished shape does not end up in the cached layer.
    std::vector<draw::Command> frame = *cache.commands;
    if (session.shape_in_progress)
        draw_in_progress(frame, *session.shape_in_progress, annotation_colour(session.colour_index),
                         session.stroke_width, session.zoom);
    return frame;
}

}  // namespace varnolith
