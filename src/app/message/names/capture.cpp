// The names of the capture messages, for printed views.

#include "app/message/capture.hpp"
#include "app/message/names/attachment_name.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Gives the screen capture and annotation messages, and the records they carry, their printed
// form. Nested records print inside their holder, so a canvas event reads
// AnnotationCanvasEvent{input=CanvasInput{kind=..., point=ImagePoint{x=..., y=...}}}. These
// records are named before the messages, whose write functions look up their Named
// specialisations. A CapturedImage adds only the fixed text CapturedImage{...}, so none of its
// contents reach the line. Floating-point values lose trailing zeros but keep one decimal:
// 2.500000 becomes 2.5 and 3.000000 becomes 3.0.
VARNOLITH_NAME(ImagePoint, x, y)
VARNOLITH_NAME(CaptureMonitor, name, id, width, height, primary, system_id)
VARNOLITH_NAME(CaptureWindow, title, app_name, id, width, height, system_id)
VARNOLITH_NAME(CaptureTarget, kind, id, system_id)
VARNOLITH_NAME(CanvasInput, kind, point)
VARNOLITH_NAME_OPAQUE(CapturedImage)

VARNOLITH_NAME(msg::WheelScrolled, delta)
VARNOLITH_NAME(msg::OpenCapturePicker, item_id)
VARNOLITH_NAME(msg::CancelCapturePicker)
VARNOLITH_NAME(msg::StartCapture, item_id, delay_seconds)
VARNOLITH_NAME(msg::CaptureForItem, item_id)
VARNOLITH_NAME(msg::MonitorsListed, monitors, windows)
VARNOLITH_NAME(msg::SelectCaptureTarget, target)
VARNOLITH_NAME(msg::CaptureCountdownTick)
VARNOLITH_NAME(msg::CaptureLayerHidden)
VARNOLITH_NAME(msg::ScreenCaptured, result)
VARNOLITH_NAME(msg::CloseCapture)
VARNOLITH_NAME(msg::SaveScreenshot)
VARNOLITH_NAME(msg::ScreenshotSaved, session, item_id, result)
VARNOLITH_NAME(msg::SelectAnnotationTool, tool)
VARNOLITH_NAME(msg::SelectAnnotationColour, index)
VARNOLITH_NAME(msg::SetStrokeWidth, width)
VARNOLITH_NAME(msg::AnnotationCanvasEvent, input)
VARNOLITH_NAME(msg::AnnotationTextChanged, text)
VARNOLITH_NAME(msg::AddTextAnnotation)
VARNOLITH_NAME(msg::CancelTextAnnotation)
VARNOLITH_NAME(msg::SetAnnotationZoom, zoom)
VARNOLITH_NAME(msg::UndoAnnotation)
VARNOLITH_NAME(msg::ClearAnnotations)

VARNOLITH_NAME_AREA(msg::capture::Any)

}  // namespace varnolith::names
