/*
 * Decides whether the editor holds unsaved work, from the group edits and from the skill and link
 * inputs, and lets a caller ask before that work is dropped or clear those inputs.
 */
#include "app/update/editor_draft.hpp"

#include <memory>

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "app/state/confirm_dialog.hpp"
#include "app/update/editor_groups.hpp"
#include "models/text_helpers.hpp"

namespace varnolith {

bool has_unsaved_editor_changes(const App& app) {
    if (!app.editing_item_id) return false;
    // White space alone does not count as typed text.
    const auto typed = [](std::string_view input) { return !trim_unicode(input).empty(); };
    return has_editor_edits(app) || typed(app.editor_skill_input) || typed(app.editor_link_url) ||
           typed(app.editor_link_title);
}

void ask_to_discard_unsaved(App& app, std::string label, Message on_confirm) {
    show_confirm_dialog_labelled(app.confirm_dialog, "Unsaved Changes",
                                 "You have unsaved changes. Are you sure you want to discard them?",
                                 std::move(label),
                                 std::make_shared<const Message>(std::move(on_confirm)));
}

void ask_to_discard_editor_changes(App& app, Message on_confirm) {
    ask_to_discard_unsaved(app, std::string(unsaved_editor_label), std::move(on_confirm));
}

void drop_typed_additions(App& app) {
    app.editor_skill_input.clear();
    app.editor_link_url.clear();
    app.editor_link_title.clear();
    // The type goes back to Other along with the text; a changed type alone does not count as
    // unsaved.
    app.editor_link_type = LinkType::Other;
}

}  // namespace varnolith
