#pragma once

// The viewer pane of the files view: the open text file in an editor, or what is known of the
// selected path. It reads only `App`: the details were read when the path was opened.

#include <string>

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "models/time.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> file_viewer_view(const App& app);

// "%Y-%m-%d %H:%M" in the local time zone, or "Unknown".
std::string local_minute_text(const std::optional<Timestamp>& when);

}  // namespace varnolith
