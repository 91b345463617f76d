/*
 * Decides which dialog is drawn and builds it. A constant table pairs a test on the state with a
 * view function, and both public functions walk that table, so they agree on what is open. The
 * small functions before the table fit views with other parameters to the one signature it needs,
 * by picking their part of App or adding a frame. Nothing is stored here: opening or closing a
 * dialog means changing the flag its test reads.
 */
#include "views/shell/modal_layer.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "app/message/create_item.hpp"
#include "app/message/project_lists.hpp"
#include "app/state/capture_session.hpp"
#include "views/agents/manage_templates_view.hpp"
#include "views/agents/template_edit_modal.hpp"
#include "views/capture/capture_view.hpp"
#include "views/channels/channel_dialog.hpp"
#include "views/create_item/item_modal.hpp"
#include "views/feature_request/feature_request_modal.hpp"
#include "views/flows/flow_modal.hpp"
#include "views/invalid_files/invalid_files_view.hpp"
#include "views/knowledge/knowledge_dialogs.hpp"
#include "views/notes/note_dialogs.hpp"
#include "views/palette/command_palette_view.hpp"
#include "views/projects/project_modal.hpp"
#include "views/settings/assignee_dialogs.hpp"
#include "views/settings/labels.hpp"
#include "views/settings/sprint_dialog.hpp"
#include "views/settings/status_dialogs.hpp"
#include "views/shell/modal_frame.hpp"
#include "views/terminals/new_terminal_modal.hpp"
#include "views/terminals/send_to_agent_modal.hpp"

namespace varnolith {
namespace {

using ModalView = ui::Element<Message> (*)(const App&);

// One row of the table. Plain function pointers are enough because the tests capture nothing, and
// they let the table be constexpr. The array's size has to match its rows: a spare entry would
// hold null pointers, and the walk would call them.
struct Modal {
    bool (*open)(const App&);
    ModalView view;
};

ui::Element<Message> create_item_dialog(const App& app) {
    // The create button pulses while the checklist waits for the first task.
    const bool highlight = app.getting_started && !app.getting_started->created_task;
    // The item form does not frame itself, so it gets a card 500 wide and at most 750 high, and a
    // press on the backdrop closes it.
    return wrapped_dialog(item_modal(app, highlight), 500, 750, msg::CloseCreateItemModal{});
}

ui::Element<Message> project_assignee_dialog(const App& app) {
    // No height limit is given here, unlike the item dialog with its 750.
    return wrapped_dialog(assignee_modal_view(app), 450, std::nullopt,
                          msg::CloseProjectAssigneeModal{});
}

// Passes on just the parts of the state that the view needs, as do the next adapters; the table
// can then treat them like views that take the whole App.
ui::Element<Message> invalid_files_dialog(const App& app) {
    return invalid_files_view(app.invalid_files, app.invalid_file_editor, app.text_size);
}

ui::Element<Message> new_project_dialog(const App& app) {
    return project_modal_view(app.project_modal, app.text_size);
}

ui::Element<Message> template_form_dialog(const App& app) {
    return template_edit_modal(app.template_form, app.text_size);
}

ui::Element<Message> manage_templates_dialog(const App& app) {
    return manage_templates_view(app.agent_templates, app.text_size);
}

// Flattens the recent entries and the search results to plain work items, since the palette view
// takes lists of those and not the records that wrap them.
ui::Element<Message> palette_dialog(const App& app) {
    std::vector<WorkItem> recent, results;
    recent.reserve(app.recent_items.size());
    for (const RecentItem& r : app.recent_items) recent.push_back(r.item);
    // Recent items are passed in full, but results are cut to shown_search_results: with a limit
    // of 10, 25 hits would give 10 rows and 4 hits would give 4. The min also keeps the loop
    // inside palette_results.
    const std::size_t found = std::min(app.palette_results.size(), shown_search_results);
    results.reserve(found);
    for (std::size_t i = 0; i < found; ++i) results.push_back(app.palette_results[i].item);
    return command_palette_view(app.search_query, {recent, results, app.palette_selection},
                                app.text_size);
}

ui::Element<Message> feature_request_dialog(const App& app) {
    return feature_request_modal(app.feature_request_form, app.feature_request_editor,
                                 app.text_size);
}

// Dereferences `capture`, so it must be set; the test in this function's table row makes sure of
// that before modal_layer calls it.
ui::Element<Message> capture_layer(const App& app) {
    std::optional<std::uint32_t> left;
    // Without a countdown `left` stays empty, which lets the view tell "not counting" from "0
    // seconds left".
    if (app.capture_countdown) left = app.capture_countdown->seconds_left;
    return capture_view(*app.capture, app.text_size, left);
}

// Tested top to bottom; the first open dialog is the only one drawn.
constexpr std::array<Modal, 24> modals{{
    {[](const App& a) { return a.create_item_open; }, create_item_dialog},
    {[](const App& a) { return a.invalid_files_open; }, invalid_files_dialog},
    {[](const App& a) { return a.new_project_open; }, new_project_dialog},
    {[](const App& a) { return a.assignee_dialog_open; }, project_assignee_dialog},
    {[](const App& a) { return a.label_dialog_open; }, label_modal_overlay},
    {[](const App& a) { return a.sprint_dialog_open; }, sprint_modal_view},
    {[](const App& a) { return a.global_assignee_dialog_open; }, global_assignee_modal_overlay},
    {[](const App& a) { return a.global_label_dialog_open; }, global_label_modal_view},
    {[](const App& a) { return a.global_status_dialog_open; }, global_status_modal_view},
    {[](const App& a) { return a.status_dialog_open; }, project_status_modal_view},
    {[](const App& a) { return a.palette_open; }, palette_dialog},
    {[](const App& a) { return a.template_form.visible; }, template_form_dialog},
    {[](const App& a) { return a.manage_templates_open; }, manage_templates_dialog},
    {[](const App& a) { return a.new_terminal_form.visible; }, new_terminal_overlay},
    {[](const App& a) { return a.send_to_agent.visible; }, send_to_agent_overlay},
    {[](const App& a) { return a.knowledge_pack_form.open; }, knowledge_pack_modal_view},
    {[](const App& a) { return a.knowledge_file_form.open; }, knowledge_file_modal_view},
    {[](const App& a) { return a.channel_form.open; }, channel_dialog},
    {[](const App& a) { return a.flow_form.visible; }, flow_modal},
    {[](const App& a) { return a.feature_request_form.visible; }, feature_request_dialog},
    {[](const App& a) { return a.new_note_dialog.open; }, new_note_modal_view},
    {[](const App& a) { return a.new_folder_dialog.open; }, new_folder_modal_view},
    {[](const App& a) { return a.folder_dialog.open; }, edit_folder_modal_view},
    // Hidden while the picture is taken, so the picture does not show it.
    {[](const App& a) { return a.capture != nullptr && !a.capture->grabbing; }, capture_layer},
}};

}  // namespace

// Runs the same tests as modal_layer but builds no view. While a picture is being taken the
// capture row counts as closed, so this is false unless another dialog is open.
bool modal_shown(const App& app) {
    return std::any_of(modals.begin(), modals.end(), [&](const Modal& m) { return m.open(app); });
}

// The order of the table settles which dialog wins when several flags are set. The others stay
// open in the state and appear once those before them close.
std::optional<ui::Element<Message>> modal_layer(const App& app) {
    for (const Modal& modal : modals)
        if (modal.open(app)) return modal.view(app);
    return std::nullopt;
}

}  // namespace varnolith
