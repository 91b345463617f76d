#pragma once

// Changes made to the project's files from outside, reloading the project, and the choice the
// user makes when the item open in the editor changed underneath it.

#include <variant>

#include "watcher/file_change.hpp"

namespace varnolith::msg {

struct FilesChangedOnDisk {
    FileChange change;
    friend bool operator==(const FilesChangedOnDisk&, const FilesChangedOnDisk&) = default;
};
struct ReloadProject {
    bool operator==(const ReloadProject&) const = default;
};
struct ConflictKeepMine {
    bool operator==(const ConflictKeepMine&) const = default;
};
struct ConflictUseExternal {
    bool operator==(const ConflictUseExternal&) const = default;
};
struct ConflictDismiss {
    bool operator==(const ConflictDismiss&) const = default;
};

namespace external_changes {
using Any = std::variant<FilesChangedOnDisk, ReloadProject, ConflictKeepMine, ConflictUseExternal,
                         ConflictDismiss>;
}

}  // namespace varnolith::msg
