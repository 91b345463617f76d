#pragma once

// A copy of one epic, issue or bug of the open project, as the palette, the editor and the
// conflict check hand it around.

#include <optional>
#include <string_view>
#include <variant>

#include "models/enums.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/issue.hpp"

namespace varnolith {

struct App;

// The alternatives are in `ItemType` order, so the index is the kind.
using WorkItem = std::variant<Epic, Issue, Bug>;

ItemType work_item_type(const WorkItem& item);
const std::string& work_item_id(const WorkItem& item);
const std::string& work_item_title(const WorkItem& item);

// The first record with that ID among the issues, then the bugs, then the epics: an ID present
// both as an issue and as a bug is the issue.
std::optional<WorkItem> find_work_item(const App& app, std::string_view id);

}  // namespace varnolith
