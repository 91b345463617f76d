/*
 * Lays out the item editor as a header, a scrolling body and a footer of actions, and frames it
 * either as a pane or as a drawer over a backdrop. offcanvas_view picks the frame and item_editor
 * fills it, so both frames hold the same content. The item's kind picks the badge and decides
 * which sections the body gets. App and the item are only read here; presses leave as messages,
 * and the header's ×, the backdrop and the footer's Close all send CloseItemEditor.
 */
#include "views/item_editor/offcanvas.hpp"

#include <string>
#include <utility>

#include "app/message/archiving.hpp"
#include "app/message/item_editor.hpp"
#include "app/message/terminals.hpp"
#include "app/state/widget_ids.hpp"
#include "ui/color.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/collapsible_section.hpp"
#include "views/components/scaled_text.hpp"
#include "views/item_editor/ai_agent_section.hpp"
#include "views/item_editor/assignment_fields.hpp"
#include "views/item_editor/editor_blocks.hpp"
#include "views/item_editor/editor_parts.hpp"
#include "views/item_editor/relationships_section.hpp"
#include "views/item_editor/supporting_info_section.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

constexpr float panel_width = 540;
// Header, body and footer share this padding, so their contents line up at the left and right
// edges.
const ui::Padding band_padding(16, 20);

struct KindBadge {
    const char* text;
    std::uint32_t colour;
};
// The badge says "Issue" whatever word the user chose for the kind.
constexpr KindBadge kind_badges[] = {{"Epic", 0x8B5CF6}, {"Issue", 0x3B82F6}, {"Bug", 0xEF4444}};

E gap(float height) { return ui::space(ui::Shrink, ui::Fixed(height)); }

E band(E content) {
    return ui::container<Message>(std::move(content))
        .width(ui::Fill)
        .padding(band_padding)
        .style(ui::theme::outline_style);
}

E header(const WorkItem& item, TextSize size) {
    // The enum's value is the index, so the rows of kind_badges must stand in the order of
    // ItemType, and a new kind needs a row of its own or the index runs past the end.
    const KindBadge& badge = kind_badges[static_cast<std::size_t>(work_item_type(item))];
    auto kind =
        ui::container<Message>(scaled_text(badge.text, 11, size).style(ui::theme::white_text_style))
            .padding(ui::Padding(3, 8))
            .style(ui::theme::rounded_fill_style(ui::Color::from_hex(badge.colour)));
    auto close =
        ui::button<Message>(scaled_text("\u00D7", 16, size).style(ui::theme::muted_text_style))
            .padding(ui::Padding(4, 10))
            .style(ui::theme::ghost_button_style)
            .on_press(msg::CloseItemEditor{});
    // The flexible space takes the free width and pushes × to the right edge.
    return band(ui::row<Message>(
                    {std::move(kind),
                     scaled_text(work_item_id(item), 13, size).style(ui::theme::muted_text_style),
                     ui::horizontal_space(), std::move(close)})
                    .spacing(8)
                    .align_y(ui::Center));
}

// The first four sections are there for each kind of item. The later ones are pushed together with
// the gap in front of them, so a section left out leaves no empty space behind.
E body(const App& app, const WorkItem& item) {
    const TextSize size = app.text_size;
    const std::string& id = work_item_id(item);
    // The two headers in this list get fixed arguments and their content follows unconditionally,
    // so neither section folds.
    auto sections =
        ui::column<Message>(
            {editor_title_block(app, id), gap(12), editor_description_block(app, id), gap(24),
             collapsible_header("Status & Triage", false, false, std::nullopt, size), gap(12),
             triage_row(item, size), gap(20),
             collapsible_header("Assignment", false, false, std::nullopt, size), gap(12),
             assignment_fields(item, id, app.assignees, app.labels, app.sprints, app.epics,
                               app.channels, size)})
            .padding(band_padding);
    // An epic without links ends after the assignment fields. With one link it also gets the
    // relationships section, but not the supporting information or the agent section; issues and
    // bugs get all three.
    const bool epic = work_item_type(item) == ItemType::Epic;
    if (!epic || !item_editor_parts::item_external_links(item).empty()) {
        sections.push(gap(28));
        sections.push(relationships_section(app, item));
    }
    if (!epic) {
        sections.push(gap(28));
        sections.push(supporting_info_section(app, item));
        sections.push(gap(24));
        sections.push(ai_agent_section(app, id));
    }
    sections.push(gap(20));
    return ui::scrollable<Message>(std::move(sections))
        .id(std::string(ids::offcanvas_content))
        .width(ui::Fill)
        .height(ui::Fill);
}

// The message is optional, but each button of the footer passes one.
E footer_button(const char* label, ui::TextStyleFn label_style, float horizontal,
                ui::ButtonStyleFn style, std::optional<Message> press, TextSize size) {
    return ui::button<Message>(scaled_text(label, 13, size).style(std::move(label_style)))
        .padding(ui::Padding(10, horizontal))
        .style(std::move(style))
        .on_press_maybe(std::move(press));
}

E footer(const std::string& id, TextSize size) {
    using namespace ui::theme;
    // The flexible space splits the row: Archive and Agent stand on the left, Mark Complete and
    // Close on the right. The first three messages carry the item's id, while closing needs none.
    return band(
        ui::row<Message>(
            {footer_button("Archive", muted_text_style, 20, rounded_muted_outline_button_style,
                           msg::ArchiveItemRequested{id}, size),
             footer_button("\u2192 Agent", white_text_style, 16, violet_button_style,
                           msg::SendToAgentRequested{id}, size),
             ui::horizontal_space(),
             footer_button("Mark Complete", white_text_style, 20, complete_button_style,
                           msg::MarkCompleteRequested{id}, size),
             footer_button("Close", white_text_style, 20, primary_button_style,
                           msg::CloseItemEditor{}, size)})
            .spacing(12)
            .align_y(ui::Center));
}

}  // namespace

// The body is the part that scrolls and fills the height left over, so the header and the footer
// stay in view however long the sections grow.
ui::Element<Message> item_editor(const App& app, const WorkItem& item) {
    return ui::column<Message>({header(item, app.text_size), body(app, item),
                                footer(work_item_id(item), app.text_size)})
        .width(ui::Fill)
        .height(ui::Fill);
}

ui::Element<Message> offcanvas_view(const App& app, const WorkItem& item, bool split) {
    // A pane has no backdrop, so here only the panel's own × and Close buttons send the closing
    // message.
    if (split)
        return ui::container<Message>(item_editor(app, item))
            .width(ui::Fill)
            .height(ui::Fill)
            .style(ui::theme::side_panel_style);
    // The backdrop is a button with an empty label, stretched over the whole area so that a press
    // beside the panel closes it.
    auto backdrop = ui::button<Message>(ui::text("").size(1))
                        .width(ui::Fill)
                        .height(ui::Fill)
                        .style(ui::theme::backdrop_button_style)
                        .on_press(msg::CloseItemEditor{});
    auto panel = ui::container<Message>(item_editor(app, item))
                     .width(ui::Fixed(panel_width))
                     .height(ui::Fill)
                     .style(ui::theme::drawer_style);
    // The order matters: the later child lies on top, so the panel covers the backdrop and not the
    // other way round. The outer container fills the area only to push the panel to the right; in
    // an area 1440 wide the panel starts at 1440 - 540 = 900.
    return ui::stack<Message>({std::move(backdrop), ui::container<Message>(std::move(panel))
                                                        .width(ui::Fill)
                                                        .height(ui::Fill)
                                                        .align_x(ui::End)});
}

}  // namespace varnolith
