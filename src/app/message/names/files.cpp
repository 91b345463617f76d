// The names of the files view's messages, for printed views.

#include "app/message/files.hpp"
#include "app/message/names/editor_action.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Gives the files view's messages their printed form. A FileTree prints only its root's path, as
// FileTree{root.path=...}, because VARNOLITH_NAME_BY uses the member text both as the label and as
// the access into the value. FileDetails prints as a fixed text, so new members there need no
// change here.
VARNOLITH_NAME_BY(FileTree, root.path)
VARNOLITH_NAME_OPAQUE(FileDetails)

VARNOLITH_NAME(msg::LoadFileTree)
VARNOLITH_NAME(msg::RefreshFileTree)
VARNOLITH_NAME(msg::FileTreeLoaded, result, project, generation)
VARNOLITH_NAME(msg::FileFilterChanged, text)
VARNOLITH_NAME(msg::ToggleFileTreeFolder, path)
VARNOLITH_NAME(msg::OpenFile, path, discard_unsaved)
VARNOLITH_NAME(msg::FileContentLoaded, path, generation, result)
VARNOLITH_NAME(msg::FileDetailsLoaded, path, generation, details)
VARNOLITH_NAME(msg::FileEditorEdited, action)
VARNOLITH_NAME(msg::SaveFile)
VARNOLITH_NAME(msg::FileSaved, path, generation, text, error)

VARNOLITH_NAME_AREA(msg::files::Any)

}  // namespace varnolith::names
