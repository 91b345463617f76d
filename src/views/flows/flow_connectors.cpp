/*
 * Draws the pieces between and around flow cards and gives the sizes that layouts reserve for
 * them. A drop target is a `FlowDropTarget` wrapped by `drop_area`: entering announces the place,
 * the drag state comes back in on a later call, and `is_flow_target` compares it with the piece's
 * own place to light it up. Plain arrows share the drawing helpers but send nothing. The size
 * functions at the end repeat the paddings and base sizes used in the drawing code, so a change to
 * one needs the same change in the other.
 */
#include "views/flows/flow_connectors.hpp"

#include <cmath>
#include <string_view>
#include <utility>

#include "app/message/item_status.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "views/components/inline_icons.hpp"
#include "views/components/text_sizes.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// Used only to estimate a label's height in `drop_zone_height`; the drawn text is not given it.
constexpr float line_height = 1.3f;
constexpr ui::Color arrow_grey{0.5f, 0.5f, 0.5f, 1};
constexpr ui::Color wrap_grey{0.45f, 0.45f, 0.45f, 1};
constexpr ui::Color highlight_blue{0.38f, 0.68f, 0.93f, 1};

// The colours of an area in one state. Keeping them together lets `drop_zone` switch all three
// with one choice.
struct ZoneLook {
    ui::Color fill, border, text;
};
constexpr ZoneLook quiet_zone{{0, 0, 0, 0}, {0.7f, 0.7f, 0.7f, 1}, {0.6f, 0.6f, 0.6f, 1}};
constexpr ZoneLook waiting_zone{{0.5f, 0.5f, 0.5f, 0.1f}, arrow_grey, arrow_grey};
constexpr ZoneLook insert_target{{0.3f, 0.5f, 0.9f, 0.2f}, highlight_blue, highlight_blue};
constexpr ZoneLook remove_target{
    {0.9f, 0.5f, 0.3f, 0.2f}, {0.9f, 0.5f, 0.3f, 1}, {0.9f, 0.5f, 0.3f, 1}};

// Announces the place on entering and drops on release.
E drop_area(E content, FlowDropTarget place) {
    // The release names no place, so a drop relies on the entering message having come first.
    return ui::mouse_area<Message>(std::move(content))
        .on_enter(msg::DragOverFlow{std::move(place)})
        .on_release(msg::DragDrop{});
}

// A labelled area: quiet while nothing is dragged (and then without mouse area), waiting during
// a drag, and in `target_look` while it is the drag's target.
E drop_zone(const char* label, FlowDropTarget place, const std::optional<DragState>& drag,
            TextSize size, const ZoneLook& target_look) {
    // With no drag `is_flow_target` is false, so the inner choice falls to the quiet look. The
    // place is read here, before it is moved into the mouse area below.
    const ZoneLook& look =
        is_flow_target(drag, place) ? target_look : (drag ? waiting_zone : quiet_zone);
    E zone =
        ui::container<Message>(ui::text(label).size(text_size_scale(12, size)).color(look.text))
            .padding(ui::Padding(8, 12))
            .style(ui::theme::tinted_zone_style(look.fill, look.border));
    if (!drag) return zone;
    return drop_area(std::move(zone), std::move(place));
}

// The icon is square and grows with the text size, so one number serves as its width and its
// height.
E arrow(const ui::SvgHandle& icon, std::uint16_t base, ui::Color colour, TextSize size) {
    const float side = text_size_scale(base, size);
    return ui::svg(icon).width(side).height(side).style(ui::theme::tinted_icon_style(colour));
}

// Unlike `drop_zone`, this keeps its mouse area even when nothing is dragged; only the colours
// depend on the drag.
E straight_connector(const ui::SvgHandle& icon, ui::Padding padding,
                     std::optional<std::string> after, std::optional<std::string> flow_id,
                     const std::optional<DragState>& drag, TextSize size) {
    FlowDropTarget place{std::move(after), std::move(flow_id), false};
    // Worked out before the return, because `place` is moved away within that expression.
    const bool lit = is_flow_target(drag, place);
    return drop_area(
        ui::container<Message>(arrow(icon, 16, lit ? highlight_blue : arrow_grey, size))
            .padding(padding)
            .style(ui::theme::connector_drop_style(lit)),
        std::move(place));
}

// The upper row holds its arrow at the right end, the lower row at the left end.
E wrap_row(E arrow_piece, bool upper) {
    // `arrow_piece` is moved in just one of the two pushes, since each choice evaluates only its
    // taken side. The space takes up the rest of the row and pushes the arrow to its end.
    std::vector<E> parts;
    parts.push_back(upper ? ui::horizontal_space() : std::move(arrow_piece));
    parts.push_back(upper ? std::move(arrow_piece) : ui::horizontal_space());
    return ui::container<Message>(ui::row<Message>(std::move(parts)).align_y(ui::Center))
        .width(ui::Fill)
        .padding(ui::Padding(4, 16));
}

}  // namespace

// A target of another kind, or a drag over no target yet, gives false. The place is compared as a
// whole, so pieces that stand for an equal place light up together.
bool is_flow_target(const std::optional<DragState>& drag, const FlowDropTarget& place) {
    if (!drag || !drag->target) return false;
    const auto* flow = std::get_if<drop_target::Flow>(&*drag->target);
    return flow && flow->target == place;
}

ui::Element<Message> flow_insert_zone(std::optional<std::string> flow_id,
                                      const std::optional<DragState>& drag, TextSize size) {
    // No predecessor means the front of the flow.
    return drop_zone("Start", {std::nullopt, std::move(flow_id), false}, drag, size, insert_target);
}

// With an empty `after` this is the same place as the "Start" area of that flow, and both would
// light up.
ui::Element<Message> flow_append_zone(std::optional<std::string> after,
                                      std::optional<std::string> flow_id,
                                      const std::optional<DragState>& drag, TextSize size) {
    return drop_zone("End", {std::move(after), std::move(flow_id), false}, drag, size,
                     insert_target);
}

ui::Element<Message> remove_from_flow_zone(const std::optional<DragState>& drag, TextSize size) {
    // The last value is what marks a removal. Without it the place would equal the "Start" area of
    // no flow.
    return drop_zone("Remove from Flow", {std::nullopt, std::nullopt, true}, drag, size,
                     remove_target);
}

ui::Element<Message> arrow_right_icon(TextSize size) {
    // The padding of 8 on each side is the 16 that `arrow_right_width` adds.
    return ui::container<Message>(arrow(icons::arrow_right(), 16, arrow_grey, size))
        .padding(ui::Padding(0, 8));
}

ui::Element<Message> arrow_down_icon(TextSize size) {
    // `straight_arrow_length` leaves out this padding above and below, so a layout has to add it.
    return ui::container<Message>(arrow(icons::arrow_down(), 16, arrow_grey, size))
        .padding(ui::Padding(8, 0));
}

ui::Element<Message> arrow_right_connector(std::optional<std::string> after,
                                           std::optional<std::string> flow_id,
                                           const std::optional<DragState>& drag, TextSize size) {
    // Each side has 12 here against 8 for the plain arrow, which is why the connector has a width
    // function of its own.
    return straight_connector(icons::arrow_right(), ui::Padding(0, 12), std::move(after),
                              std::move(flow_id), drag, size);
}

ui::Element<Message> arrow_down_connector(std::optional<std::string> after,
                                          std::optional<std::string> flow_id,
                                          const std::optional<DragState>& drag, TextSize size) {
    return straight_connector(icons::arrow_down(), ui::Padding(12, 0), std::move(after),
                              std::move(flow_id), drag, size);
}

ui::Element<Message> wrap_arrow_icon(TextSize size) {
    // The two rows form one bent arrow: it leaves at the right end of one row of cards and comes
    // in at the left end of the next.
    return ui::column<Message>(
        {wrap_row(arrow(icons::wrap_arrow_upper(), 14, wrap_grey, size), true),
         wrap_row(arrow(icons::wrap_arrow_lower(), 14, wrap_grey, size), false)});
}

ui::Element<Message> wrap_arrow_connector(std::string after, std::optional<std::string> flow_id,
                                          const std::optional<DragState>& drag, TextSize size) {
    // Both halves stand for this one place and share `lit`, so hovering either lights both. It is
    // copied into each half; moving it into the first would leave the second without its ids.
    const FlowDropTarget place{std::move(after), std::move(flow_id), false};
    const bool lit = is_flow_target(drag, place);
    auto half = [&](const ui::SvgHandle& icon, bool upper) {
        // The tint covers only the box around the arrow, while the mouse area spans the full row,
        // so a drop beside the arrow counts too.
        E boxed = ui::container<Message>(arrow(icon, 14, lit ? highlight_blue : wrap_grey, size))
                      .padding(ui::Padding(4, 8))
                      .style(ui::theme::connector_drop_style(lit));
        return drop_area(wrap_row(std::move(boxed), upper), place);
    };
    return ui::column<Message>(
        {half(icons::wrap_arrow_upper(), true), half(icons::wrap_arrow_lower(), false)});
}

float drop_zone_height(TextSize size) {
    // The 16 is the area's padding of 8 above and below. At a text size of 12 the line is 15.6,
    // rounded up to 16, which gives 32.
    return std::ceil(text_size_scale(12, size) * line_height) + 16;
}

float straight_arrow_length(TextSize size) { return text_size_scale(16, size); }

namespace {
// No glyph of the areas' labels is wider than this share of the text size.
constexpr float widest_glyph = 0.7f;
// Counts bytes as glyphs, which holds for the plain ASCII labels used here. "End" at size 12 gives
// 3 * 0.7 * 12 = 25.2, rounded up to 26, plus 12 of padding on each side: 50.
float zone_width(std::string_view label, TextSize size) {
    return std::ceil(float(label.size()) * widest_glyph * text_size_scale(12, size)) + 24;
}
}  // namespace

float insert_zone_width(TextSize size) { return zone_width("Start", size); }
float append_zone_width(TextSize size) { return zone_width("End", size); }
// For an arrow of 16 this gives 32, and the connector's width below gives 40.
float arrow_right_width(TextSize size) { return straight_arrow_length(size) + 16; }
float arrow_right_connector_width(TextSize size) { return straight_arrow_length(size) + 24; }

// Each half has 8 of row padding, and a connector's box adds 8 more. With an arrow of 14 a row is
// 22 or 30 high, so the pair takes 44 or 60.
float wrap_arrow_height(bool connector, TextSize size) {
    const float row = text_size_scale(14, size) + 8 + (connector ? 8.0f : 0.0f);
    return 2 * row;
}

}  // namespace varnolith
