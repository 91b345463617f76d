#pragma once

// The captured picture at the session's zoom with the annotation canvas over it.

#include "app/message/message.hpp"
#include "app/state/capture_session.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> capture_preview(const CaptureSession& session);

}  // namespace varnolith
