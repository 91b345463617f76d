#pragma once

// The page of the project's channels: colour, name, alias and description, the default channel,
// and the buttons that create, edit, make default and delete.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"

namespace varnolith {

// The dot of a channel whose colour text is not six hexadecimal digits.
inline constexpr ui::Color channel_dot_fallback{0.38f, 0.69f, 0.94f, 1.0f};

ui::Element<Message> manage_channels_view(const App& app);

}  // namespace varnolith
