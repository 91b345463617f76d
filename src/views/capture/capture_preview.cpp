/*
 * Shows the captured picture with a drawing surface of the same size over it. Both take their size
 * from the image and the zoom, and pointer input is turned back into image pixels before it is
 * sent, so annotations do not depend on the zoom they were drawn at.
 */
#include "views/capture/capture_preview.hpp"

#include <utility>

#include "app/message/capture.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/capture/annotation_drawing.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

E filling(E content) {
    return ui::container<Message>(std::move(content))
        .width(ui::Fill)
        .height(ui::Fill)
        .center_x()
        .center_y()
        .padding(8)
        .style(ui::theme::muted_fill_style);
}

// Canvas pixels are image pixels times the zoom; the canvas sends them back in image pixels.
E annotation_canvas(const CaptureSession& session, ui::Size size) {
    const float zoom = session.zoom;
    // The handlers run after this function has returned, so they hold copies of the zoom and the
    // kind, not references. The zoom must not be zero, as it divides: at zoom 2, a press at (300,
    // 120) is sent as (150, 60).
    const auto input = [zoom](CanvasInput::Kind kind) {
        return [zoom, kind](ui::Point p) {
            return Message{msg::AnnotationCanvasEvent{{kind, {p.x / zoom, p.y / zoom}}}};
        };
    };
    return ui::canvas<Message>(draw_annotations(session, size))
        .width(ui::Fixed(size.width))
        .height(ui::Fixed(size.height))
        .on_press(input(CanvasInput::Kind::Pressed))
        .on_move(input(CanvasInput::Kind::Moved))
        .on_release(input(CanvasInput::Kind::Released));
}

}  // namespace

ui::Element<Message> capture_preview(const CaptureSession& session) {
    if (!session.image)
        return filling(ui::text("Capturing...").size(24).style(ui::theme::faint_text_style));
    const ui::Size size{float(session.image->width) * session.zoom,
                        float(session.image->height) * session.zoom};
    // The placeholder takes the picture's size, so the layout does not jump when the preview
    // arrives.
    E picture = session.preview ? E(ui::image(session.preview)
                                        .width(ui::Fixed(size.width))
                                        .height(ui::Fixed(size.height)))
                                : E(ui::container<Message>(ui::text("Loading..."))
                                        .width(ui::Fixed(size.width))
                                        .height(ui::Fixed(size.height)));
    return filling(ui::stack<Message>({std::move(picture), annotation_canvas(session, size)}));
}

}  // namespace varnolith
