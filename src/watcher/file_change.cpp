#include "watcher/file_change.hpp"

#include <cstddef>
#include <string_view>

namespace varnolith {
namespace {

bool is_valid_utf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Sequence length and smallest code point for that length (overlong forms are invalid).
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const unsigned min = length == 4 ? 0x10000 : length == 3 ? 0x800 : 0x80;
        if (lead < 0xC2 || lead > 0xF4 || i + length > s.size()) return false;
        unsigned code = lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// "PQ-12.yaml.yaml" and "PQ-12.yaml" both name PQ-12; "PQ-12.yml" keeps its whole name. Flow
// files are named the same way.
std::string item_id(std::string_view file_name) {
    constexpr std::string_view suffix = ".yaml";
    while (file_name.ends_with(suffix)) file_name.remove_suffix(suffix.size());
    return std::string(file_name);
}

std::optional<std::string> parent_name(const std::filesystem::path& path) {
    const std::filesystem::path parent = path.parent_path().filename();
    const std::string name = parent.string();
    if (name.empty() || name == "." || name == ".." || !is_valid_utf8(name)) return std::nullopt;
    return name;
}

}  // namespace

std::optional<FileChangeKind> classify_file_change(const std::filesystem::path& path) {
    // A name that only starts with its dot (".yaml") has no extension.
    const std::string extension = path.extension().string();
    if (extension != ".yaml" && extension != ".yml") return std::nullopt;
    const std::string name = path.filename().string();
    if (!is_valid_utf8(name)) return std::nullopt;

    if (name == "project.yaml") return file_change::ProjectConfigChanged{};
    if (name == "labels.yaml") return file_change::LabelsChanged{};
    if (name == "assignees.yaml") return file_change::AssigneesChanged{};

    // Outside tools save through a hidden name (".name.yaml") and rename it over the file; that
    // name is never an item of its own.
    if (name.starts_with('.')) return std::nullopt;
    const std::optional<std::string> parent = parent_name(path);
    if (parent == "epics") return file_change::EpicChanged{item_id(name)};
    if (parent == "issues") return file_change::IssueChanged{item_id(name)};
    if (parent == "bugs") return file_change::BugChanged{item_id(name)};
    if (parent == "flows") return file_change::FlowChanged{item_id(name)};
    return std::nullopt;
}

}  // namespace varnolith
