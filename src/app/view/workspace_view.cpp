/*
 * Lays out an open project as a header, a main area and a status bar, then stacks the header menus
 * and the item editor over them. The main area shows the settings, the split screen or the active
 * view, in that order of preference. The date and the timestamp are handed down from the caller,
 * so one pass uses the same values throughout.
 */
#include "app/view/workspace_view.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "app/view/layer_slots.hpp"
#include "app/view/narrow_layout.hpp"
#include "app/view/settings_page.hpp"
#include "app/view/split_screen.hpp"
#include "app/view/status_bar.hpp"
#include "app/view/view_slots.hpp"
#include "ui/theme/container_styles.hpp"

namespace varnolith {
namespace {

ui::Element<Message> header_area(const App& app) {
    // Worked out once and given to both parts, so the header and the filter bar agree on the
    // layout. Split screen counts as well as the window width.
    const bool narrow = is_narrow_workspace(app.window_width, app.split_screen_enabled);
    return ui::container<Message>(ui::column<Message>({slots::header(app, narrow),
                                                       slots::search_filter_bar(app, narrow)}))
        .width(ui::Fill)
        .style(ui::theme::side_panel_style);
}

// Open settings win even while split screen is on; the active view matters only when neither is
// set.
ui::Element<Message> main_area(const App& app, Date today, Timestamp now) {
    if (app.settings_open) return settings_page(app);
    if (app.split_screen_enabled) return split_screen(app, today, now);
    return main_view(app, app.active_view, today, now);
}

}  // namespace

// The view is a parameter instead of being read from the app, so a caller can ask for one other
// than the active view.
ui::Element<Message> main_view(const App& app, ActiveView view, Date today, Timestamp now) {
    switch (view) {
        case ActiveView::List:
            return slots::list(app, today);
        case ActiveView::Board:
            return slots::board(app, today);
        case ActiveView::Flows:
            return slots::flows(app);
        case ActiveView::Terminals:
            return slots::terminals(app);
        case ActiveView::AgentTasks:
            return slots::agent_tasks(app);
        case ActiveView::Knowledge:
            return slots::knowledge(app);
        case ActiveView::Notes:
            return slots::notes(app);
        case ActiveView::Files:
            return slots::files(app);
        case ActiveView::ManageChannels:
            return slots::manage_channels(app);
        case ActiveView::Dashboard:
            return slots::dashboard(app, now);
    }
    // A value outside the enumerators falls back to the dashboard.
    return slots::dashboard(app, now);
}

ui::Element<Message> workspace_view(const App& app, Date today, Timestamp now) {
    ui::Element<Message> base =
        ui::column<Message>({header_area(app), main_area(app, today, now), status_bar(app)})
            .width(ui::Fill)
            .height(ui::Fill);
    // Stays empty in split screen, when no item is being edited, and when the edited id no longer
    // matches an item.
    std::optional<ui::Element<Message>> editor;
    // In split screen the editor is the left pane instead.
    if (!app.split_screen_enabled && app.editing_item_id)
        if (auto item = find_work_item(app, *app.editing_item_id))
            editor = slots::offcanvas(app, *item);
    // The same slots whether a menu or the editor is open, so the page keeps its widgets.
    std::vector<LayerSlot> layers;
    layers.push_back({"workspace", std::move(base)});
    // An empty optional is pushed as it is; skipping it would change the set of slots between
    // passes.
    layers.push_back({"menus", slots::header_menus(app)});
    layers.push_back({"editor", std::move(editor)});
    return layer_stack(std::move(layers));
}

}  // namespace varnolith
