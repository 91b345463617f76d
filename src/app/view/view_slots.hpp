#pragma once

// The places where the views of other screens go. Until a view lands its slot shows one muted
// line naming it (or nothing, for layers); wiring a view in is a one-line change of its slot.

#include <optional>

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "app/state/work_item.hpp"
#include "ui/element.hpp"

namespace varnolith::slots {

// Header area.
ui::Element<Message> header(const App& app, bool narrow);
ui::Element<Message> search_filter_bar(const App& app, bool narrow);
// None while no header menu is open.
std::optional<ui::Element<Message>> header_menus(const App& app);

// Main views, one per `ActiveView`.
ui::Element<Message> list(const App& app, Date today);
ui::Element<Message> board(const App& app, Date today);
ui::Element<Message> flows(const App& app);
ui::Element<Message> terminals(const App& app);
ui::Element<Message> agent_tasks(const App& app);
ui::Element<Message> knowledge(const App& app);
ui::Element<Message> notes(const App& app);
ui::Element<Message> files(const App& app);
ui::Element<Message> manage_channels(const App& app);
ui::Element<Message> dashboard(const App& app, Timestamp now);

// Settings page bodies.
ui::Element<Message> project_settings(const App& app);
ui::Element<Message> global_settings(const App& app);

// The item editor: a panel over the workspace, or the left pane of the split screen.
ui::Element<Message> offcanvas(const App& app, const WorkItem& item);

// The two dialogs the overlay layer frames itself.
ui::Element<Message> item_modal(const App& app, bool highlight_create);
ui::Element<Message> assignee_modal(const App& app);

// Always the top layer while the wizard is open.
std::optional<ui::Element<Message>> onboarding_wizard(const App& app);

}  // namespace varnolith::slots
