#pragma once

// The full-window capture layer: the countdown, else the screen and window picker, else the
// annotator around the captured picture.

#include <cstdint>
#include <optional>

#include "app/message/message.hpp"
#include "app/state/capture_session.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

// `countdown_left`: the seconds left while a countdown runs.
ui::Element<Message> capture_view(const CaptureSession& session, TextSize size,
                                  std::optional<std::uint32_t> countdown_left);

}  // namespace varnolith
