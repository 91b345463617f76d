/*
 * Finds the colour a text is drawn on and adjusts the text's colour to it. The walk goes from the
 * widget up through its parents and gathers their fills, which are then blended from the bottom
 * up; the result and the ratio for the text's size decide the final colour.
 */
#include "ui/qt/legibility.hpp"

#include <QVariant>

#include <vector>

#include "ui/contrast.hpp"
#include "ui/qt/node_widget.hpp"

namespace varnolith::ui::qt {
namespace {

// The search starts at the widget itself. A button counts as disabled when it has no press
// message.
bool inside_disabled_button(const NodeWidget& from) {
    for (const QWidget* w = &from; w; w = w->parentWidget())
        if (const auto* node = dynamic_cast<const NodeWidget*>(w);
            node && node->kind() == Kind::Button &&
            !node->node().get<ButtonProps>().on_press.has_value())
            return true;
    return false;
}

}  // namespace

Color backdrop_of(const NodeWidget& from, const Theme& theme) {
    std::vector<Color> fills;  // nearest first
    for (const QWidget* w = &from; w; w = w->parentWidget()) {
        // A tip's frame floats above the window: its fill is all that lies beneath.
        if (const QObject* owner = w->property("varnolith_owner").value<QObject*>()) {
            const auto* tip = dynamic_cast<const NodeWidget*>(owner);
            if (tip && tip->kind() == Kind::Tooltip) {
                const auto& style = tip->node().get<TooltipProps>().style;
                if (style) fills.push_back(style(theme).background.value_or(Color::transparent()));
            }
            // The walk ends at any frame with an owner, though only a tip adds a fill for it.
            break;
        }
        if (const auto* node = dynamic_cast<const NodeWidget*>(w))
            if (auto fill = node->fill()) fills.push_back(*fill);
    }
    Color behind = theme.toolkit.background;
    // Farthest fill first: for a row in a panel, the panel is blended over the window's
    // background, then the row over that.
    for (auto it = fills.rbegin(); it != fills.rend(); ++it) behind = over(*it, behind);
    return behind;
}

Color readable(Color colour, const NodeWidget& from, const Theme& theme, float size, bool bold) {
    if (inside_disabled_button(from)) return colour;
    return legible(colour, backdrop_of(from, theme), legible_ratio(size, bold));
}

}  // namespace varnolith::ui::qt
