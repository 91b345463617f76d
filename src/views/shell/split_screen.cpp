/*
 * Lays out the split workspace: the item editor, a list or the chosen view on the left, and the
 * terminals on the right.
 */
#include "views/shell/split_screen.hpp"

#include <utility>

#include "views/item_editor/offcanvas.hpp"
#include "views/list/list_view.hpp"
#include "views/shell/workspace_view.hpp"
#include "views/terminals/terminals_panel.hpp"

namespace varnolith {
namespace {

ui::Element<Message> left_pane(const App& app, Date today, Timestamp now) {
    // An item being edited takes the pane ahead of the chosen view. If its id no longer finds an
    // item, control falls through to the view below.
    if (app.editing_item_id)
        if (auto item = find_work_item(app, *app.editing_item_id))
            return offcanvas_view(app, *item, app.split_screen_enabled);
    // The terminals already fill the right pane.
    if (app.split_view == ActiveView::Terminals) return list_view(app, today);
    return main_view(app, app.split_view, today, now);
}

ui::Element<Message> pane(ui::Element<Message> content) {
    // Both panes ask for the same portion, so they share equally the width the rule leaves.
    return ui::container<Message>(std::move(content)).width(ui::FillPortion(1)).height(ui::Fill);
}

}  // namespace

ui::Element<Message> split_screen(const App& app, Date today, Timestamp now) {
    return ui::row<Message>(
               {pane(left_pane(app, today, now)), ui::vertical_rule(1), pane(terminals_panel(app))})
        .width(ui::Fill)
        .height(ui::Fill);
}

}  // namespace varnolith
