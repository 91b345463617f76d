#pragma once

// The Project Not Found dialog and the editor of the invalid-files dialog.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "ui/editor_content.hpp"

namespace varnolith {

struct ProjectNotFoundDialog {
    std::string title;
    std::string message;
    std::optional<std::string> path;  // the missing project's folder as display text
    bool visible = false;
    // Only "OK" is offered; off when the dialog was filled from a failed load, which also offers
    // removing the project from the list.
    bool ok_only = true;

    bool operator==(const ProjectNotFoundDialog&) const = default;
};

void project_not_found_dialog(ProjectNotFoundDialog& dialog, std::string_view project_name,
                              std::string path_text);
void close_project_not_found_dialog(ProjectNotFoundDialog& dialog);

struct InvalidFileEditor {
    std::optional<std::filesystem::path> open_path;            // absent: the dialog shows the list
    std::unordered_set<std::filesystem::path> expanded_paths;  // long errors shown in full
    ui::EditorContent content;
};

void open_invalid_file_editor(InvalidFileEditor& editor, std::filesystem::path path,
                              std::string text);
void close_invalid_file_editor(InvalidFileEditor& editor);
// Closes the editor and folds every error again.
void reset_invalid_file_editor(InvalidFileEditor& editor);
void toggle_invalid_file_selection(InvalidFileEditor& editor, const std::filesystem::path& path);
// The file's name as the dialog shows it: the path's last plain component, else "unknown".
std::string invalid_file_display_name(const std::filesystem::path& path);

}  // namespace varnolith
