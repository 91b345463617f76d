// The names of the capture messages, for printed views.

#include "app/message/capture.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

VARNOLITH_NAME(msg::WheelScrolled, delta)

VARNOLITH_NAME_AREA(msg::capture::Any)

}  // namespace varnolith::names
