// The names of the archiving messages, for printed views.

#include "app/message/archiving.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Gives the archive, completion and purge messages their printed form. A message without fields,
// such as RunAutoArchiveNow, prints as its bare name with no braces; if its struct gains a field,
// the static_assert in VARNOLITH_NAME stops the build until the field is listed.
VARNOLITH_NAME(msg::ArchiveItemRequested, item_id, discard_unsaved)
VARNOLITH_NAME(msg::ArchiveItemConfirmed, item_id)
VARNOLITH_NAME(msg::MarkCompleteRequested, item_id, discard_unsaved)
VARNOLITH_NAME(msg::MarkCompleteConfirmed, item_id)
VARNOLITH_NAME(msg::SetGlobalDefaultCompleteStatus, status_id)
VARNOLITH_NAME(msg::SetProjectDefaultCompleteStatus, status_id)
VARNOLITH_NAME(msg::SetAutoArchiveOnComplete, enabled)
VARNOLITH_NAME(msg::AutoArchiveDaysChanged, text)
VARNOLITH_NAME(msg::PurgeArchivedRequested)
VARNOLITH_NAME(msg::PurgeArchivedConfirmed)
VARNOLITH_NAME(msg::RunAutoArchiveNow)

VARNOLITH_NAME_AREA(msg::archiving::Any)

}  // namespace varnolith::names
