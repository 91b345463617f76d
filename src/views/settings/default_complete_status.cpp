/*
 * Turns a status configuration into the pick list for the default completed status. The options
 * are listed once by one function, the stored id is looked up in that same list by another, and
 * the section puts the result under its heading. Since the selection is taken from the list or
 * equals its Auto entry, the value shown matches an entry. Choosing one sends a message with its
 * id, or with no id for Auto.
 */
#include "views/settings/default_complete_status.hpp"

#include <utility>

#include "app/message/archiving.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"
#include "views/components/text_sizes.hpp"
#include "views/settings/settings_rows.hpp"

namespace varnolith {

std::string to_string(const DefaultCompleteStatusOption& option) {
    return option.id ? option.name : "Auto (first completed)";
}

std::vector<DefaultCompleteStatusOption> default_complete_status_options(
    const StatusConfig* config) {
    // The inner braces make one value-initialised option, so Auto is present even when the
    // configuration is null.
    std::vector<DefaultCompleteStatusOption> options{{}};
    if (!config) return options;
    for (const Status& status : config->statuses)
        if (status.is_completed) options.push_back({status.id, status.name});
    return options;
}

DefaultCompleteStatusOption selected_default_complete_status(const StatusConfig* config) {
    if (!config || !config->default_complete_status) return {};
    // A default is stored at this point, so the Auto entry, which has no id, cannot match. The
    // return copies the option out of the temporary list before that list is destroyed.
    for (auto& option : default_complete_status_options(config))
        if (option.id == config->default_complete_status) return option;
    return {};
}

std::vector<ui::Element<Message>> default_complete_status_section(const StatusConfig* config,
                                                                  bool global, TextSize size) {
    auto pick = ui::pick_list<Message>(
                    default_complete_status_options(config),
                    std::optional(selected_default_complete_status(config)),
                    [global](const DefaultCompleteStatusOption& option) {
                        // Each branch is wrapped in Message because the two message types differ
                        // and a conditional needs one common type.
                        return global ? Message{msg::SetGlobalDefaultCompleteStatus{option.id}}
                                      : Message{msg::SetProjectDefaultCompleteStatus{option.id}};
                    })
                    .text_size(text_size_scale(12, size))
                    .padding(ui::Padding(8, 12));
    std::vector<ui::Element<Message>> out;
    out.push_back(settings_gap(16));
    out.push_back(
        scaled_text("Default Complete Status", 14, size).style(ui::theme::body_text_style));
    out.push_back(scaled_text("The status used when marking items as complete via the Mark "
                              "Complete button.",
                              12, size)
                      .style(ui::theme::muted_text_style));
    out.push_back(settings_gap(4));
    out.push_back(std::move(pick));
    return out;
}

}  // namespace varnolith
