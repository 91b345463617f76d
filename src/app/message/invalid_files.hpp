/*
 * Declares the messages of the invalid-files dialog and gathers them in invalid_files::Any.
 * Editing, archiving and deleting each start with a message that names a path, and their outcome
 * returns as a separate message holding a FileResult. Only the save has no path of its own, so it
 * depends on the edit that came before it.
 */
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

struct ShowInvalidFiles {
    bool operator==(const ShowInvalidFiles&) const = default;
};
struct CloseInvalidFiles {
    bool operator==(const CloseInvalidFiles&) const = default;
};
// Names the file that the later InvalidFileEdited, SaveInvalidFile and CancelInvalidFileEdit
// messages refer to without repeating its path.
struct EditInvalidFile {
    std::filesystem::path path;
    friend bool operator==(const EditInvalidFile&, const EditInvalidFile&) = default;
};
struct CancelInvalidFileEdit {
    bool operator==(const CancelInvalidFileEdit&) const = default;
};
// Carries one editor action and no path, so actions have to be applied in the order they arrive.
struct InvalidFileEdited {
    ui::EditorAction action;
    bool operator==(const InvalidFileEdited&) const = default;
};
// Makes sense only while an edit is open: neither the file nor its new text is in the message.
struct SaveInvalidFile {
    bool operator==(const SaveInvalidFile&) const = default;
};
struct InvalidFileSaved {
    FileResult result;
    bool operator==(const InvalidFileSaved&) const = default;
};
struct ArchiveInvalidFile {
    std::filesystem::path path;
    friend bool operator==(const ArchiveInvalidFile&, const ArchiveInvalidFile&) = default;
};
// On success the file's path before the move.
struct InvalidFileArchived {
    // The old path lets the receiver find the entry it listed, which a path after the move would
    // not match.
    FileResult result;
    bool operator==(const InvalidFileArchived&) const = default;
};
// Asks first: confirming sends DeleteInvalidFile with the same path.
struct DeleteInvalidFileRequested {
    std::filesystem::path path;
    friend bool operator==(const DeleteInvalidFileRequested&,
                           const DeleteInvalidFileRequested&) = default;
};
// Carries the path again, so the deletion does not rely on anything remembered from the question.
struct DeleteInvalidFile {
    std::filesystem::path path;
    friend bool operator==(const DeleteInvalidFile&, const DeleteInvalidFile&) = default;
};
struct InvalidFileDeleted {
    FileResult result;
    bool operator==(const InvalidFileDeleted&) const = default;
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
