// The names of the item editor messages, for printed views.

#include "app/message/item_editor.hpp"
#include "app/message/names/editor_action.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Gives the item editor's messages their printed form, from text edits and saves to dependencies,
// links and section toggles. VARNOLITH_NAME uses each field list twice: as the names of a
// structured binding and, turned into a string, as the labels. write_record takes one label per
// value: for RemoveExternalLink the string "item_id, position" yields item_id first, leaving "
// position", which is trimmed before it labels the second value. The labels therefore follow the
// binding, and both must follow the struct's own field order. Edited fields carry editor actions,
// whose printed form comes from editor_action.hpp.
VARNOLITH_NAME(msg::OpenItem, item_id, discard_unsaved)
VARNOLITH_NAME(msg::CloseItemEditor)
VARNOLITH_NAME(msg::DiscardItemEditor)
VARNOLITH_NAME(msg::EditorTitleChanged, text)
VARNOLITH_NAME(msg::EditorDescriptionEdited, action)
VARNOLITH_NAME(msg::SaveEditorTitle, item_id, title)
VARNOLITH_NAME(msg::SaveEditorDescription, item_id, description)
VARNOLITH_NAME(msg::EditorUserJourneysEdited, action)
VARNOLITH_NAME(msg::EditorKeyRequirementsEdited, action)
VARNOLITH_NAME(msg::EditorNotesEdited, action)
VARNOLITH_NAME(msg::EditorCompletionRequirementsEdited, action)
VARNOLITH_NAME(msg::SaveAdditionalDetails, item_id)
VARNOLITH_NAME(msg::EditorSupportingInfoEdited, action)
VARNOLITH_NAME(msg::EditorAgentNotesEdited, action)
VARNOLITH_NAME(msg::EditorSkillInputChanged, text)
VARNOLITH_NAME(msg::EditorEnvOsChanged, text)
VARNOLITH_NAME(msg::EditorEnvBrowserChanged, text)
VARNOLITH_NAME(msg::EditorEnvDeviceChanged, text)
VARNOLITH_NAME(msg::EditorEnvAppVersionChanged, text)
VARNOLITH_NAME(msg::SaveEnvironment, item_id)
VARNOLITH_NAME(msg::AddRecommendedSkill, skill)
VARNOLITH_NAME(msg::RemoveRecommendedSkill, skill)
VARNOLITH_NAME(msg::SaveAiAgentSupport, item_id)
VARNOLITH_NAME(msg::AddBlocksDependency, item_id, other_id)
VARNOLITH_NAME(msg::RemoveBlocksDependency, item_id, other_id)
VARNOLITH_NAME(msg::AddBlockedByDependency, item_id, other_id)
VARNOLITH_NAME(msg::RemoveBlockedByDependency, item_id, other_id)
VARNOLITH_NAME(msg::LinkTypeSelected, link_type)
VARNOLITH_NAME(msg::LinkUrlChanged, text)
VARNOLITH_NAME(msg::LinkTitleChanged, text)
VARNOLITH_NAME(msg::AddExternalLink, item_id)
VARNOLITH_NAME(msg::RemoveExternalLink, item_id, position)
VARNOLITH_NAME(msg::EditorHandoffNotesEdited, action)
VARNOLITH_NAME(msg::ToggleRelationshipsSection)
VARNOLITH_NAME(msg::ToggleSupportingInfoSection)
VARNOLITH_NAME(msg::ToggleAiAgentSection)

VARNOLITH_NAME_AREA(msg::item_editor::Any)

}  // namespace varnolith::names
