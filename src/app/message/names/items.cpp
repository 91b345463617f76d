// The names of the items messages, for printed views.

#include "app/message/items.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Saved records, by their ID.
VARNOLITH_NAME_BY(Issue, id)
VARNOLITH_NAME_BY(Epic, id)
VARNOLITH_NAME_BY(Bug, id)

VARNOLITH_NAME(ItemWrite<Issue>, outcome, item, file, error)
VARNOLITH_NAME(ItemWrite<Epic>, outcome, item, file, error)
VARNOLITH_NAME(ItemWrite<Bug>, outcome, item, file, error)

VARNOLITH_NAME(msg::IssueSaved, write, queued, written)
VARNOLITH_NAME(msg::EpicSaved, write, queued, written)
VARNOLITH_NAME(msg::BugSaved, write, queued, written)

VARNOLITH_NAME_AREA(msg::items::Any)

}  // namespace varnolith::names
