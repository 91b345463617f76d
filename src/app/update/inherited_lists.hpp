#pragma once

// Pushes the global assignees, labels and statuses into the open project where it inherits them,
// without ever losing the project's own lists.

namespace varnolith {

struct App;

// Without a project nothing happens. For each list the project inherits, `App.assignees` and
// `App.labels` become copies of the global lists, and the project's assignees.yaml, labels.yaml
// and statuses.yaml are written from the global lists when their text would change; without a
// project path only the lists in `App` change. Before labels.yaml or assignees.yaml is replaced,
// the entries it holds that the global list lacks are kept in its own-list file; a file that
// cannot be read, or whose entries cannot be kept, is not replaced.
// Other failed writes are ignored: the file keeps its old text until a later call succeeds.
void save_statuses_and_refresh(App& app);

// When inheritance is switched off: the kept own list (else the list file as it stands) becomes
// the project's list again, in `App` and in its file; the kept copy goes once it is back. The
// entries the list file holds at that moment beyond the global list join the kept one; while the
// list file cannot be read, both files stay as they are.
void restore_own_labels(App& app);
void restore_own_assignees(App& app);

}  // namespace varnolith
