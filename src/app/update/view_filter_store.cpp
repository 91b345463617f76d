/*
 * Copies the view's filters, grouping and sorts into the open project's settings before writing
 * them, and prunes label filters in memory.
 */
#include "app/update/view_filter_store.hpp"

#include <algorithm>

#include "app/state/app.hpp"
#include "app/update/project_file.hpp"
#include "storage/layout.hpp"

namespace varnolith {

void persist_view_filters(App& app) {
    if (!app.project || !app.project_path) return;
    ProjectSettings& saved = app.project->settings;
    saved.saved_completion_filter = app.completion_filter;
    saved.saved_group_by = app.group_by;
    saved.saved_label_filters = app.label_filters;
    saved.saved_type_filters = app.type_filters;
    saved.saved_sorts = app.sort_criteria;
    (void)save_project_file(app, data_folder(*app.project_path));
}

// Does not save: the caller must persist a removal. With no labels loaded every id counts as
// unknown, so load them first.
bool drop_unknown_label_filters(App& app) {
    return std::erase_if(app.label_filters, [&app](const std::string& id) {
               return std::none_of(app.labels.begin(), app.labels.end(),
                                   [&id](const Label& l) { return l.id == id; });
           }) > 0;
}

}  // namespace varnolith
