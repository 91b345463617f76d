#pragma once

// Saving and reordering a status list from the status dialog, for the global and the project
// lists alike.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/state/settings_forms.hpp"
#include "models/project/statuses.hpp"

namespace varnolith {

// The name lower-cased with every space as "-".
std::string status_id_from_name(std::string_view name);

// Adds the form as a new status (editing id none) or replaces the status with the editing id,
// keeping its order; a new one goes after the largest order. A new id that is empty or taken
// is refused with the reason, and nothing changes.
std::optional<std::string> save_status(std::vector<Status>& statuses, const StatusForm& form,
                                       const std::optional<std::string>& editing_id);

enum class StatusMove { Up, Down };
// Sorts by order (stable), swaps the status with its neighbour and numbers the orders from 0.
// False, with the list untouched, when it is absent or already at that end.
bool move_status(std::vector<Status>& statuses, std::string_view id, StatusMove move);

}  // namespace varnolith
