#pragma once

// The dialogs of the knowledge view: creating or editing a pack, and adding a file to one.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

// The whole layers, drawn while their form is open; a press beside the card closes them.
ui::Element<Message> knowledge_pack_modal_view(const App& app);
ui::Element<Message> knowledge_file_modal_view(const App& app);

}  // namespace varnolith
