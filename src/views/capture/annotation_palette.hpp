#pragma once

// The annotator's tool palette: seven tools and the six colour swatches under them.

#include <cstdint>

#include "app/message/message.hpp"
#include "app/state/capture_session.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> annotation_tool_palette(const CaptureSession& session);

// One 24 by 24 swatch; the selected one has a white border of 2.
ui::Element<Message> annotation_colour_swatch(std::uint8_t selected, std::uint8_t index);

}  // namespace varnolith
