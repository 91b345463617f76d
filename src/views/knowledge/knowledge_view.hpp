#pragma once

// The knowledge view: the packs of the open project in a sidebar, the selected pack beside it.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> knowledge_view(const App& app);

}  // namespace varnolith
