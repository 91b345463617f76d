/*
 * Picks the one dialog to draw over the page by scanning a constant table that pairs a test of the
 * state with a function building the view. The scan has no state of its own: whether a dialog is
 * open is read from the app on each call, and the table's order settles which one wins when
 * several are open. Entries that have a test but no view are passed over.
 */
#include "app/view/modal_layer.hpp"

#include <array>

#include "app/message/create_item.hpp"
#include "app/message/project_lists.hpp"
#include "app/view/modal_frame.hpp"
#include "app/view/view_slots.hpp"

namespace varnolith {
namespace {

using ModalView = ui::Element<Message> (*)(const App&);

// Both fields are plain function pointers. The lambdas in the table capture nothing, so they
// convert to such pointers and the whole table can be a compile-time constant.
struct Modal {
    bool (*open)(const App&);
    ModalView view;  // null until the dialog's view lands: the entry is passed over
};

// The highlight needs both a checklist in the state and its first task still missing; with no
// checklist it is false.
ui::Element<Message> create_item_dialog(const App& app) {
    // The create button pulses while the checklist waits for the first task.
    const bool highlight = app.getting_started && !app.getting_started->created_task;
    return wrapped_dialog(slots::item_modal(app, highlight), 500, 750, msg::CloseCreateItemModal{});
}

// Follows the same pattern as the item dialog, but passes no value for the third argument.
ui::Element<Message> project_assignee_dialog(const App& app) {
    return wrapped_dialog(slots::assignee_modal(app), 450, std::nullopt,
                          msg::CloseProjectAssigneeModal{});
}

// Tested top to bottom; the first open dialog is the only one drawn.
constexpr std::array<Modal, 24> modals{{
    {[](const App& a) { return a.create_item_open; }, create_item_dialog},
    {[](const App& a) { return a.invalid_files_open; }, nullptr},  // invalid_files_view
    {[](const App& a) { return a.new_project_open; }, nullptr},    // project_modal_view
    {[](const App& a) { return a.assignee_dialog_open; }, project_assignee_dialog},
    {[](const App& a) { return a.label_dialog_open; }, nullptr},   // label_modal_overlay
    {[](const App& a) { return a.sprint_dialog_open; }, nullptr},  // sprint_modal_view
    {[](const App& a) { return a.global_assignee_dialog_open; },
     nullptr},  // global_assignee_modal_overlay
    {[](const App& a) { return a.global_label_dialog_open; }, nullptr},  // global_label_modal_view
    {[](const App& a) { return a.global_status_dialog_open; },
     nullptr},                                                        // global_status_modal_view
    {[](const App& a) { return a.status_dialog_open; }, nullptr},     // project_status_modal_view
    {[](const App& a) { return a.palette_open; }, nullptr},           // command_palette_view
    {[](const App& a) { return a.template_form.visible; }, nullptr},  // template_edit_modal
    {[](const App& a) { return a.manage_templates_open; }, nullptr},  // manage_templates_view
    {[](const App& a) { return a.new_terminal_form.visible; }, nullptr},  // new_terminal_modal
    {[](const App& a) { return a.send_to_agent.visible; }, nullptr},      // send_to_agent_modal
    {[](const App& a) { return a.knowledge_pack_form.open; },
     nullptr},  // knowledge_pack_modal_view
    {[](const App& a) { return a.knowledge_file_form.open; },
     nullptr},                                                    // knowledge_file_modal_view
    {[](const App& a) { return a.channel_form.open; }, nullptr},  // channel_dialog
    {[](const App& a) { return a.flow_form.visible; }, nullptr},  // flow_modal
    {[](const App& a) { return a.feature_request_form.visible; },
     nullptr},                                                         // feature_request_modal
    {[](const App& a) { return a.new_note_dialog.open; }, nullptr},    // new_note_modal_view
    {[](const App& a) { return a.new_folder_dialog.open; }, nullptr},  // new_folder_modal_view
    {[](const App& a) { return a.folder_dialog.open; }, nullptr},      // edit_folder_modal_view
    {[](const App& a) { return a.capture != nullptr; }, nullptr},      // capture_view
}};

}  // namespace

std::optional<ui::Element<Message>> modal_layer(const App& app) {
    // The view is tested before the open test is called. With new_project_open and
    // assignee_dialog_open both set, the third entry is skipped for its null view and the fourth
    // is drawn. The order also matters if the array size ever exceeds the entries listed: the
    // zero-filled rest have a null open pointer, which must not be called.
    for (const Modal& modal : modals)
        if (modal.view && modal.open(app)) return modal.view(app);
    // Also reached when the only open dialogs are ones without a view.
    return std::nullopt;
}

}  // namespace varnolith
