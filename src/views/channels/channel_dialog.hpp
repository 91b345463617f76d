#pragma once

// The dialog that creates a channel or edits one: name, description and colour, with the folder
// name a new channel will get.

#include <array>
#include <string_view>

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

// The colours a channel can be given, in the order the swatches stand.
inline constexpr std::array<std::string_view, 8> channel_palette{
    "#61AFEF", "#98C379", "#E06C75", "#E5C07B", "#C678DD", "#56B6C2", "#D19A66", "#ABB2BF"};

// The dialog over a dimmed window while the channel form is open; an empty element otherwise.
ui::Element<Message> channel_dialog(const App& app);

}  // namespace varnolith
