#pragma once

// An outside change to the file of the item open in the editor, waiting for the user's choice.

#include <optional>
#include <string>
#include <vector>

#include "app/state/work_item.hpp"
#include "models/time.hpp"

namespace varnolith {

struct ConflictState {
    std::string item_id;
    std::vector<std::string> changes;  // lines that describe how the file differs
    std::optional<WorkItem> external;  // none when the file vanished or could not be read
    // The external version's `updated_at`; the moment of detection when there is none.
    Timestamp external_updated_at;
    // The editor's base with the field change whose save raised the conflict, kept for "Keep My
    // Changes"; none when no save raised it.
    std::optional<WorkItem> pending;

    bool operator==(const ConflictState&) const = default;
};

}  // namespace varnolith
