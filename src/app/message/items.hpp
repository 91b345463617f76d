#pragma once

// Items: the answers of the background item saves.

#include <string>
#include <variant>

#include "base/result.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/issue.hpp"

namespace varnolith::msg {

// The saved record, or the error's display text. `written` is false when the save found a newer
// write of the item and wrote nothing.
struct IssueSaved {
    Result<Issue, std::string> result;
    bool written = true;
    bool operator==(const IssueSaved&) const = default;
};
struct EpicSaved {
    Result<Epic, std::string> result;
    bool written = true;
    bool operator==(const EpicSaved&) const = default;
};
struct BugSaved {
    Result<Bug, std::string> result;
    bool written = true;
    bool operator==(const BugSaved&) const = default;
};

namespace items {
using Any = std::variant<IssueSaved, EpicSaved, BugSaved>;
}

}  // namespace varnolith::msg
