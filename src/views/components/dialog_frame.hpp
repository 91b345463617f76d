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
// The same on a card of another look.
ui::Element<Message> closing_card_layer(ui::Element<Message> content, float width,
                                        std::optional<float> max_height, Message close,
                                        ui::ContainerStyleFn card_style);

// Title, a fill space and the close button, padded 16 by 20 on a see-through strip.
ui::Element<Message> dialog_head(std::string title, const char* close_mark, Message close,
                                 TextSize size);

// The footer on the dialog's weak background, padded 16 by 20: "Delete" (red) and a note when
// editing, then "Cancel" and "Create" or "Save" at the right. Without `save` the last is
// disabled.
ui::Element<Message> form_dialog_foot(std::optional<Message> remove,
                                      std::optional<ui::Element<Message>> note, Message close,
                                      std::optional<Message> save, TextSize size);

// The dialog's sections, 16 apart, padded 16 by 20, in a vertical scroll area.
ui::Element<Message> scrolling_body(std::vector<ui::Element<Message>> sections);

// A failed check under its field: base 12 in the error colour.
ui::Element<Message> field_error(std::string text, TextSize size);

}  // namespace varnolith
