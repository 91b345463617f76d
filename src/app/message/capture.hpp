#pragma once

// Screen capture for an item and the annotation editor after it, with the wheel scrolling of the
// item editor that shares their range.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/result.hpp"
#include "models/annotation.hpp"
#include "models/work_items/relationship_blocks.hpp"

namespace varnolith::msg {

// A wheel turn that no widget used, while the item editor is open: the panel's content scrolls
// by `delta` pixels (down when positive).
struct WheelScrolled {
    float delta = 0;
    friend bool operator==(const WheelScrolled&, const WheelScrolled&) = default;
};

// The item editor's "Capture": shows the delay choices for the item.
struct OpenCapturePicker {
    std::string item_id;
    friend bool operator==(const OpenCapturePicker&, const OpenCapturePicker&) = default;
};
struct CancelCapturePicker {
    bool operator==(const CancelCapturePicker&) const = default;
};
// A delay chosen: a capture session opens for the item, counting down `delay_seconds` once a
// target is chosen (none for 0).
struct StartCapture {
    std::string item_id;
    std::uint32_t delay_seconds = 0;
    friend bool operator==(const StartCapture&, const StartCapture&) = default;
};
struct CaptureForItem {
    std::string item_id;
    friend bool operator==(const CaptureForItem&, const CaptureForItem&) = default;
};
struct MonitorsListed {
    std::vector<CaptureMonitor> monitors;
    std::vector<CaptureWindow> windows;
    friend bool operator==(const MonitorsListed&, const MonitorsListed&) = default;
};
struct SelectCaptureTarget {
    CaptureTarget target;
    friend bool operator==(const SelectCaptureTarget&, const SelectCaptureTarget&) = default;
};
struct CaptureCountdownTick {
    bool operator==(const CaptureCountdownTick&) const = default;
};
// The capture layer has been off screen long enough for the window server to show what lies
// under it: the picture is taken now.
struct CaptureLayerHidden {
    bool operator==(const CaptureLayerHidden&) const = default;
};
struct ScreenCaptured {
    Result<std::shared_ptr<const CapturedImage>, std::string> result;
    bool operator==(const ScreenCaptured&) const = default;
};
struct CloseCapture {
    bool operator==(const CloseCapture&) const = default;
};

// Save in the annotation toolbar, and its answer for the item the picture was taken for.
struct SaveScreenshot {
    bool operator==(const SaveScreenshot&) const = default;
};
struct ScreenshotSaved {
    std::uint64_t session = 0;  // the serial of the session that was saved
    std::string item_id;
    Result<Attachment, std::string> result;
    bool operator==(const ScreenshotSaved&) const = default;
};

struct SelectAnnotationTool {
    AnnotationTool tool = AnnotationTool::Select;
    friend bool operator==(const SelectAnnotationTool&, const SelectAnnotationTool&) = default;
};
struct SelectAnnotationColour {
    std::uint8_t index = 0;
    friend bool operator==(const SelectAnnotationColour&, const SelectAnnotationColour&) = default;
};
struct SetStrokeWidth {
    float width = 0;
    friend bool operator==(const SetStrokeWidth&, const SetStrokeWidth&) = default;
};
struct AnnotationCanvasEvent {
    CanvasInput input;
    friend bool operator==(const AnnotationCanvasEvent&, const AnnotationCanvasEvent&) = default;
};
struct AnnotationTextChanged {
    std::string text;
    friend bool operator==(const AnnotationTextChanged&, const AnnotationTextChanged&) = default;
};
struct AddTextAnnotation {
    bool operator==(const AddTextAnnotation&) const = default;
};
struct CancelTextAnnotation {
    bool operator==(const CancelTextAnnotation&) const = default;
};
struct SetAnnotationZoom {
    float zoom = 1;
    friend bool operator==(const SetAnnotationZoom&, const SetAnnotationZoom&) = default;
};
struct UndoAnnotation {
    bool operator==(const UndoAnnotation&) const = default;
};
struct ClearAnnotations {
    bool operator==(const ClearAnnotations&) const = default;
};

namespace capture {
using Any =
    std::variant<WheelScrolled, OpenCapturePicker, CancelCapturePicker, StartCapture,
                 CaptureForItem, MonitorsListed, SelectCaptureTarget, CaptureCountdownTick,
                 CaptureLayerHidden, ScreenCaptured, CloseCapture, SaveScreenshot, ScreenshotSaved,
                 SelectAnnotationTool, SelectAnnotationColour, SetStrokeWidth,
                 AnnotationCanvasEvent, AnnotationTextChanged, AddTextAnnotation,
                 CancelTextAnnotation, SetAnnotationZoom, UndoAnnotation, ClearAnnotations>;
}

}  // namespace varnolith::msg
