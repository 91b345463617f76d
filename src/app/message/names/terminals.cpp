// The names of the terminals messages, for printed views.

#include "app/message/terminals.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

VARNOLITH_NAME_OPAQUE(ProjectTerminalsFile)
VARNOLITH_NAME_BY(AgentTemplate, id)

VARNOLITH_NAME(msg::TerminalsLoaded, result)
VARNOLITH_NAME(msg::AgentTemplatesLoaded, result)

VARNOLITH_NAME_AREA(msg::terminals::Any)

}  // namespace varnolith::names
