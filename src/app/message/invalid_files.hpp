#pragma once

// The invalid-files dialog: item files that could not be read, and what the user does with them.

#include <filesystem>
#include <string>
#include <variant>

#include "base/result.hpp"
#include "ui/editor_content.hpp"

namespace varnolith::msg {

// The path handled, or the error's display text.
using FileResult = Result<std::filesystem::path, std::string>;

struct ShowInvalidFiles {};
struct CloseInvalidFiles {};
struct EditInvalidFile {
    std::filesystem::path path;
    friend bool operator==(const EditInvalidFile&, const EditInvalidFile&) = default;
};
struct CancelInvalidFileEdit {};
struct InvalidFileEdited {
    ui::EditorAction action;
};
struct SaveInvalidFile {};
struct InvalidFileSaved {
    FileResult result;
};
struct ArchiveInvalidFile {
    std::filesystem::path path;
    friend bool operator==(const ArchiveInvalidFile&, const ArchiveInvalidFile&) = default;
};
// On success the file's path before the move.
struct InvalidFileArchived {
    FileResult result;
};
// Asks first: confirming sends DeleteInvalidFile with the same path.
struct DeleteInvalidFileRequested {
    std::filesystem::path path;
    friend bool operator==(const DeleteInvalidFileRequested&,
                           const DeleteInvalidFileRequested&) = default;
};
struct DeleteInvalidFile {
    std::filesystem::path path;
    friend bool operator==(const DeleteInvalidFile&, const DeleteInvalidFile&) = default;
};
struct InvalidFileDeleted {
    FileResult result;
};
struct InvalidFileSelected {
    std::filesystem::path path;
    friend bool operator==(const InvalidFileSelected&, const InvalidFileSelected&) = default;
};

namespace invalid_files {
using Any =
    std::variant<ShowInvalidFiles, CloseInvalidFiles, EditInvalidFile, CancelInvalidFileEdit,
                 InvalidFileEdited, SaveInvalidFile, InvalidFileSaved, ArchiveInvalidFile,
                 InvalidFileArchived, DeleteInvalidFileRequested, DeleteInvalidFile,
                 InvalidFileDeleted, InvalidFileSelected>;
}

}  // namespace varnolith::msg
