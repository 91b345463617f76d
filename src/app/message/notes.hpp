/*
 * Defines the messages of the notes view as value structs and joins them in the variant
 * notes::Any. User actions come in as small messages, often just a path; work that can fail
 * answers with a Result or an optional error. Dialog and drag messages are split into steps whose
 * last one, such as CreateNote or NoteDrop, carries nothing, so the receiver must hold what the
 * earlier steps said. Equality compares each field, and paths compare by their elements without
 * touching the disk: "a//b" equals "a/b", but "a/./b" does not.
 */
#pragma once

// The notes view: the note tree, its dialogs, drag and drop, and the open note's pane. Answers of
// the background work name what they answer (project, path, request number), so a late one is
// recognised.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "base/result.hpp"
#include "storage/notes.hpp"
#include "ui/editor_content.hpp"

namespace varnolith::msg {

using NotePath = std::filesystem::path;

struct RefreshNotes {
    bool operator==(const RefreshNotes&) const = default;
};
struct LoadNotes {
    bool operator==(const LoadNotes&) const = default;
};
// Holds either the loaded tree or an error text. The tree is shared and const, so copying the
// message does not copy the notes and no holder can alter them through it. A shared_ptr compares
// by address, so two separately loaded trees with the same content are not equal.
struct NotesLoaded {
    NotePath project;
    std::uint64_t request = 0;
    Result<std::shared_ptr<const NoteNode>, std::string> result;
    bool operator==(const NotesLoaded&) const = default;
};
struct NotesFilterChanged {
    std::string text;
    bool operator==(const NotesFilterChanged&) const = default;
};
struct ToggleNoteFolder {
    NotePath path;
    bool operator==(const ToggleNoteFolder&) const = default;
};
struct OpenNote {
    NotePath path;
    bool operator==(const OpenNote&) const = default;
};
// Opens the note even though the open one has unsaved changes, dropping them.
struct OpenNoteConfirmed {
    NotePath path;
    bool operator==(const OpenNoteConfirmed&) const = default;
};
// The path alone cannot tell two loads of one note apart. If note A is opened as request 1, B as 2
// and A again as 3, answers 1 and 3 share project and path and differ only by number.
struct NoteContentLoaded {
    NotePath project;
    NotePath path;
    std::uint64_t request = 0;
    Result<std::string, std::string> result;
    bool operator==(const NoteContentLoaded&) const = default;
};

struct OpenNewNoteDialog {
    // None means that no parent folder was named. It is not the same as an empty path: the two
    // compare unequal.
    std::optional<NotePath> parent;
    bool operator==(const OpenNewNoteDialog&) const = default;
};
struct OpenNewFolderDialog {
    std::optional<NotePath> parent;
    bool operator==(const OpenNewFolderDialog&) const = default;
};
struct NewNoteNameChanged {
    std::string name;
    bool operator==(const NewNoteNameChanged&) const = default;
};
struct NewFolderNameChanged {
    std::string name;
    bool operator==(const NewFolderNameChanged&) const = default;
};
struct FolderRenameChanged {
    std::string name;
    bool operator==(const FolderRenameChanged&) const = default;
};
struct CloseNewNoteDialog {
    bool operator==(const CloseNewNoteDialog&) const = default;
};
struct CloseNewFolderDialog {
    bool operator==(const CloseNewFolderDialog&) const = default;
};
// Carries neither name nor parent; these come from OpenNewNoteDialog and the latest
// NewNoteNameChanged.
struct CreateNote {
    bool operator==(const CreateNote&) const = default;
};
struct CreateFolder {
    bool operator==(const CreateFolder&) const = default;
};
struct NoteCreated {
    NotePath project;
    Result<NotePath, std::string> result;
    bool operator==(const NoteCreated&) const = default;
};
struct FolderCreated {
    Result<NotePath, std::string> result;
    bool operator==(const FolderCreated&) const = default;
};
struct OpenFolderDialog {
    NotePath path;
    bool operator==(const OpenFolderDialog&) const = default;
};
struct CloseFolderDialog {
    bool operator==(const CloseFolderDialog&) const = default;
};
struct RenameFolder {
    bool operator==(const RenameFolder&) const = default;
};
// The source is the folder's path from before the rename, kept beside the result so that a failure
// still says which folder it concerns.
struct FolderRenamed {
    NotePath source;
    Result<NotePath, std::string> result;
    bool operator==(const FolderRenamed&) const = default;
};
struct DeleteFolderRequested {
    NotePath path;
    bool operator==(const DeleteFolderRequested&) const = default;
};

// Begins a drag and is the step that names the dragged note; NoteDragOver names what is under the
// pointer, and the drop itself names neither.
struct NoteDragStart {
    NotePath path;
    bool operator==(const NoteDragStart&) const = default;
};
struct NoteDragOver {
    NotePath path;
    bool operator==(const NoteDragOver&) const = default;
};
struct NoteDragLeave {
    bool operator==(const NoteDragLeave&) const = default;
};
struct NoteDrop {
    bool operator==(const NoteDrop&) const = default;
};
struct MoveNoteRequested {
    NotePath source;
    NotePath target;
    bool operator==(const MoveNoteRequested&) const = default;
};
// Repeats both paths of MoveNoteRequested, so the confirmed move can be carried out without
// remembering the request.
struct MoveNoteConfirmed {
    NotePath source;
    NotePath target;
    bool operator==(const MoveNoteConfirmed&) const = default;
};
struct NoteMoved {
    NotePath source;
    Result<NotePath, std::string> result;
    bool operator==(const NoteMoved&) const = default;
};

struct ToggleNoteEditMode {
    bool operator==(const ToggleNoteEditMode&) const = default;
};
struct NoteEditorEdited {
    ui::EditorAction action;
    bool operator==(const NoteEditorEdited&) const = default;
};
struct SaveNote {
    bool operator==(const SaveNote&) const = default;
};
// `text` is what the save wrote; the error is none on success.
struct NoteSaved {
    NotePath project;
    NotePath path;
    std::uint64_t request = 0;
    // Edits made while the save was running are not in this text, so it can differ from what the
    // editor holds when the message arrives.
    std::string text;
    std::optional<std::string> error;
    bool operator==(const NoteSaved&) const = default;
};
struct DeleteNoteRequested {
    NotePath path;
    bool operator==(const DeleteNoteRequested&) const = default;
};
struct DeleteNotePathConfirmed {
    NotePath path;
    bool operator==(const DeleteNotePathConfirmed&) const = default;
};
struct NoteDeleted {
    NotePath path;
    std::optional<std::string> error;
    bool operator==(const NoteDeleted&) const = default;
};

namespace notes {
using Any =
    std::variant<RefreshNotes, LoadNotes, NotesLoaded, NotesFilterChanged, ToggleNoteFolder,
                 OpenNote, OpenNoteConfirmed, NoteContentLoaded, OpenNewNoteDialog,
                 OpenNewFolderDialog, NewNoteNameChanged, NewFolderNameChanged, FolderRenameChanged,
                 CloseNewNoteDialog, CloseNewFolderDialog, CreateNote, CreateFolder, NoteCreated,
                 FolderCreated, OpenFolderDialog, CloseFolderDialog, RenameFolder, FolderRenamed,
                 DeleteFolderRequested, NoteDragStart, NoteDragOver, NoteDragLeave, NoteDrop,
                 MoveNoteRequested, MoveNoteConfirmed, NoteMoved, ToggleNoteEditMode,
                 NoteEditorEdited, SaveNote, NoteSaved, DeleteNoteRequested,
                 DeleteNotePathConfirmed, NoteDeleted>;
}

}  // namespace varnolith::msg
