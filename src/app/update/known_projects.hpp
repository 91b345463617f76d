#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "models/project/app_data.hpp"

namespace varnolith {

// The position of the first known project at `path` (equal component by component).
std::optional<std::size_t> find_project_index(const std::vector<ProjectEntry>& projects,
                                              const std::filesystem::path& path);

}  // namespace varnolith
