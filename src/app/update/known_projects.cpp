/*
 * Walks the known projects in order, comparing paths through same_project_path, and stops at the
 * first match.
 */
#include "app/update/known_projects.hpp"

#include "storage/app_data_store.hpp"

namespace varnolith {

std::optional<std::size_t> find_project_index(const std::vector<ProjectEntry>& projects,
                                              const std::filesystem::path& path) {
    for (std::size_t i = 0; i < projects.size(); ++i)
        if (same_project_path(projects[i].path, path)) return i;
    return std::nullopt;
}

}  // namespace varnolith
