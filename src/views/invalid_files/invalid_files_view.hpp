#pragma once

// The dialog listing item files that could not be read, with their errors, and its editor for
// fixing one of them.

#include <vector>

#include "app/message/message.hpp"
#include "app/state/dialogs.hpp"
#include "models/enums.hpp"
#include "storage/item_migration.hpp"
#include "ui/element.hpp"

namespace varnolith {

// A whole overlay layer: the dimmed backdrop, which closes the dialog when pressed, and the card
// centred over it, which takes presses without acting on them.
ui::Element<Message> invalid_files_view(const std::vector<InvalidItemFile>& files,
                                        const InvalidFileEditor& editor, TextSize text_size);

}  // namespace varnolith
