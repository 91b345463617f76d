#pragma once

// Pushes the global assignees, labels and statuses into the open project where it inherits them.

namespace varnolith {

struct App;

// Without a project nothing happens. For each list the project inherits, `App.assignees` and
// `App.labels` become copies of the global lists, and the project's assignees.yaml, labels.yaml
// and statuses.yaml are written from the global lists when their text would change; without a
// project path only the lists in `App` change. Failed writes are ignored: the file keeps its old
// text until a later call succeeds.
void save_statuses_and_refresh(App& app);

}  // namespace varnolith
