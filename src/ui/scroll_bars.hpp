#pragma once

// Where a scrollable draws its bars and how a dragged scroller maps to an offset: plain geometry,
// shared by the renderer and its tests.

#include <optional>

#include "ui/layout/flex.hpp"
#include "ui/node.hpp"

namespace varnolith::ui {

struct ScrollBar {
    layout::Axis axis = layout::Axis::Vertical;
    Rect area{};  // the rail with its margins: presses here belong to the bar
    Rect rail{};
    Rect scroller{};   // the part that moves
    float travel = 0;  // how far the scroller can move along the rail
};

struct ScrollBars {
    std::optional<ScrollBar> vertical, horizontal;
    std::optional<ScrollBar> along(layout::Axis axis) const {
        return axis == layout::Axis::Vertical ? vertical : horizontal;
    }
};

// The bars of a viewport onto content scrolled by `offset`. An axis gets a bar when the direction
// scrolls along it, the content overflows there and the bar has a width; the vertical bar stands
// at the right edge and the horizontal one at the bottom, each stopping short of the other.
ScrollBars scroll_bars(const ScrollableProps& props, Size viewport, Size content, Point offset);

// The offset along the bar's axis that puts the scroller's leading edge at `scroller_start`
// (clamped to the rail).
float offset_at(const ScrollBar& bar, float scroller_start, float max_offset);

}  // namespace varnolith::ui
