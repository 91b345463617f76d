#pragma once

// The draft the item editor holds until it is saved, and the question asked before an action
// drops it.

#include <string>
#include <string_view>

namespace varnolith {

struct App;
class Message;

// The label of that question, under it; closing the window names the draft with it too.
inline constexpr std::string_view unsaved_editor_label =
    "Changes to title or description have not been saved.";

// An item is open and one of the panel's inputs holds what is not saved yet: a group of inputs
// that differs from the version it was filled from, or a skill or link typed and not added.
bool has_unsaved_editor_changes(const App& app);

// Asks "Unsaved Changes" before unsaved work is dropped, `label` saying which; confirming sends
// `on_confirm`.
void ask_to_discard_unsaved(App& app, std::string label, Message on_confirm);
// The same about the editor's draft.
void ask_to_discard_editor_changes(App& app, Message on_confirm);

// Empties the skill and link inputs, which opening an item does not fill: the text typed there
// goes with the rest of a discarded draft.
void drop_typed_additions(App& app);

}  // namespace varnolith
