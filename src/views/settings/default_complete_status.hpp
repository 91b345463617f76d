#pragma once

// The pick list of the status that Mark Complete uses, with its heading, for either scope.

#include <optional>
#include <string>
#include <vector>

#include "app/message/message.hpp"
#include "models/enums.hpp"
#include "models/project/statuses.hpp"
#include "ui/element.hpp"

namespace varnolith {

// Auto (no id) or one completed status.
struct DefaultCompleteStatusOption {
    std::optional<std::string> id;
    std::string name;

    bool operator==(const DefaultCompleteStatusOption&) const = default;
};

// "Auto (first completed)" for Auto, else the status's name.
std::string to_string(const DefaultCompleteStatusOption& option);

// Auto, then every completed status in stored order; none given counts as an empty list.
std::vector<DefaultCompleteStatusOption> default_complete_status_options(
    const StatusConfig* config);
// The option whose id is the stored default; Auto when none is stored or it names no completed
// status.
DefaultCompleteStatusOption selected_default_complete_status(const StatusConfig* config);

// The gap, heading, description, gap and pick list that follow a status list in its column.
std::vector<ui::Element<Message>> default_complete_status_section(const StatusConfig* config,
                                                                  bool global, TextSize size);

}  // namespace varnolith
