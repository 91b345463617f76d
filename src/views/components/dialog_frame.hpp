#pragma once

// The pieces the settings list dialogs share: the layer that closes on a press beside the
// controls, the head with its title and close button, the grey footer and the inline errors.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/message/message.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

// `content` on a card `width` wide, centred on the dimmed backdrop; the whole layer is one
// press target sending `close`, and controls inside the card keep their own presses.
ui::Element<Message> closing_card_layer(ui::Element<Message> content, float width,
                                        std::optional<float> max_height, Message close);

// Title, a fill space and the close button, padded 16 by 20 on a see-through strip.
ui::Element<Message> dialog_head(std::string title, const char* close_mark, Message close,
                                 TextSize size);

// The footer row on the dialog's weak background, padded 16 by 20.
ui::Element<Message> dialog_foot(std::vector<ui::Element<Message>> items);

// A footer button in the toolkit's default look; without a message it is disabled.
ui::Element<Message> foot_button(ui::Text label, std::optional<Message> press);

// A failed check under its field: base 12 in the error colour.
ui::Element<Message> field_error(std::string text, TextSize size);

// A label above its field.
ui::Element<Message> labelled_field(ui::Element<Message> label, ui::Element<Message> field,
                                    float spacing);

}  // namespace varnolith
