#pragma once

// The view filters remembered per project, and keeping every filter to ids that still exist.

namespace varnolith {

struct App;

// Copies the completion filter, grouping, label and type filters and sorts into the open
// project's settings and writes project.yaml (keeping counters bumped on disk). Without an open
// project nothing changes; a failed write is dropped, the view keeps the change for this run.
void persist_view_filters(App& app);

// Removes label filter ids that name none of `App.labels`; true when one was removed. A dangling
// id would hide every item.
bool drop_unknown_label_filters(App& app);

}  // namespace varnolith
