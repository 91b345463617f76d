/*
 * Makes the outlined Save button and reads the fields that each kind of item holds under the same
 * name, so that callers need not visit the variant themselves.
 */
#include "views/item_editor/editor_parts.hpp"

#include "ui/theme/button_styles.hpp"

namespace varnolith::item_editor_parts {

E outlined_save_button(Message press, TextSize size) {
    return ui::button<Message>(scaled_text("Save", 12, size).style(ui::theme::muted_text_style))
        .padding(ui::Padding(8, 12))
        .style(ui::theme::rounded_muted_outline_button_style)
        .on_press(std::move(press));
}

// The spelled-out return type stops the lambda from returning a copy, which would leave a
// reference to a dead temporary. The result points into `item` and must not outlive it.
const std::string& item_status(const WorkItem& item) {
    return std::visit([](const auto& i) -> const std::string& { return i.workflow.status; }, item);
}

// std::visit needs one return type, so workflow.priority must have the same type in each kind.
std::optional<Priority> item_priority(const WorkItem& item) {
    return std::visit([](const auto& i) { return i.workflow.priority; }, item);
}

const std::vector<std::string>& item_labels(const WorkItem& item) {
    return std::visit([](const auto& i) -> const std::vector<std::string>& { return i.labels; },
                      item);
}

const std::vector<ExternalLink>& item_external_links(const WorkItem& item) {
    return std::visit(
        [](const auto& i) -> const std::vector<ExternalLink>& { return i.external_links; }, item);
}

}  // namespace varnolith::item_editor_parts
