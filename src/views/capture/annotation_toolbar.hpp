#pragma once

// The annotator's toolbar: zoom out, the zoom in percent, zoom in, then Undo, Clear, Cancel and
// Save on the right.

#include "app/message/message.hpp"
#include "app/state/capture_session.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> annotation_toolbar(const CaptureSession& session, TextSize size);

}  // namespace varnolith
