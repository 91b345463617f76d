#pragma once

// The files view: the tree of the project folder and the viewer of one file.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "base/result.hpp"
#include "storage/file_tree.hpp"
#include "ui/editor_content.hpp"

namespace varnolith::msg {

struct LoadFileTree {
    bool operator==(const LoadFileTree&) const = default;
};
struct RefreshFileTree {
    bool operator==(const RefreshFileTree&) const = default;
};
// The tree of `project` asked for as request `generation`; an older one is dropped.
struct FileTreeLoaded {
    Result<std::shared_ptr<const FileTree>, std::string> result;
    std::filesystem::path project{};
    std::uint64_t generation = 0;
    bool operator==(const FileTreeLoaded&) const = default;
};
struct FileFilterChanged {
    std::string text;
    bool operator==(const FileFilterChanged&) const = default;
};
struct ToggleFileTreeFolder {
    std::filesystem::path path;
    bool operator==(const ToggleFileTreeFolder&) const = default;
};
// Unsaved edits of the open file are asked about first, unless `discard_unsaved`.
struct OpenFile {
    std::filesystem::path path;
    bool discard_unsaved = false;
    bool operator==(const OpenFile&) const = default;
};
// The answers to opening `path` as request `generation`: its text, or its details when it is
// not read as text.
struct FileContentLoaded {
    std::filesystem::path path;
    std::uint64_t generation = 0;
    Result<std::string, std::string> result;
    bool operator==(const FileContentLoaded&) const = default;
};
struct FileDetailsLoaded {
    std::filesystem::path path;
    std::uint64_t generation = 0;
    FileDetails details;
    bool operator==(const FileDetailsLoaded&) const = default;
};
struct FileEditorEdited {
    ui::EditorAction action;
    bool operator==(const FileEditorEdited&) const = default;
};
struct SaveFile {
    bool operator==(const SaveFile&) const = default;
};
// `text` is what was written: the saved state, whatever was typed meanwhile.
struct FileSaved {
    std::filesystem::path path;
    std::uint64_t generation = 0;
    std::string text;
    std::optional<std::string> error;
    bool operator==(const FileSaved&) const = default;
};

namespace files {
using Any = std::variant<LoadFileTree, RefreshFileTree, FileTreeLoaded, FileFilterChanged,
                         ToggleFileTreeFolder, OpenFile, FileContentLoaded, FileDetailsLoaded,
                         FileEditorEdited, SaveFile, FileSaved>;
}

}  // namespace varnolith::msg
