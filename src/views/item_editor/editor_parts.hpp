#pragma once

// Pieces the item editor's sections share: field titles, the outlined "Save", its multi-line
// editors and pick lists, and the fields every kind of item reads alike.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/message/message.hpp"
#include "app/state/work_item.hpp"
#include "models/enums.hpp"
#include "ui/editor_content.hpp"
#include "ui/element.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith::item_editor_parts {

using E = ui::Element<Message>;

// A muted title over a field or block, base 11 unless said.
inline ui::Text field_title(std::string text, TextSize size, std::uint16_t base = 11) {
    return scaled_text(std::move(text), base, size).style(ui::theme::muted_text_style);
}

// "Save" in a muted outline: the title's, the description's and the blocks' own.
E outlined_save_button(Message press, TextSize size);

// A multi-line editor of fill width and the given height, text base 13, padding 12, sending
// `Edited{action}` for every edit.
template <class Edited>
E block_editor(const ui::EditorContent& content, std::string placeholder, float height,
               ui::TextInputStyleFn style, TextSize size) {
    return ui::text_editor<Message>(content)
        .placeholder(std::move(placeholder))
        .size(text_size_scale(13, size))
        .width(ui::Fill)
        .height(ui::Fixed(height))
        .padding(12)
        .style(std::move(style))
        .on_action([](ui::EditorAction action) { return Message{Edited{std::move(action)}}; });
}

// A pick list in the toolkit's own look at its natural width, without a placeholder.
template <class T, class F>
E field_pick_list(std::vector<T> options, std::optional<std::type_identity_t<T>> selected,
                  F on_select, std::uint16_t base, ui::Padding padding, TextSize size) {
    return ui::pick_list<Message>(std::move(options), selected, std::move(on_select))
        .text_size(text_size_scale(base, size))
        .padding(padding);
}

const std::string& item_status(const WorkItem& item);
std::optional<Priority> item_priority(const WorkItem& item);
const std::vector<std::string>& item_labels(const WorkItem& item);
const std::vector<ExternalLink>& item_external_links(const WorkItem& item);

}  // namespace varnolith::item_editor_parts
