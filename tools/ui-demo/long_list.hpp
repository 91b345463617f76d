#pragma once

// A list of 10,000 rows whose widgets exist only near the viewport.

#include "demo.hpp"

namespace varnolith::demo {

ui::Element<Message> long_list();

}  // namespace varnolith::demo
