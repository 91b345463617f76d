/*
 * Forwards each slot to the view that fills it, so the layout code depends on the slot names and
 * not on the headers of the separate screens. The slots keep no state: they pass the app on,
 * together with the few extra values a view needs, such as the narrow flag, the date or the text
 * size.
 */
#include "app/view/view_slots.hpp"

#include "views/agents/agent_tasks_view.hpp"
#include "views/assignee_dialogs.hpp"
#include "views/board/board_view.hpp"
#include "views/dashboard/dashboard_view.hpp"
#include "views/files_view.hpp"
#include "views/flows/flows_view.hpp"
#include "views/global_settings_view.hpp"
#include "views/header_menus.hpp"
#include "views/header_view.hpp"
#include "views/item_modal.hpp"
#include "views/knowledge_view.hpp"
#include "views/list/list_view.hpp"
#include "views/manage_channels_view.hpp"
#include "views/notes_view.hpp"
#include "views/offcanvas.hpp"
#include "views/onboarding/wizard.hpp"
#include "views/project_settings_view.hpp"
#include "views/search_filter_bar.hpp"
#include "views/terminals/terminals_panel.hpp"

namespace varnolith::slots {

ui::Element<Message> header(const App& app, bool narrow) { return header_view(app, narrow); }
ui::Element<Message> search_filter_bar(const App& app, bool narrow) {
    // The text size is taken from the app here, so callers pass only the narrow flag.
    return varnolith::search_filter_bar(app, app.text_size, narrow);
}
std::optional<ui::Element<Message>> header_menus(const App& app) {
    // The namespace must be spelled out: the view has the same name and parameter as this slot,
    // and the qualified call leaves the slot itself out of the lookup.
    return varnolith::header_menus(app);
}

// The list and the board take the calendar date, while the dashboard takes a timestamp.
ui::Element<Message> list(const App& app, Date today) { return list_view(app, today); }
ui::Element<Message> board(const App& app, Date today) { return board_view(app, today); }
ui::Element<Message> flows(const App& app) { return flows_view(app); }
ui::Element<Message> terminals(const App& app) { return terminals_panel(app); }
ui::Element<Message> agent_tasks(const App& app) { return agent_tasks_view(app); }
ui::Element<Message> knowledge(const App& app) { return knowledge_view(app); }
ui::Element<Message> notes(const App& app) { return notes_sidebar_view(app); }
ui::Element<Message> files(const App& app) { return files_sidebar_view(app); }
ui::Element<Message> manage_channels(const App& app) { return manage_channels_view(app); }
ui::Element<Message> dashboard(const App& app, Timestamp now) { return dashboard_view(app, now); }

ui::Element<Message> project_settings(const App& app) { return project_settings_view(app); }
ui::Element<Message> global_settings(const App& app) { return global_settings_view(app); }

ui::Element<Message> offcanvas(const App& app, const WorkItem& item) {
    // The split screen flag goes along because the same editor serves as a panel over the
    // workspace and as the left pane.
    return offcanvas_view(app, item, app.split_screen_enabled);
}

ui::Element<Message> item_modal(const App& app, bool highlight_create) {
    // Qualified for the same reason as the header menus.
    return varnolith::item_modal(app, highlight_create);
}
ui::Element<Message> assignee_modal(const App& app) { return assignee_modal_view(app); }

std::optional<ui::Element<Message>> onboarding_wizard(const App& app) {
    // Guards the dereference below, so the slot can be called whether or not a wizard is open.
    if (!app.onboarding_wizard) return std::nullopt;
    return onboarding_wizard_view(*app.onboarding_wizard, app.text_size);
}

}  // namespace varnolith::slots
