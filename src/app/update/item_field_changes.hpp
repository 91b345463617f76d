#pragma once

// The item-field changes of the item editor and the expanded item view. Each edits the record in
// its list and writes its file at once; a success shows its notice, a failed write an error.

#include <cstddef>
#include <optional>
#include <string>

#include "app/update/update.hpp"
#include "models/enums.hpp"

namespace varnolith {

struct App;
struct UpdateContext;

Task set_item_priority(App& app, const UpdateContext& ctx, const std::string& id,
                       std::optional<Priority> priority);
Task set_item_assignee(App& app, const UpdateContext& ctx, const std::string& id,
                       std::optional<std::string> assignee_id);
Task set_item_reporter(App& app, const UpdateContext& ctx, const std::string& id,
                       std::optional<std::string> reporter_id);
Task set_item_sprint(App& app, const UpdateContext& ctx, const std::string& id,
                     std::optional<std::string> sprint_id);
Task set_item_epic(App& app, const UpdateContext& ctx, const std::string& id,
                   std::optional<std::string> epic_id);
Task set_item_resolution(App& app, const UpdateContext& ctx, const std::string& id,
                         std::optional<Resolution> resolution);
Task set_item_effort(App& app, const UpdateContext& ctx, const std::string& id,
                     std::optional<EstimatedEffort> effort);
// The file moves to the new channel's folder; the old one goes only after that write succeeded.
Task move_item_to_channel(App& app, const UpdateContext& ctx, const std::string& id,
                          std::string channel_id);
Task add_item_label(App& app, const UpdateContext& ctx, const std::string& id,
                    const std::string& label_id);
Task remove_item_label(App& app, const UpdateContext& ctx, const std::string& id,
                       const std::string& label_id);

// These two answer with a follow-up notice instead of showing it at once. A blank title is
// refused with "Title is required".
Task save_item_title(App& app, const UpdateContext& ctx, const std::string& id, std::string title);
Task save_item_description(App& app, const UpdateContext& ctx, const std::string& id,
                           std::optional<std::string> description);
// From the editor's inputs. Fields of the stored blocks that the editor does not show are kept.
// Additional details also write an issue's completion requirements.
Task save_additional_details(App& app, const UpdateContext& ctx, const std::string& id);
Task save_environment(App& app, const UpdateContext& ctx, const std::string& id);
Task save_ai_agent_support(App& app, const UpdateContext& ctx, const std::string& id);

// Both sides of a blocking relation are kept in step.
Task add_blocks_dependency(App& app, const UpdateContext& ctx, const std::string& id,
                           const std::string& other_id);
Task remove_blocks_dependency(App& app, const UpdateContext& ctx, const std::string& id,
                              const std::string& other_id);
Task add_blocked_by_dependency(App& app, const UpdateContext& ctx, const std::string& id,
                               const std::string& other_id);
Task remove_blocked_by_dependency(App& app, const UpdateContext& ctx, const std::string& id,
                                  const std::string& other_id);

Task add_external_link(App& app, const UpdateContext& ctx, const std::string& id);
Task remove_external_link(App& app, const UpdateContext& ctx, const std::string& id,
                          std::size_t position);

}  // namespace varnolith
