/*
 * Builds the flows page from the app state. flows_view shows a placeholder for a project with
 * neither issues nor bugs, a notice when no item is left to show, and otherwise a header over the
 * lanes. The items are collected once, counted for the header, then moved through lane_area into
 * lane_inputs, which sorts them into lanes and bundles them with what the cards need. The app is
 * read but not changed: presses and drag releases go out as messages.
 */
#include "views/flows/flows_view.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/message/channels.hpp"
#include "app/message/item_status.hpp"
#include "app/message/view_filters.hpp"
#include "app/state/app.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "views/components/empty_state.hpp"
#include "views/components/text_sizes.hpp"
#include "views/flows/flow_layouts.hpp"
#include "views/flows/flow_selection.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// Callers pass the unscaled size; the user's text size setting is applied here.
ui::Text sized(std::string text, std::uint16_t base, TextSize size) {
    return ui::text(std::move(text)).size(text_size_scale(base, size));
}

// Serves the layout toggle and "New Flow" alike, so a change of padding or style shows on both.
E toggle_button(const char* glyph, const char* label, TextSize size, Message press) {
    return ui::button<Message>(ui::row<Message>({sized(glyph, 14, size), sized(label, 12, size)})
                                   .spacing(6)
                                   .align_y(ui::Center))
        .padding(ui::Padding(6, 12))
        .style(ui::theme::flow_card_button_style)
        .on_press(std::move(press));
}

E header(const App& app, std::size_t shown) {
    const TextSize size = app.text_size;
    // Stays a space of width 0 while there are no flows, so the row below has the same five
    // children either way.
    E flows = ui::space(ui::Fixed(0), ui::Shrink);
    if (!app.flows.empty())
        flows = sized("• " + std::to_string(app.flows.size()) + " flows", 12, size)
                    .color({0.5f, 0.6f, 0.7f, 1});
    // The button names the layout in use, not the one a press leads to: while flow_vertical is set
    // it reads "Vertical". Both forms send the same toggle message.
    E layout = app.flow_vertical
                   ? toggle_button("↕", "Vertical", size, msg::ToggleFlowOrientation{})
                   : toggle_button("↔", "Horizontal", size, msg::ToggleFlowOrientation{});
    return ui::container<Message>(
               ui::row<Message>(
                   {sized(std::to_string(shown) + " items in flow", 12, size)
                        .color({0.6f, 0.6f, 0.6f, 1}),
                    std::move(flows), ui::horizontal_space(), std::move(layout),
                    toggle_button("+", "New Flow", size, msg::OpenFlowEditor{std::nullopt})})
                   .spacing(12)
                   .padding(ui::Padding(12, 16))
                   .align_y(ui::Center))
        .width(ui::Fill)
        .style(ui::theme::outline_style);
}

// Carries the page background itself, because flows_view returns it alone, without the container
// that wraps the header and lanes.
E nothing_selected(TextSize size) {
    return ui::container<Message>(
               ui::column<Message>(
                   {sized("No items in flow", 20, size),
                    sized("Items matching your filters will appear here", 14, size)})
                   .spacing(8)
                   .align_x(ui::Center))
        .width(ui::Fill)
        .height(ui::Fill)
        .center_x()
        .center_y()
        .style(ui::theme::page_background_style);
}

// The inputs sit behind a shared pointer because the horizontal layout's callback has to keep them
// after this call has returned.
std::shared_ptr<const FlowLaneInputs> lane_inputs(const App& app, std::vector<WorkItem> items) {
    auto in = std::make_shared<FlowLaneInputs>();
    in->lanes = collect_flow_lanes(std::move(items), app.flows);
    // Without a drag, dragged_id keeps its default value.
    if (app.drag) in->cards.dragged_id = app.drag->item_id;
    in->cards.assignees = app.assignees;
    in->cards.text_size = app.text_size;
    in->drag = app.drag;
    in->collapsed = app.collapsed_flow_groups;
    in->out_of_flow_collapsed = app.out_of_flow_collapsed;
    return in;
}

E scrolled(E lanes) {
    return ui::scrollable<Message>(std::move(lanes)).width(ui::Fill).height(ui::Fill);
}

// A release that no drop target inside takes ends the drag.
E lane_area(const App& app, std::vector<WorkItem> items) {
    auto in = lane_inputs(app, std::move(items));
    // The vertical lanes need no width and are built at once. The horizontal ones depend on the
    // width available, which is known only inside the callback.
    E area = app.flow_vertical
                 ? scrolled(flow_lanes_vertical(std::move(in)))
                 : E(ui::responsive<Message>([in = std::move(in)](ui::Size available) {
                       // `in` is passed on, not moved, so the callback can run again with another
                       // width; a call copies the pointer, not the items.
                       return scrolled(flow_lanes_horizontal(in, available.width));
                   }));
    return ui::mouse_area<Message>(std::move(area)).on_release(msg::DragCancel{});
}

}  // namespace

ui::Element<Message> flows_view(const App& app) {
    // Looks at the unfiltered lists, so a project holding only epics also ends here, while one
    // with five issues that are all filtered out goes on to nothing_selected.
    if (app.issues.empty() && app.bugs.empty())
        return empty_state_view(app.text_size, app.item_terminology,
                                "Flows help you group related tasks in sequence");
    std::vector<WorkItem> items = flow_page_items(app);
    if (items.empty()) return nothing_selected(app.text_size);
    // Read before the items are moved into lane_area; after that their size says nothing.
    const std::size_t shown = items.size();
    return ui::container<Message>(
               ui::column<Message>({header(app, shown), lane_area(app, std::move(items))}))
        .width(ui::Fill)
        .height(ui::Fill)
        .style(ui::theme::page_background_style);
}

}  // namespace varnolith
