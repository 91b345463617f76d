// The names of the window messages, for printed views.

#include "app/message/window.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

VARNOLITH_NAME(msg::Noop)
VARNOLITH_NAME(msg::Ignored)
VARNOLITH_NAME(msg::NoopAlt)
VARNOLITH_NAME(msg::WindowResized, width, height)
VARNOLITH_NAME(msg::WindowCloseRequested, confirmed)

VARNOLITH_NAME_AREA(msg::window::Any)

}  // namespace varnolith::names
