#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace varnolith {

namespace file_change {
struct ProjectConfigChanged {
    bool operator==(const ProjectConfigChanged&) const = default;
};
struct AssigneesChanged {
    bool operator==(const AssigneesChanged&) const = default;
};
struct LabelsChanged {
    bool operator==(const LabelsChanged&) const = default;
};
struct EpicChanged {
    std::string id;
    bool operator==(const EpicChanged&) const = default;
};
struct IssueChanged {
    std::string id;
    bool operator==(const IssueChanged&) const = default;
};
struct BugChanged {
    std::string id;
    bool operator==(const BugChanged&) const = default;
};
struct FlowChanged {
    std::string id;
    bool operator==(const FlowChanged&) const = default;
};
}  // namespace file_change

// Which kind of file of the hidden project folder changed; the item and flow kinds carry the ID
// taken from the file name.
using FileChangeKind =
    std::variant<file_change::ProjectConfigChanged, file_change::AssigneesChanged,
                 file_change::LabelsChanged, file_change::EpicChanged, file_change::IssueChanged,
                 file_change::BugChanged, file_change::FlowChanged>;

// One debounced change. Whether the file was written or removed is not told: the consumer reads it.
struct FileChange {
    FileChangeKind kind;
    bool operator==(const FileChange&) const = default;
};

// Only names are examined, never the disk: a YAML file ("yaml" or "yml", case-sensitive) named
// project.yaml, assignees.yaml or labels.yaml anywhere, else one directly inside epics/, issues/,
// bugs/ or flows/ whose name does not start with '.'. Everything else (archive/, other lists,
// notes, non-YAML files, the hidden names outside tools save through) gives nothing.
[[nodiscard]] std::optional<FileChangeKind> classify_file_change(const std::filesystem::path& path);

}  // namespace varnolith
