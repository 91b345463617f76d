#pragma once

// How many items use an assignee, a label or a sprint, as the delete confirmations say, and
// clearing a deleted sprint from the items.

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "app/state/label_usage.hpp"

namespace varnolith {

struct App;
struct UpdateContext;

// Issues and bugs assigned to the id whose status the global list does not mark completed.
std::size_t active_items_assigned(const App& app, std::string_view assignee_id);
// Issues and bugs in the sprint.
std::size_t items_in_sprint(const App& app, std::string_view sprint_id);

// Clears the sprint from every issue and bug in it and writes each at once over its file as it is
// now, leaving `updated_at` as it was; a failed write is said and skipped.
void clear_sprint_from_items(App& app, const UpdateContext& ctx, const std::filesystem::path& data,
                             std::string_view sprint_id);

}  // namespace varnolith
