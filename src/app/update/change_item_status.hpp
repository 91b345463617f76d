#pragma once

// Setting an item's status from the item views, archiving it at once when the status completes
// it and the project archives on completion.

#include <string>

namespace varnolith {

struct App;
struct UpdateContext;

// How the two callers differ: the editor's pick list checks for outside changes, keeps the
// editor's marks and says "Status updated"; the inline change of the list and the board does none
// of that.
struct StatusChangeMode {
    bool from_editor = true;
};

// Completed statuses are those of the application-wide list.
void change_item_status(App& app, const UpdateContext& ctx, const std::string& id,
                        const std::string& status, StatusChangeMode mode = {});

}  // namespace varnolith
