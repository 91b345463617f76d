#pragma once

// Theme, start-up data and opening projects.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "base/result.hpp"
#include "models/enum_types.hpp"

namespace varnolith {
struct AppDataFile;
struct ProjectData;
}  // namespace varnolith

namespace varnolith::msg {

struct ThemeSelected {
    ThemeMode mode = ThemeMode::Light;
    bool operator==(const ThemeSelected&) const = default;
};
// Ctrl+1 .. Ctrl+4 as 0 .. 3.
struct ViewShortcut {
    std::uint8_t index = 0;
    bool operator==(const ViewShortcut&) const = default;
};
struct OpenRecentProject {
    std::size_t index = 0;
    bool operator==(const OpenRecentProject&) const = default;
};
struct ShowNewProjectDialog {
    bool operator==(const ShowNewProjectDialog&) const = default;
};
struct OpenExistingProject {
    bool operator==(const OpenExistingProject&) const = default;
};
// None when the folder picker was cancelled.
struct ExistingFolderPicked {
    std::optional<std::filesystem::path> folder;
    bool operator==(const ExistingFolderPicked&) const = default;
};
struct OpenProjectPath {
    std::optional<std::filesystem::path> path;
    bool operator==(const OpenProjectPath&) const = default;
};
struct AppDataLoaded {
    Result<std::shared_ptr<const AppDataFile>, std::string> result;
    bool operator==(const AppDataLoaded&) const = default;
};
// The folder whose load this answers, and its project or the error text. The project travels
// on the heap: it is large, and the arm moves its lists out.
struct ProjectLoaded {
    std::filesystem::path path;
    Result<std::shared_ptr<ProjectData>, std::string> result;
    bool operator==(const ProjectLoaded&) const = default;
};
// The error text of registering a project as known, none on success.
struct ProjectRegistered {
    std::optional<std::string> error;
    bool operator==(const ProjectRegistered&) const = default;
};
struct LastOpenedSaved {
    std::optional<std::string> error;
    bool operator==(const LastOpenedSaved&) const = default;
};
struct ItemClicked {
    std::string id;
    friend bool operator==(const ItemClicked&, const ItemClicked&) = default;
};
struct SortPreferenceChanged {
    BacklogSortBy sort_by = BacklogSortBy::Priority;
    bool operator==(const SortPreferenceChanged&) const = default;
};

namespace project_opening {
using Any = std::variant<ThemeSelected, ViewShortcut, OpenRecentProject, ShowNewProjectDialog,
                         OpenExistingProject, ExistingFolderPicked, OpenProjectPath, AppDataLoaded,
                         ProjectLoaded, ProjectRegistered, LastOpenedSaved, ItemClicked,
                         SortPreferenceChanged>;
}

}  // namespace varnolith::msg
