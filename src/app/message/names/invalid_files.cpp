// The names of the invalid files messages, for printed views.

#include "app/message/invalid_files.hpp"
#include "app/message/names/editor_action.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Gives the messages for listing, editing, archiving and deleting invalid files their printed
// form. The area line instantiates describe_if for each variant of Any, and its static_assert is
// what catches a message that was added there without a line here.
VARNOLITH_NAME(msg::ShowInvalidFiles)
VARNOLITH_NAME(msg::CloseInvalidFiles)
VARNOLITH_NAME(msg::EditInvalidFile, path)
VARNOLITH_NAME(msg::CancelInvalidFileEdit)
VARNOLITH_NAME(msg::InvalidFileEdited, action)
VARNOLITH_NAME(msg::SaveInvalidFile)
VARNOLITH_NAME(msg::InvalidFileSaved, result)
VARNOLITH_NAME(msg::ArchiveInvalidFile, path)
VARNOLITH_NAME(msg::InvalidFileArchived, result)
VARNOLITH_NAME(msg::DeleteInvalidFileRequested, path)
VARNOLITH_NAME(msg::DeleteInvalidFile, path)
VARNOLITH_NAME(msg::InvalidFileDeleted, result)
VARNOLITH_NAME(msg::InvalidFileSelected, path)

VARNOLITH_NAME_AREA(msg::invalid_files::Any)

}  // namespace varnolith::names
