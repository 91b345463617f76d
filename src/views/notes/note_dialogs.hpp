#pragma once

// The three small dialogs of the notes view: Create Note, Create Folder and Edit Folder. Each is
// a whole layer (a press beside the card closes it) and nothing while closed.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> new_note_modal_view(const App& app);
ui::Element<Message> new_folder_modal_view(const App& app);
ui::Element<Message> edit_folder_modal_view(const App& app);

}  // namespace varnolith
