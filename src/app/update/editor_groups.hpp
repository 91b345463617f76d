#pragma once

// The item editor's inputs in the groups that are saved together, and which of them hold edits
// the user has not saved: those differ from `App.editor_base`, the version they were filled from.

#include "app/state/work_item.hpp"

namespace varnolith {

struct App;

enum class EditorGroup { Title, Description, Details, Support, Environment };

inline constexpr EditorGroup editor_groups[] = {EditorGroup::Title, EditorGroup::Description,
                                                EditorGroup::Details, EditorGroup::Support,
                                                EditorGroup::Environment};

// Writes the group's inputs into the item as saving that group does; a kind without the group's
// fields is left alone.
void put_editor_group(const App& app, EditorGroup group, Issue& item);
void put_editor_group(const App& app, EditorGroup group, Bug& item);
void put_editor_group(const App& app, EditorGroup group, Epic& item);
void put_editor_group(const App& app, EditorGroup group, WorkItem& item);

// The group's inputs differ from the version they were filled from; surrounding white space of
// the title and the environment inputs and trailing white space of a multi-line editor do not
// count. False without a base.
bool editor_group_edited(const App& app, EditorGroup group);

// `item` with every edited group of the editor put in.
WorkItem with_editor_edits(const App& app, WorkItem item);

bool has_editor_edits(const App& app);

}  // namespace varnolith
