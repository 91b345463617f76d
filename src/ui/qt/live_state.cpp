#include "ui/qt/live_state.hpp"

#include <cmath>

#include "ui/qt/scrollable_widget.hpp"
#include "ui/qt/surface.hpp"

namespace varnolith::ui::qt {
namespace {

void add_scrolls(const NodeWidget* w, std::string& out) {
    if (!w) return;
    if (const auto* s = dynamic_cast<const ScrollableWidget*>(w); s && !w->node().id.empty())
        out += "scroll \"" + std::string(w->node().id.view()) + "\" " +
               std::to_string(std::lround(s->offset().x)) + " " +
               std::to_string(std::lround(s->offset().y)) + "\n";
    for (const NodeWidget* kid : w->kids()) add_scrolls(kid, out);
}

}  // namespace

std::string describe_live_state(const Surface& surface) {
    std::string out;
    if (const std::string focused = surface.focused_id(); !focused.empty())
        out += "focus \"" + focused + "\"\n";
    add_scrolls(surface.root(), out);
    return out;
}

}  // namespace varnolith::ui::qt
