/*
 * Builds the bar with the zoom controls on the left and the editing actions on the right. What
 * each button will send is worked out from the session while the bar is built, so the bar must be
 * rebuilt after the zoom or the saving flag changes.
 */
#include "views/capture/annotation_toolbar.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/message/capture.hpp"
#include "app/state/capture_annotation.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// The message carries the zoom to set, not a step. Two presses handled before a rebuild therefore
// ask for the same zoom and move it only once.
E zoom_button(const char* label, float zoom, TextSize size) {
    return ui::button<Message>(scaled_text(label, 13, size))
        .padding(ui::Padding(4, 10))
        .style(ui::theme::strong_outline_button_style)
        .on_press(msg::SetAnnotationZoom{zoom});
}

// No message: drawn disabled.
E action_button(const char* label, std::optional<Message> message, ui::ButtonStyleFn style,
                TextSize size) {
    auto button = ui::button<Message>(scaled_text(label, 12, size))
                      .padding(ui::Padding(8, 16))
                      .style(std::move(style));
    if (message) button.on_press(std::move(*message));
    return button;
}

// Save waits while a save of this session runs.
std::optional<Message> save_message(const CaptureSession& session) {
    // With no message the button cannot start a second save on top of the running one.
    if (session.saving) return std::nullopt;
    return Message{msg::SaveScreenshot{}};
}

}  // namespace

ui::Element<Message> annotation_toolbar(const CaptureSession& session, TextSize size) {
    const float zoom = session.zoom;
    // The cast drops the fraction instead of rounding: a zoom of 1.259 reads 125%.
    const auto percent = std::to_string(int(zoom * 100)) + "%";
    // Both targets are clamped here, so at a limit the button stays enabled and sends the zoom
    // already set. Between the limits, a zoom of 1.0 gives 0.9 and 1.1.
    auto zoom_group =
        ui::row<Message>({zoom_button("-", std::max(zoom - 0.1f, min_annotation_zoom), size),
                          scaled_text(percent, 12, size).style(ui::theme::body_text_style),
                          zoom_button("+", std::min(zoom + 0.1f, max_annotation_zoom), size)})
            .spacing(4)
            .align_y(ui::Center);
    const auto muted = ui::theme::rounded_muted_outline_button_style;
    return ui::container<Message>(
               ui::row<Message>({std::move(zoom_group), ui::horizontal_space(),
                                 action_button("Undo", msg::UndoAnnotation{}, muted, size),
                                 action_button("Clear", msg::ClearAnnotations{}, muted, size),
                                 action_button("Cancel", msg::CloseCapture{}, muted, size),
                                 action_button("Save", save_message(session),
                                               ui::theme::primary_button_style, size)})
                   .spacing(4)
                   .padding(8)
                   .align_y(ui::Center))
        .width(ui::Fill)
        .style(ui::theme::sidebar_style);
}

}  // namespace varnolith
