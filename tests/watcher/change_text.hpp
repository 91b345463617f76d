/*
 * Turns a classified file change into a short text, so that tests can compare it with a string and
 * get a readable failure. The FileChange overload passes its kind on to the one that does the
 * work.
 */
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "watcher/file_change.hpp"

namespace varnolith::test {

// "IssueChanged PQ-12", "LabelsChanged", "nothing": one text to compare in a table.
inline std::string describe(const std::optional<FileChangeKind>& kind) {
    if (!kind) return "nothing";
    return std::visit(
        [](const auto& k) -> std::string {
            using K = std::decay_t<decltype(k)>;
            // The branches are chosen at compile time because only some alternatives have an `id`;
            // an ordinary if would not compile for the others.
            if constexpr (std::is_same_v<K, file_change::ProjectConfigChanged>) {
                return "ProjectConfigChanged";
            } else if constexpr (std::is_same_v<K, file_change::AssigneesChanged>) {
                return "AssigneesChanged";
            } else if constexpr (std::is_same_v<K, file_change::LabelsChanged>) {
                return "LabelsChanged";
            } else if constexpr (std::is_same_v<K, file_change::EpicChanged>) {
                return "EpicChanged " + k.id;
            } else if constexpr (std::is_same_v<K, file_change::IssueChanged>) {
                return "IssueChanged " + k.id;
            } else if constexpr (std::is_same_v<K, file_change::BugChanged>) {
                return "BugChanged " + k.id;
            } else {
                // If the variant gains an alternative, the build fails here instead of the new
                // kind being reported as "FlowChanged".
                static_assert(std::is_same_v<K, file_change::FlowChanged>);
                return "FlowChanged " + k.id;
            }
        },
        *kind);
}

inline std::string describe(const FileChange& change) { return describe(change.kind); }

}  // namespace varnolith::test
