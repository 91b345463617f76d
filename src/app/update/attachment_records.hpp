#pragma once

// The attachment list of an issue or bug, changed the one way every attachment action changes
// it: find the issue, else the bug, with the ID; change its list; stamp it now; write it at once.
// A failed write is dropped (the state keeps the change), and the item editor's marks follow the
// write so the watcher's report of it is not taken for an outside change.

#include <filesystem>
#include <string_view>

#include "app/state/app.hpp"
#include "app/update/context.hpp"
#include "models/work_items/relationship_blocks.hpp"

namespace varnolith {

// Appends the record. False when no issue or bug has the ID: nothing changed.
bool record_attachment(App& app, const UpdateContext& ctx, const std::filesystem::path& data,
                       std::string_view item_id, Attachment attachment);

// Drops every record named `filename`, keeping the others in order. False when no issue or bug
// has the ID.
bool drop_attachment_records(App& app, const UpdateContext& ctx, const std::filesystem::path& data,
                             std::string_view item_id, std::string_view filename);

}  // namespace varnolith
