#pragma once

// The dialogs of the flows, knowledge and notes views: plain forms with their open, fill and
// close helpers.

#include <filesystem>
#include <optional>
#include <string>

#include "models/project/knowledge_manifest.hpp"
#include "models/time.hpp"
#include "models/work_items/flow.hpp"

namespace varnolith {

struct FlowForm {
    std::string name;
    std::string description;                // empty means none
    std::optional<std::string> editing_id;  // absent while creating
    std::optional<std::string> channel_id;
    bool visible = false;

    bool operator==(const FlowForm&) const = default;
};

void open_new_flow_form(FlowForm& form, std::optional<std::string> channel_id);
void open_edit_flow_form(FlowForm& form, const Flow& flow);
void close_flow_form(FlowForm& form);

struct KnowledgePackForm {
    std::string name;
    std::string description;
    std::string tags_text;  // comma-separated as typed
    std::optional<std::string> editing_id;
    std::optional<std::string> channel_id;
    bool open = false;

    bool operator==(const KnowledgePackForm&) const = default;
};

void open_new_knowledge_pack_form(KnowledgePackForm& form, std::optional<std::string> channel_id);
void open_edit_knowledge_pack_form(KnowledgePackForm& form, const KnowledgeManifest& manifest);
void reset_knowledge_pack_form(KnowledgePackForm& form);
// The pack the form describes: trimmed name and description (none when blank), the tags split at
// commas with blanks dropped, the edited pack's id or a new one, both times `now`.
KnowledgePack knowledge_pack_from_form(const KnowledgePackForm& form, Timestamp now);

struct KnowledgeFileForm {
    std::string file_name;
    std::string content;
    std::optional<std::string> pack_id;
    std::optional<std::filesystem::path> source_path;  // chosen in the open-file dialog
    std::optional<std::string> source_name;
    bool open = false;

    bool operator==(const KnowledgeFileForm&) const = default;
};

void open_knowledge_file_modal(KnowledgeFileForm& form, std::string pack_id);
void reset_knowledge_file_form(KnowledgeFileForm& form);
void clear_selected_upload_file(KnowledgeFileForm& form);
// A pack to add to, and either a chosen file or a typed file name.
bool can_add_knowledge_file(const KnowledgeFileForm& form);

// The Create Note and Create Folder dialogs.
struct NoteDialogState {
    std::string name;
    std::optional<std::filesystem::path> parent;  // none: the notes folder itself
    std::optional<std::string> error;
    bool open = false;

    bool operator==(const NoteDialogState&) const = default;
};

void open_note_dialog(NoteDialogState& dialog, std::optional<std::filesystem::path> parent);
// Closes the dialog; the parent is kept.
void reset_note_dialog(NoteDialogState& dialog);
// The new note's file: ".md" is added unless the typed name already ends with it.
std::filesystem::path note_file_name(const NoteDialogState& dialog,
                                     const std::filesystem::path& notes_folder);
std::filesystem::path note_dialog_target_path(const NoteDialogState& dialog,
                                              const std::filesystem::path& notes_folder);

// The Edit Folder dialog.
struct FolderDialogState {
    std::optional<std::filesystem::path> path;
    std::string current_name;  // the folder's name on disk when the dialog opened
    std::string name;          // as typed
    std::optional<std::string> error;
    bool open = false;

    bool operator==(const FolderDialogState&) const = default;
};

void open_folder_dialog(FolderDialogState& dialog, std::filesystem::path path);
void reset_folder_dialog(FolderDialogState& dialog);
bool folder_name_changed(const FolderDialogState& dialog);

}  // namespace varnolith
