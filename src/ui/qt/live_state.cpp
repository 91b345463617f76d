/*
 * Reads the live widget tree to report what the user left in it and where its nodes are drawn. The
 * text report walks the tree once. The placement first indexes the widgets by the address of their
 * node, and its three callbacks share that index, so they answer only for the very node objects
 * the widgets hold.
 */
#include "ui/qt/live_state.hpp"

#include <cmath>
#include <memory>
#include <unordered_map>

#include "ui/qt/lazy_column_widget.hpp"
#include "ui/qt/scrollable_widget.hpp"
#include "ui/qt/surface.hpp"

namespace varnolith::ui::qt {
namespace {

// Parents come before their kids, in tree order, with offsets rounded to whole pixels: 339.6 is
// written as 340.
void add_scrolls(const NodeWidget* w, std::string& out) {
    if (!w) return;
    if (const auto* s = dynamic_cast<const ScrollableWidget*>(w); s && !w->node().id.empty())
        out += "scroll \"" + std::string(w->node().id.view()) + "\" " +
               std::to_string(std::lround(s->offset().x)) + " " +
               std::to_string(std::lround(s->offset().y)) + "\n";
    for (const NodeWidget* kid : w->kids()) add_scrolls(kid, out);
}

using WidgetOf = std::unordered_map<const Node*, const NodeWidget*>;

// A node shown twice keeps its first widget.
void index_widgets(const NodeWidget* w, WidgetOf& out) {
    if (!w) return;
    // emplace() leaves an existing entry alone, which is what keeps the first widget.
    out.emplace(&w->node(), w);
    for (const NodeWidget* kid : w->kids()) index_widgets(kid, out);
}

const NodeWidget* widget_of(const WidgetOf& widgets, const Node& node) {
    const auto found = widgets.find(&node);
    return found == widgets.end() ? nullptr : found->second;
}

}  // namespace

std::string describe_live_state(const Surface& surface) {
    std::string out;
    if (const std::string focused = surface.focused_id(); !focused.empty())
        out += "focus \"" + focused + "\"\n";
    add_scrolls(surface.root(), out);
    return out;
}

Placement live_placement(const Surface& surface) {
    // Shared because the callbacks outlive this function. The index holds plain pointers, so a
    // widget deleted later would leave a dangling entry.
    auto widgets = std::make_shared<WidgetOf>();
    index_widgets(surface.root(), *widgets);
    Placement placement;
    // The geometry Qt draws with, mapped through every parent: a scrolled content widget sits at
    // minus its offset, a tooltip's tip in the overlay.
    placement.bounds = [widgets](const Node& node) -> std::optional<PixelBounds> {
        const NodeWidget* w = widget_of(*widgets, node);
        // A widget not yet snapped has no settled geometry, and one hidden by itself or by a
        // parent is not drawn.
        if (!w || !w->snapped() || !w->isVisibleTo(w->window())) return std::nullopt;
        const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
        return PixelBounds{at.x(), at.y(), w->width(), w->height()};
    };
    placement.row = [widgets](const Node& lazy, std::size_t row) -> NodePtr {
        const auto* w = dynamic_cast<const LazyColumnWidget*>(widget_of(*widgets, lazy));
        if (!w) return nullptr;
        const layout::RowRange built = w->built();
        // Kids are counted from the first built row: with rows 40 to 54 built, row 42 is kid 2,
        // and row 55 gives null.
        if (row < built.first || row >= built.last || row - built.first >= w->kids().size())
            return nullptr;
        return w->kids()[row - built.first]->node_ptr();
    };
    placement.content = [widgets](const Node& responsive) -> NodePtr {
        const NodeWidget* w = widget_of(*widgets, responsive);
        return w && !w->kids().empty() ? w->kids().front()->node_ptr() : nullptr;
    };
    return placement;
}

}  // namespace varnolith::ui::qt
