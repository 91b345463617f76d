#pragma once

// The panel a view shows in place of its content while the project has nothing to show: a
// sentence and three buttons that open the create-item dialog.

#include <optional>
#include <string>
#include <string_view>

#include "app/message/message.hpp"
#include "models/enums.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"

namespace varnolith {

// One create button in `colour`: "+" and the label; pressing it opens the dialog for `kind`.
ui::Element<Message> empty_state_button(std::string_view label, ItemType kind, ui::Color colour,
                                        TextSize size);

// `hint`, when given, is shown under the buttons beside a light bulb.
ui::Element<Message> empty_state_view(TextSize size, ItemTerminology terminology,
                                      std::optional<std::string> hint = std::nullopt);

}  // namespace varnolith
