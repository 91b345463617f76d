#pragma once

// The top strip of the workspace: project and channel, invalid files, view tabs, the command
// palette, new items and the dashboard.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"
#include "ui/style.hpp"

namespace varnolith {

// `narrow`: the workspace is below 1000 wide (the window, halved in split screen); the bar then
// takes two lines.
ui::Element<Message> header_view(const App& app, bool narrow);

// The toolkit's weak danger shade with black or white text, the same in every status.
ui::ButtonStyle invalid_badge_button_style(const ui::Theme& theme, ui::ButtonStatus status);

}  // namespace varnolith
