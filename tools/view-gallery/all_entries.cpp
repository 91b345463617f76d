/*
 * Concatenates the entry lists of the group functions named in the braces, in that order, moving
 * each entry out of the temporary list its group returns.
 */
#include "gallery.hpp"

namespace varnolith::gallery {

Entries all_entries() {
    Entries all;
    for (auto group :
         {shell_entries, dialog_entries, header_entries, list_entries, onboarding_entries,
          settings_entries, item_entries, editor_entries, list_dialog_entries, agent_entries,
          attachment_entries, capture_entries, board_entries, flow_entries, content_entries,
          notes_entries, terminal_entries})
        for (auto& e : group()) all.push_back(std::move(e));
    return all;
}

}  // namespace varnolith::gallery
