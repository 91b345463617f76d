#pragma once

// Items: the answers of the background item saves.

#include <string>
#include <variant>

#include "app/state/item_write.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/issue.hpp"

namespace varnolith::msg {

// What the write found and did. `written` is false when the save found a newer write of the
// item queued and did nothing.
struct IssueSaved {
    ItemWrite<Issue> write;
    Issue queued;  // the change as it was asked
    bool written = true;
    bool operator==(const IssueSaved&) const = default;
};
struct EpicSaved {
    ItemWrite<Epic> write;
    Epic queued;  // the change as it was asked
    bool written = true;
    bool operator==(const EpicSaved&) const = default;
};
struct BugSaved {
    ItemWrite<Bug> write;
    Bug queued;  // the change as it was asked
    bool written = true;
    bool operator==(const BugSaved&) const = default;
};

namespace items {
using Any = std::variant<IssueSaved, EpicSaved, BugSaved>;
}

}  // namespace varnolith::msg
