#pragma once

// The frames dialogs are laid on: a dimmed full-window backdrop with the card in its centre.

#include <optional>

#include "app/message/message.hpp"
#include "ui/element.hpp"
#include "ui/style.hpp"

namespace varnolith {

// The backdrop draws, so it stops presses from reaching the layers beneath; it sends nothing.
// A slot of a dialog's column left empty: zero in size, it still takes its share of the spacing.
ui::Element<Message> empty_slot();

// A button of a dialog's button row.
ui::Button<Message> dialog_button(ui::Text label, ui::ButtonStyleFn style);

ui::Element<Message> centred_on_backdrop(ui::Element<Message> card);

// For dialogs that do not frame themselves: `content` on a card `width` wide, and a press on the
// backdrop that no control of the dialog takes sends `close`.
ui::Element<Message> wrapped_dialog(ui::Element<Message> content, float width,
                                    std::optional<float> max_height, Message close);

}  // namespace varnolith
