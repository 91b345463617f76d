#pragma once

// The create-item dialog's content: heading, the body of the kind being created, and the footer
// with Cancel and the create button. The overlay layer lays it on its card and backdrop.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

// `show_tips` is set until the user has created a first item: the tip lines show and the create
// button pulses.
ui::Element<Message> item_modal(const App& app, bool show_tips);

}  // namespace varnolith
