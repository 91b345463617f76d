// The names of the notes messages, for printed views.

#include "app/message/notes.hpp"
#include "app/message/names/editor_action.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Pairs each notes message with its field names, spelled as in app/message/notes.hpp, so that a
// printed view can show a message as a name with its values. NoteNode stands ahead of the messages
// because NotesLoaded carries a tree of them, and it is entered by its path alone. Messages
// without fields, such as SaveNote, are entered by type only. The closing area line takes
// msg::notes::Any, and each alternative of that variant has an entry here, so a message added to
// the variant or a renamed field calls for the same change in this list.
VARNOLITH_NAME_BY(NoteNode, path)

VARNOLITH_NAME(msg::RefreshNotes)
VARNOLITH_NAME(msg::LoadNotes)
VARNOLITH_NAME(msg::NotesLoaded, project, request, result)
VARNOLITH_NAME(msg::NotesFilterChanged, text)
VARNOLITH_NAME(msg::ToggleNoteFolder, path)
VARNOLITH_NAME(msg::OpenNote, path)
VARNOLITH_NAME(msg::OpenNoteConfirmed, path)
VARNOLITH_NAME(msg::NoteContentLoaded, project, path, request, result)
VARNOLITH_NAME(msg::OpenNewNoteDialog, parent)
VARNOLITH_NAME(msg::OpenNewFolderDialog, parent)
VARNOLITH_NAME(msg::NewNoteNameChanged, name)
VARNOLITH_NAME(msg::NewFolderNameChanged, name)
VARNOLITH_NAME(msg::FolderRenameChanged, name)
VARNOLITH_NAME(msg::CloseNewNoteDialog)
VARNOLITH_NAME(msg::CloseNewFolderDialog)
VARNOLITH_NAME(msg::CreateNote)
VARNOLITH_NAME(msg::CreateFolder)
VARNOLITH_NAME(msg::NoteCreated, project, result)
VARNOLITH_NAME(msg::FolderCreated, result)
VARNOLITH_NAME(msg::OpenFolderDialog, path)
VARNOLITH_NAME(msg::CloseFolderDialog)
VARNOLITH_NAME(msg::RenameFolder)
VARNOLITH_NAME(msg::FolderRenamed, source, result)
VARNOLITH_NAME(msg::DeleteFolderRequested, path)
VARNOLITH_NAME(msg::NoteDragStart, path)
VARNOLITH_NAME(msg::NoteDragOver, path)
VARNOLITH_NAME(msg::NoteDragLeave)
VARNOLITH_NAME(msg::NoteDrop)
VARNOLITH_NAME(msg::MoveNoteRequested, source, target)
VARNOLITH_NAME(msg::MoveNoteConfirmed, source, target)
VARNOLITH_NAME(msg::NoteMoved, source, result)
VARNOLITH_NAME(msg::ToggleNoteEditMode)
VARNOLITH_NAME(msg::NoteEditorEdited, action)
VARNOLITH_NAME(msg::SaveNote)
VARNOLITH_NAME(msg::NoteSaved, project, path, request, text, error)
VARNOLITH_NAME(msg::DeleteNoteRequested, path)
VARNOLITH_NAME(msg::DeleteNotePathConfirmed, path)
VARNOLITH_NAME(msg::NoteDeleted, path, error)

VARNOLITH_NAME_AREA(msg::notes::Any)

}  // namespace varnolith::names
