#pragma once

// Background work of the notes view: each task runs one store operation on the blocking pool and
// answers with one message, also when the operation throws ("Task join error: ...").

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/update/update.hpp"
#include "storage/notes.hpp"

namespace varnolith::tasks {

// The store operations the tasks run; tests put failing ones in their place.
struct NoteOperations {
    decltype(&list_notes) list = list_notes;
    decltype(&read_note) read = read_note;
    decltype(&save_note) save = save_note;
    decltype(&create_note) create = create_note;
    decltype(&create_note_folder) create_folder = create_note_folder;
    decltype(&delete_note_entry) remove = delete_note_entry;
    decltype(&move_note_entry) move = move_note_entry;
    decltype(&rename_note_entry) rename = rename_note_entry;
};

// Answers NotesLoaded.
Task list_notes_task(std::filesystem::path project, std::filesystem::path notes_folder,
                     std::uint64_t request, NoteOperations ops = {});
// Answers NoteContentLoaded.
Task read_note_task(std::filesystem::path project, std::filesystem::path note,
                    std::uint64_t request, NoteOperations ops = {});
// Answers NoteSaved with the text it wrote.
Task save_note_task(std::filesystem::path project, std::filesystem::path notes_folder,
                    std::filesystem::path note, std::string text, std::uint64_t request,
                    NoteOperations ops = {});
// Answers NoteCreated.
Task create_note_task(std::filesystem::path project, std::filesystem::path notes_folder,
                      std::filesystem::path note, std::string text, NoteOperations ops = {});
// Answers FolderCreated.
Task create_note_folder_task(std::filesystem::path notes_folder, std::filesystem::path folder,
                             NoteOperations ops = {});
// Answers FolderRenamed.
Task rename_note_entry_task(std::filesystem::path notes_folder, std::filesystem::path entry,
                            std::string new_name, NoteOperations ops = {});
// Answers NoteDeleted.
Task delete_note_entry_task(std::filesystem::path notes_folder, std::filesystem::path entry,
                            NoteOperations ops = {});
// Answers NoteMoved.
Task move_note_entry_task(std::filesystem::path notes_folder, std::filesystem::path source,
                          std::filesystem::path target_folder, NoteOperations ops = {});

}  // namespace varnolith::tasks
