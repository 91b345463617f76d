/*
 * Collects the warnings in a fixed order, the item editor, the open note and then the file view,
 * each added only when its own check finds unsaved changes.
 */
#include "app/update/closing_losses.hpp"

#include "app/state/app.hpp"
#include "app/state/file_view_state.hpp"
#include "app/state/note_state.hpp"
#include "app/update/editor_draft.hpp"

namespace varnolith {

std::vector<std::string> what_closing_loses(const App& app) {
    std::vector<std::string> lines;
    if (has_unsaved_editor_changes(app)) lines.emplace_back(unsaved_editor_label);
    // A note without a path passes an empty one, with "this note" as the fallback name.
    if (note_has_unsaved_changes(app))
        lines.push_back(
            "\"" +
            entry_name_or(app.open_note_path.value_or(std::filesystem::path()), "this note") +
            "\" has unsaved changes.");
    if (file_has_unsaved_changes(app)) lines.emplace_back(unsaved_file_label);
    return lines;
}

}  // namespace varnolith
