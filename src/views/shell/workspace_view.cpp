/*
 * Assembles the project window from three layers: the page, the header menus and the item editor
 * panel. workspace_view builds the page from header, main area and status bar, and main_area fills
 * the middle with Settings, the split screen or the single view that main_view picks. App is
 * passed as const throughout, and the date and time come in as arguments instead of being read
 * from a clock.
 */
#include "views/shell/workspace_view.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "ui/theme/container_styles.hpp"
#include "views/agents/agent_tasks_view.hpp"
#include "views/board/board_view.hpp"
#include "views/channels/manage_channels_view.hpp"
#include "views/dashboard/dashboard_view.hpp"
#include "views/files/files_view.hpp"
#include "views/flows/flows_view.hpp"
#include "views/header/header_menus.hpp"
#include "views/header/header_view.hpp"
#include "views/header/search_filter_bar.hpp"
#include "views/item_editor/offcanvas.hpp"
#include "views/knowledge/knowledge_view.hpp"
#include "views/list/list_view.hpp"
#include "views/notes/notes_view.hpp"
#include "views/settings/settings_page.hpp"
#include "views/shell/layer_slots.hpp"
#include "views/shell/narrow_layout.hpp"
#include "views/shell/split_screen.hpp"
#include "views/shell/status_bar.hpp"
#include "views/terminals/terminals_panel.hpp"

namespace varnolith {
namespace {

ui::Element<Message> header_area(const App& app) {
    // Worked out once and given to both the header and the filter bar, so the two change to the
    // narrow layout together.
    const bool narrow = is_narrow_workspace(app.window_width, app.split_screen_enabled);
    return ui::container<Message>(
               ui::column<Message>(
                   {header_view(app, narrow), search_filter_bar(app, app.text_size, narrow)}))
        .width(ui::Fill)
        .style(ui::theme::side_panel_style);
}

ui::Element<Message> main_area(const App& app, Date today, Timestamp now) {
    // Settings comes first, so it takes the whole main area even while split screen is enabled.
    // The split flag is not touched, and the panes are back once settings_open is false.
    if (app.settings_open) return settings_page(app);
    if (app.split_screen_enabled) return split_screen(app, today, now);
    return main_view(app, app.active_view, today, now);
}

}  // namespace

// The view is a parameter and not read from app.active_view, so a caller can draw a view other
// than the active one.
ui::Element<Message> main_view(const App& app, ActiveView view, Date today, Timestamp now) {
    switch (view) {
        case ActiveView::List:
            return list_view(app, today);
        case ActiveView::Board:
            return board_view(app, today);
        case ActiveView::Flows:
            return flows_view(app);
        case ActiveView::Terminals:
            return terminals_panel(app);
        case ActiveView::AgentTasks:
            return agent_tasks_view(app);
        case ActiveView::Knowledge:
            return knowledge_view(app);
        case ActiveView::Notes:
            return notes_sidebar_view(app);
        case ActiveView::Files:
            return files_sidebar_view(app);
        case ActiveView::ManageChannels:
            return manage_channels_view(app);
        case ActiveView::Dashboard:
            return dashboard_view(app, now);
    }
    // The switch has no default; a value outside the enumerators ends up here and shows the
    // dashboard.
    return dashboard_view(app, now);
}

ui::Element<Message> workspace_view(const App& app, Date today, Timestamp now) {
    ui::Element<Message> base =
        ui::column<Message>({header_area(app), main_area(app, today, now), status_bar(app)})
            .width(ui::Fill)
            .height(ui::Fill);
    // Stays empty in split screen, when no item is being edited, and when find_work_item has no
    // result for the id. An id whose item is gone therefore gives no panel instead of a bad
    // dereference.
    std::optional<ui::Element<Message>> editor;
    // In split screen the editor is the left pane instead.
    if (!app.split_screen_enabled && app.editing_item_id)
        if (auto item = find_work_item(app, *app.editing_item_id))
            editor = offcanvas_view(app, *item, app.split_screen_enabled);
    // The same slots whether a menu or the editor is open, so the page keeps its widgets.
    std::vector<LayerSlot> layers;
    layers.push_back({"workspace", std::move(base)});
    layers.push_back({"menus", header_menus(app)});
    // The optional is pushed even when it is empty, so the list has three entries on every call.
    layers.push_back({"editor", std::move(editor)});
    return layer_stack(std::move(layers));
}

}  // namespace varnolith
