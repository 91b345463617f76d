/*
 * Checks the state of two dialogs that report broken data: a project that could not be loaded and
 * a file that could not be read as valid. The first is filled and closed as one unit. The file
 * editor keeps the open file and its text apart from the set of files whose errors are expanded.
 * Closing clears only the former, while a reset clears both.
 */
#include <gtest/gtest.h>

#include "app/state/dialogs.hpp"

namespace varnolith {
namespace {

TEST(ProjectNotFoundDialog, FillingShowsItWithTheRemoveChoice) {
    ProjectNotFoundDialog dialog;
    // The project name goes into the message in quotes, while the folder is kept apart in `path`,
    // which closing also clears.
    project_not_found_dialog(dialog, "Shop", "/home/me/shop");
    EXPECT_TRUE(dialog.visible);
    EXPECT_FALSE(dialog.ok_only);
    EXPECT_EQ(dialog.title, "Project Not Found");
    EXPECT_EQ(dialog.message,
              "The project \"Shop\" could not be loaded.\n\n"
              "The project folder or data may have been moved or deleted.");
    EXPECT_EQ(dialog.path, "/home/me/shop");

    close_project_not_found_dialog(dialog);
    EXPECT_FALSE(dialog.visible);
    EXPECT_FALSE(dialog.path.has_value());
}

TEST(InvalidFileEditor, OpenCloseAndResetKeepTheirOwnParts) {
    InvalidFileEditor editor;
    open_invalid_file_editor(editor, "/p/.varnolith/default/issues/PQ-1.yaml", "issue: [\n");
    EXPECT_EQ(editor.open_path, std::filesystem::path("/p/.varnolith/default/issues/PQ-1.yaml"));
    EXPECT_EQ(editor.content.text(), "issue: [\n");

    toggle_invalid_file_selection(editor, "/p/a.yaml");
    close_invalid_file_editor(editor);
    EXPECT_FALSE(editor.open_path.has_value());
    EXPECT_TRUE(editor.content.text().empty());
    EXPECT_EQ(editor.expanded_paths.size(), 1u);  // closing the editor keeps expanded errors

    open_invalid_file_editor(editor, "/p/b.yaml", "x");
    reset_invalid_file_editor(editor);
    EXPECT_FALSE(editor.open_path.has_value());
    EXPECT_TRUE(editor.content.text().empty());
    EXPECT_TRUE(editor.expanded_paths.empty());
}

TEST(InvalidFileEditor, ToggleExpandsOneFileAndFoldsItAgain) {
    InvalidFileEditor editor;
    toggle_invalid_file_selection(editor, "/p/a.yaml");
    toggle_invalid_file_selection(editor, "/p/b.yaml");
    EXPECT_EQ(editor.expanded_paths.size(), 2u);

    // The doubled slash must not add a third entry. The toggle has to find the existing one and
    // remove it, leaving only the second file expanded.
    toggle_invalid_file_selection(editor, "/p//a.yaml");  // the same path, written differently
    EXPECT_EQ(editor.expanded_paths.count("/p/a.yaml"), 0u);
    EXPECT_EQ(editor.expanded_paths.count("/p/b.yaml"), 1u);
}

}  // namespace
}  // namespace varnolith
