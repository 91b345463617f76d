/*
 * Fills, opens, closes and resets the state of two dialogs. The caller owns each struct and passes
 * it in; these functions only change its fields and touch no file.
 */
#include "app/state/dialogs.hpp"

#include <utility>

#include "storage/project_summaries.hpp"

namespace varnolith {

void project_not_found_dialog(ProjectNotFoundDialog& dialog, std::string_view project_name,
                              std::string path_text) {
    dialog.title = "Project Not Found";
    dialog.message = "The project \"";
    dialog.message += project_name;
    dialog.message +=
        "\" could not be loaded.\n\nThe project folder or data may have been moved or deleted.";
    dialog.path = std::move(path_text);
    dialog.visible = true;
    dialog.ok_only = false;
}

void close_project_not_found_dialog(ProjectNotFoundDialog& dialog) {
    // Title, message and ok_only keep their last values; the next fill overwrites all of them.
    dialog.visible = false;
    dialog.path.reset();
}

void open_invalid_file_editor(InvalidFileEditor& editor, std::filesystem::path path,
                              std::string text) {
    editor.open_path = std::move(path);
    editor.content = ui::EditorContent(std::move(text));
}

void close_invalid_file_editor(InvalidFileEditor& editor) {
    // Expanded errors stay expanded, so returning to the list shows it as it was left.
    editor.open_path.reset();
    editor.content = ui::EditorContent{};
}

void reset_invalid_file_editor(InvalidFileEditor& editor) {
    close_invalid_file_editor(editor);
    editor.expanded_paths.clear();
}

void toggle_invalid_file_selection(InvalidFileEditor& editor, const std::filesystem::path& path) {
    // The erase returns how many entries it removed: 0 means the path was folded and is now
    // inserted, 1 means it was expanded and is now folded.
    if (editor.expanded_paths.erase(path) == 0) editor.expanded_paths.insert(path);
}

std::string invalid_file_display_name(const std::filesystem::path& path) {
    return file_name_text(path).value_or("unknown");
}

}  // namespace varnolith
