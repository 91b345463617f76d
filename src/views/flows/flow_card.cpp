/*
 * Builds a flow card from a work item and the context shared by a pass of cards. The horizontal
 * and vertical forms differ only in the size they hand to `card`, which asks `flow_card_title` for
 * the short title and `indicator_badges` for the badge data, then turns each badge into an
 * element. The item is a variant, so the parts that depend on its kind are chosen at compile time
 * inside visits. A press on the card starts a drag with the item's id, status and position, and a
 * release asks for the drop; the card itself keeps no drag state.
 */
#include "views/flows/flow_card.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "app/message/item_editor.hpp"
#include "app/message/item_status.hpp"
#include "models/text_helpers.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "views/components/text_sizes.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// A title of up to 30 bytes stays whole. A longer one keeps at most 27, which with the three dots
// makes 30 again, so a cut title is never longer than an uncut one may be.
constexpr std::size_t title_whole_bytes = 30;
constexpr std::size_t title_cut_bytes = 27;
constexpr ui::Color id_grey{0.6f, 0.6f, 0.6f, 1};
constexpr ui::Color view_blue{0.4f, 0.6f, 0.9f, 1};

// An empty string counts as absent, so a field that was cleared earns no badge.
bool present(const std::optional<std::string>& text) { return text && !text->empty(); }

// Used with `if constexpr`, so the guarded branches are not instantiated for `Epic` and may read
// members that type does not have.
template <class Item>
constexpr bool has_links = !std::is_same_v<Item, Epic>;

// The first assignee whose id or alias matches decides, AI agent or not.
bool assigned_to_agent(const std::optional<std::string>& assignee_id,
                       std::span<const Assignee> assignees) {
    if (!assignee_id) return false;
    // Id and alias are tested together for each entry, so list order beats the kind of match: a
    // person listed first whose alias matches hides an agent further down whose id matches.
    const auto found = std::find_if(assignees.begin(), assignees.end(), [&](const Assignee& a) {
        return a.id == *assignee_id || a.alias == *assignee_id;
    });
    return found != assignees.end() && found->type == AssigneeType::AiAgent;
}

// Shared by both card forms. The height is always fixed, which lets a layout count with the
// header's constants; the width may be fixed or fill the lane.
E card(const WorkItem& item, std::size_t index, const FlowCardContext& c, ui::Length width,
       float height) {
    const TextSize size = c.text_size;
    const std::uint16_t s11 = text_size_scale(11, size);
    const std::string& id = work_item_id(item);
    E top =
        ui::row<Message>({ui::text("[" + id + "]").size(s11).color(id_grey), ui::horizontal_space(),
                          ui::button<Message>(ui::text("View").size(s11).color(view_blue))
                              .padding(ui::Padding(2, 6))
                              .style(ui::theme::flow_link_button_style)
                              .on_press(msg::OpenItem{id})})
            .align_y(ui::Center);
    std::vector<E> badges;
    // Badge data holds views, while `indicator_badge` takes strings of its own, hence the copies.
    for (const IndicatorBadge& b : indicator_badges(item, c.assignees))
        badges.push_back(indicator_badge(std::string(b.glyph), b.colour, text_size_scale(10, size),
                                         std::string(b.tip)));
    // The index counts from zero and the card from one: index 0 shows "1".
    E position = ui::container<Message>(ui::text(std::to_string(index + 1)).size(s11))
                     .padding(ui::Padding(2, 6))
                     .style(ui::theme::muted_box_style);
    E bottom = ui::row<Message>({std::move(position), ui::horizontal_space(),
                                 ui::row<Message>(std::move(badges)).spacing(4)})
                   .align_y(ui::Center);
    E body =
        ui::column<Message>(
            {std::move(top),
             ui::text(flow_card_title(work_item_title(item))).size(text_size_step(10, 2, size)),
             ui::vertical_space(), std::move(bottom)})
            .padding(10)
            .spacing(4);
    // An empty `dragged_id` equals no id, so without a drag no card gets the dragged look. Cards
    // that share the id all get it.
    const bool dragged = c.dragged_id == id;
    auto [status, place] = std::visit(
        [](const auto& i) {
            // Every kind of item must yield the same pair type here, or the visit does not
            // compile. The pair holds copies, so the status can be moved into the message without
            // touching the item.
            return std::pair{i.workflow.status, i.scheduling.position};
        },
        item);
    // The press records where the item came from; the release carries no place, so the target has
    // to be known from the drag by then.
    return ui::mouse_area<Message>(ui::container<Message>(std::move(body))
                                       .width(width)
                                       .height(ui::Fixed(height))
                                       .style(ui::theme::flow_card_style(dragged)))
        .on_press(msg::DragStart{id, std::move(status), static_cast<std::int32_t>(place)})
        .on_release(msg::DragDrop{});
}

}  // namespace

std::string flow_card_title(std::string_view title) {
    // The limit counts bytes, not letters. Sixteen two-byte letters are 32 bytes and are cut: byte
    // 27 falls inside the fourteenth letter, so 26 bytes, 13 letters, remain before the dots.
    if (title.size() <= title_whole_bytes) return std::string(title);
    return std::string(cut_at_char_start(title, title_cut_bytes)) + "...";
}

// The order of the pushes is the order on the card. Glyphs and tips are views of string literals,
// so the result may outlive the item.
std::vector<IndicatorBadge> indicator_badges(const WorkItem& item,
                                             std::span<const Assignee> assignees) {
    std::vector<IndicatorBadge> out;
    std::visit(
        [&](const auto& i) {
            using Item = std::decay_t<decltype(i)>;
            // Stays false for every kind but `Issue`, so for the others the "?" badge depends on
            // the description alone.
            bool criteria = false;
            if constexpr (has_links<Item>) {
                if (!i.relationships.blocked_by.empty())
                    out.push_back({"B", {0.86f, 0.15f, 0.15f, 1}, "Blocked by other items"});
                if (!i.relationships.blocks.empty())
                    out.push_back({"!", {0.97f, 0.45f, 0.09f, 1}, "Blocks other items"});
            }
            if constexpr (std::is_same_v<Item, Issue>) {
                criteria = !i.requirements.acceptance_criteria.empty();
                if (present(i.requirements.completion_requirements))
                    out.push_back({"R", {0.13f, 0.77f, 0.37f, 1}, "Has completion requirements"});
                if (criteria)
                    out.push_back({"A", {0.23f, 0.51f, 0.96f, 1}, "Has acceptance criteria"});
            }
            // "D" and "?" exclude each other. An issue with criteria but no description gets
            // neither, since its "A" badge already shows that something is written down.
            if (present(i.description))
                out.push_back({"D", {0.42f, 0.45f, 0.5f, 1}, "Has description"});
            else if (!criteria)
                out.push_back({"?", {0.92f, 0.7f, 0.03f, 1}, "Missing description and criteria"});
            if constexpr (has_links<Item>) {
                if (assigned_to_agent(i.people.assignee_id, assignees))
                    out.push_back({"@", {0.55f, 0.36f, 0.96f, 1}, "Assigned to AI agent"});
            }
        },
        item);
    return out;
}

// Takes its texts by value and moves them into the elements, so the caller's strings need not
// outlive the call.
ui::Element<Message> indicator_badge(std::string glyph, ui::Color colour, float size,
                                     std::string tip) {
    E badge =
        ui::container<Message>(ui::text(std::move(glyph)).size(size).color(ui::Color::white()))
            .padding(ui::Padding(1, 4))
            .style(ui::theme::colour_chip_style(colour));
    return ui::tooltip<Message>(std::move(badge), ui::text(std::move(tip)),
                                ui::TooltipPosition::Top)
        .gap(0)
        .padding(ui::Padding(5))
        .style(ui::theme::muted_box_style);
}

// The fixed width lets a horizontal layout work out how many cards fit in a row.
ui::Element<Message> flow_card_horizontal(const WorkItem& item, std::size_t index,
                                          const FlowCardContext& context) {
    return card(item, index, context, ui::Fixed(flow_card_width), flow_card_height);
}

// Fills the width it is given and is 80 high instead of 100.
ui::Element<Message> flow_card_vertical(const WorkItem& item, std::size_t index,
                                        const FlowCardContext& context) {
    return card(item, index, context, ui::Fill, flow_card_vertical_height);
}

}  // namespace varnolith
