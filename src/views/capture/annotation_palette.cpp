/*
 * Builds the narrow column where a drawing tool and a colour are picked. It keeps no state: each
 * build reads the tool and the colour index from the session and marks the matching button. A
 * press only sends a message, so the mark moves once the session has changed and the column is
 * built again.
 */
#include "views/capture/annotation_palette.hpp"

#include <array>
#include <utility>

#include "app/message/capture.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "views/capture/annotation_drawing.hpp"
#include "views/capture/tool_icons.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// The buttons stand in this order from top to bottom. A tool missing here gets no button, and an
// entry dropped without lowering the 7 would still compile, leaving a value-initialised tool at
// the end.
constexpr std::array<AnnotationTool, 7> tools{AnnotationTool::Select,  AnnotationTool::Text,
                                              AnnotationTool::Arrow,   AnnotationTool::Rectangle,
                                              AnnotationTool::Ellipse, AnnotationTool::Freehand,
                                              AnnotationTool::Blur};

E tool_button(AnnotationTool tool, bool selected) {
    auto icon = ui::svg(annotation_tool_icon(tool))
                    .width(ui::Fixed(20))
                    .height(ui::Fixed(20))
                    .style(ui::theme::annotation_tool_icon_style(selected));
    return ui::button<Message>(ui::container<Message>(std::move(icon)).width(ui::Fill).center_x())
        .width(ui::Fixed(44))
        .padding(8)
        .style(ui::theme::tool_button_style(selected))
        .on_press(msg::SelectAnnotationTool{tool});
}

// The sum is an int, hence the cast back. Called with 0, 2 and 4, this lays out indexes 0 to 5 as
// three rows of two.
E swatch_row(std::uint8_t selected, std::uint8_t left) {
    return ui::row<Message>({annotation_colour_swatch(selected, left),
                             annotation_colour_swatch(selected, std::uint8_t(left + 1))})
        .spacing(4);
}

}  // namespace

ui::Element<Message> annotation_colour_swatch(std::uint8_t selected, std::uint8_t index) {
    return ui::button<Message>(ui::text(""))
        .width(ui::Fixed(24))
        .height(ui::Fixed(24))
        .padding(0)
        .style(ui::theme::annotation_swatch_style(annotation_colour(index), index == selected))
        .on_press(msg::SelectAnnotationColour{index});
}

ui::Element<Message> annotation_tool_palette(const CaptureSession& session) {
    auto buttons = ui::column<Message>().spacing(4).align_x(ui::Center);
    for (AnnotationTool tool : tools) buttons.push(tool_button(tool, tool == session.tool));
    const std::uint8_t selected = session.colour_index;
    auto separator = ui::container<Message>(ui::space())
                         .width(ui::Fixed(40))
                         .height(ui::Fixed(1))
                         .style(ui::theme::tool_divider_style);
    auto colours = ui::column<Message>(
                       {swatch_row(selected, 0), swatch_row(selected, 2), swatch_row(selected, 4)})
                       .spacing(4);
    // The width follows from the swatch rows, the widest content: 24 + 4 + 24 = 52, plus the
    // padding of 4 on both sides, makes 60. Wider swatches or padding need a wider column.
    return ui::container<Message>(
               ui::column<Message>({std::move(buttons), std::move(separator), std::move(colours)})
                   .spacing(8)
                   .padding(4)
                   .align_x(ui::Center))
        .width(ui::Fixed(60))
        .height(ui::Fill)
        .style(ui::theme::sidebar_style);
}

}  // namespace varnolith
