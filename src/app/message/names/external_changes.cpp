// The names of the external changes messages, for printed views.

#include "app/message/external_changes.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Which file changed.
VARNOLITH_NAME(file_change::ProjectConfigChanged)
VARNOLITH_NAME(file_change::AssigneesChanged)
VARNOLITH_NAME(file_change::LabelsChanged)
VARNOLITH_NAME(file_change::EpicChanged, id)
VARNOLITH_NAME(file_change::IssueChanged, id)
VARNOLITH_NAME(file_change::BugChanged, id)
VARNOLITH_NAME(file_change::FlowChanged, id)
VARNOLITH_NAME(FileChange, kind)

VARNOLITH_NAME(msg::FilesChangedOnDisk, change)
VARNOLITH_NAME(msg::ReloadProject)
VARNOLITH_NAME(msg::ConflictKeepMine)
VARNOLITH_NAME(msg::ConflictUseExternal)
VARNOLITH_NAME(msg::ConflictDismiss)

VARNOLITH_NAME_AREA(msg::external_changes::Any)

}  // namespace varnolith::names
