#pragma once

// Moving finished items to the archive, by hand or by age, and emptying the archive.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnolith {

struct App;
struct UpdateContext;

// Archives the first issue, else bug, else epic with the ID; an unknown ID does nothing.
void archive_item(App& app, const UpdateContext& ctx, const std::string& id);

// Archives every item in a completed status whose completion lies the configured number of days
// or more in the past, and says how many.
void auto_archive_completed(App& app, const UpdateContext& ctx);

// Deletes every archived item file in the folders of the listed channels, and says how many.
void purge_archived_items(App& app, const UpdateContext& ctx);

// An unsigned 32-bit decimal with an optional leading "+"; anything else is none.
std::optional<std::uint32_t> parse_archive_days(std::string_view text);

}  // namespace varnolith
