/*
 * Works out where scroll bars stand and turns a scroller's place back into an offset. Which bars
 * show is settled before either is laid out, because each is shortened by the other's thickness to
 * leave the corner free. offset_at reverses the placement done in bar, using the travel stored
 * there.
 */
#include "ui/scroll_bars.hpp"

#include <algorithm>

namespace varnolith::ui {
namespace {

// A scroller stays long enough to grab however long the content.
constexpr float min_scroller = 20;

float thickness(const Scrollbar& s) { return std::max(s.width, s.scroller_width) + 2 * s.margin; }

bool scrolls(Direction d, layout::Axis axis) {
    return d == Direction::Both ||
           (axis == layout::Axis::Vertical ? d == Direction::Vertical : d == Direction::Horizontal);
}

// Lays out one bar along its axis: `length` of rail, `across` the far edge it stands at.
ScrollBar bar(layout::Axis axis, const Scrollbar& s, float length, float across, float view,
              float content, float offset) {
    const float total = thickness(s);
    // The scroller takes the share of the rail that the view takes of the content. With view and
    // rail 200, content of 1000 gives 40; content of 10000 would give 4 and is raised to 20. A
    // rail shorter than 20 is filled whole.
    const float scroller_len = std::min(length, std::max(min_scroller, length * view / content));
    const float travel = length - scroller_len;
    const float max_offset = content - view;
    // With travel 160 and a largest offset of 800, an offset of 400 puts the scroller at 80.
    const float at = max_offset > 0 ? travel * offset / max_offset : 0;
    // Rail and scroller are centred across the bar.
    const float rail_from = across - total / 2 - s.width / 2;
    const float scroller_from = across - total / 2 - s.scroller_width / 2;
    ScrollBar b{.axis = axis, .travel = travel};
    if (axis == layout::Axis::Vertical) {
        b.area = {across - total, 0, total, length};
        b.rail = {rail_from, 0, s.width, length};
        b.scroller = {scroller_from, at, s.scroller_width, scroller_len};
    } else {
        b.area = {0, across - total, length, total};
        b.rail = {0, rail_from, length, s.width};
        b.scroller = {at, scroller_from, scroller_len, s.scroller_width};
    }
    return b;
}

}  // namespace

ScrollBars scroll_bars(const ScrollableProps& p, Size viewport, Size content, Point offset) {
    using layout::Axis;
    const auto shown = [&](Axis axis, const Scrollbar& s, float view, float full) {
        // Content that just fits shows no bar. A shown bar therefore has content above zero, which
        // bar divides by.
        return scrolls(p.direction, axis) && full > view && view > 0 && thickness(s) > 0;
    };
    const bool v = shown(Axis::Vertical, p.vertical, viewport.height, content.height);
    const bool h = shown(Axis::Horizontal, p.horizontal, viewport.width, content.width);
    ScrollBars bars;
    if (v) {
        const float length = std::max(0.0f, viewport.height - (h ? thickness(p.horizontal) : 0));
        bars.vertical = bar(Axis::Vertical, p.vertical, length, viewport.width, viewport.height,
                            content.height, offset.y);
    }
    if (h) {
        const float length = std::max(0.0f, viewport.width - (v ? thickness(p.vertical) : 0));
        bars.horizontal = bar(Axis::Horizontal, p.horizontal, length, viewport.height,
                              viewport.width, content.width, offset.x);
    }
    return bars;
}

float offset_at(const ScrollBar& bar, float scroller_start, float max_offset) {
    // A scroller that fills its rail cannot move, and dividing by its travel would fail.
    if (bar.travel <= 0) return 0;
    return std::clamp(scroller_start, 0.0f, bar.travel) / bar.travel * max_offset;
}

}  // namespace varnolith::ui
