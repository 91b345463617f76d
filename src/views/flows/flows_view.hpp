#pragma once

// The flows page: a header of counts and layout and new-flow buttons over the lanes.

#include "app/message/message.hpp"
#include "ui/element.hpp"

namespace varnolith {

struct App;

ui::Element<Message> flows_view(const App& app);

}  // namespace varnolith
