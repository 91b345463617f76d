#pragma once

// The annotation tools' icons, drawn in the program: nothing is read from the working folder.

#include "models/annotation.hpp"
#include "ui/node.hpp"

namespace varnolith {

ui::SvgHandle annotation_tool_icon(AnnotationTool tool);

}  // namespace varnolith
