/*
 * Builds the invalid files dialog from a list of broken files and an InvalidFileEditor state, and
 * checks what it shows and sends. That state steers the dialog: an open_path turns the list into a
 * text editor for that file, and expanded_paths decides which long errors are shown whole. It has
 * to be filled before the tree is built. Files are shown by name but addressed by full path, so
 * the messages of the list are compared with the paths given in.
 */
#include "views/invalid_files/invalid_files_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/invalid_files.hpp"
#include "element_query.hpp"
#include "ui/color_text.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith {
namespace {

// The expected texts use just the last component of these paths, while the expected messages hold
// the whole path. The two names differ, so a row that acted on the wrong file would be noticed.
const std::filesystem::path issue_path = "/work/p/.varnolith/default/issues/PQ-001.yaml";
const std::filesystem::path bug_path = "/work/p/.varnolith/default/bugs/BUG-002.yaml";

InvalidItemFile broken(std::filesystem::path path, std::string type, std::string error) {
    return {.path = std::move(path), .item_type = std::move(type), .error = std::move(error)};
}

// What every button whose only text is `label` sends, in tree order.
std::vector<Message> sent_by(const test::Tree& tree, std::string_view label) {
    // A button counts only if the label is its sole text, which keeps out the backdrop with no
    // text and buttons with more. Buttons that send nothing are skipped, so a disabled or absent
    // one shows up as a shorter list in the comparison.
    std::vector<Message> out;
    for (const ui::Node* b : tree.of_kind(ui::Kind::Button))
        if (tree.texts_under(b) == std::vector<std::string>{std::string(label)})
            if (auto m = test::pressed(b)) out.push_back(*m);
    return out;
}

// One error text with the line and switch expected for it. The error belongs to a single file of
// type "issue", which is why the shown line starts with that word.
struct ErrorCase {
    const char* name;
    std::string error;
    // When set, the file's path is put into expanded_paths before the view is built.
    bool expanded;
    std::string shown;                  // the error line after "issue - "
    std::optional<std::string> toggle;  // the switch's label, none without a switch
};

// Must stand before error_cases: objects at namespace scope in one file are initialised from top
// to bottom, and the table copies this string while it is built.
const std::string a57(57, 'a');
// An error of up to 60 bytes is shown whole; a longer one is cut to at most 57 bytes plus "...",
// which is 60 again. The ten "b" characters push the multibyte cases over the limit: 56 + 2 + 10
// makes 68 bytes. Without them nothing would be cut and the boundary rule would go untested.
const ErrorCase error_cases[] = {
    {"sixty_bytes_whole", std::string(60, 'a'), false, std::string(60, 'a'), std::nullopt},
    {"sixty_one_bytes_cut", std::string(61, 'a'), false, a57 + "...", "Show more"},
    {"short_expanded_has_no_switch", "bad indent", true, "bad indent", std::nullopt},
    {"long_expanded_whole", std::string(61, 'a'), true, std::string(61, 'a'), "Show less"},
    // Byte 57 is the second byte of "é": the cut ends before the character.
    {"cut_inside_two_byte_char", std::string(56, 'a') + "é" + std::string(10, 'b'), false,
     std::string(56, 'a') + "...", "Show more"},
    // "€" takes bytes 55 to 57.
    {"cut_inside_three_byte_char", std::string(55, 'a') + "€" + std::string(10, 'b'), false,
     std::string(55, 'a') + "...", "Show more"},
    // A character that ends at byte 56 is kept whole.
    {"char_ending_at_cut_kept", std::string(55, 'a') + "é" + std::string(10, 'b'), false,
     std::string(55, 'a') + "é...", "Show more"},
};

TEST(InvalidFilesView, ErrorLinesAreCutAtFiftySevenBytesOnCharacterBoundaries) {
    for (const ErrorCase& c : error_cases) {
        SCOPED_TRACE(c.name);
        InvalidFileEditor editor;
        if (c.expanded) editor.expanded_paths.insert(issue_path);
        test::Tree tree(
            invalid_files_view({broken(issue_path, "issue", c.error)}, editor, TextSize::Medium));
        EXPECT_TRUE(tree.has_text("issue - " + c.shown));
        for (const char* label : {"Show more", "Show less"}) {
            // An empty toggle equals neither label, so for short errors both switches must be
            // absent. For long ones exactly one is expected, which rules out showing both at once.
            const bool expected = c.toggle == label;
            EXPECT_EQ(tree.has_text(label), expected) << label;
            if (expected) {
                // Both labels send the same message with the same path; the direction of the
                // switch is not part of it.
                EXPECT_EQ(test::pressed(tree, label),
                          std::optional<Message>(msg::InvalidFileSelected{issue_path}));
            }
        }
    }
}

// Expansion is kept per path. Both files carry the same 70-byte error, so the difference between
// the two lines can come only from bug_path being in expanded_paths.
TEST(InvalidFilesView, ExpandingOneFileLeavesTheOthersCut) {
    InvalidFileEditor editor;
    editor.expanded_paths.insert(bug_path);
    const std::string long_error(70, 'x');
    test::Tree tree(invalid_files_view(
        {broken(issue_path, "issue", long_error), broken(bug_path, "bug", long_error)}, editor,
        TextSize::Medium));
    EXPECT_TRUE(tree.has_text("issue - " + std::string(57, 'x') + "..."));
    EXPECT_TRUE(tree.has_text("bug - " + long_error));
    // Comparing the full list of senders shows that the cut file offers just "Show more" and the
    // expanded one just "Show less".
    EXPECT_EQ(sent_by(tree, "Show more"),
              std::vector<Message>{msg::InvalidFileSelected{issue_path}});
    EXPECT_EQ(sent_by(tree, "Show less"), std::vector<Message>{msg::InvalidFileSelected{bug_path}});
}

TEST(InvalidFilesView, ListsEachFileWithItsActions) {
    test::Tree tree(
        invalid_files_view({broken(issue_path, "issue", "bad"), broken(bug_path, "bug", "worse")},
                           {}, TextSize::Medium));
    // Comparing all texts at once fixes the order too: title and close button, then a block for
    // each file in the order given, then the footer. Both errors are short, so no switch may
    // appear among them.
    EXPECT_EQ(tree.texts(),
              (std::vector<std::string>{
                  "Invalid Files Detected", "x", "PQ-001.yaml", "issue - bad", "Edit", "Archive",
                  "Delete", "BUG-002.yaml", "bug - worse", "Edit", "Archive", "Delete",
                  "These files contain YAML syntax errors. Edit to fix, archive to move aside, "
                  "or delete."}));
    // The buttons of different rows read the same, so their order in the tree ties each message to
    // its file: the first belongs to PQ-001.yaml and the second to BUG-002.yaml.
    EXPECT_EQ(sent_by(tree, "Edit"), (std::vector<Message>{msg::EditInvalidFile{issue_path},
                                                           msg::EditInvalidFile{bug_path}}));
    EXPECT_EQ(sent_by(tree, "Archive"), (std::vector<Message>{msg::ArchiveInvalidFile{issue_path},
                                                              msg::ArchiveInvalidFile{bug_path}}));
    // Delete only asks: the file goes once the confirmation is answered.
    EXPECT_EQ(sent_by(tree, "Delete"),
              (std::vector<Message>{msg::DeleteInvalidFileRequested{issue_path},
                                    msg::DeleteInvalidFileRequested{bug_path}}));
    EXPECT_EQ(test::pressed(tree, "x"), std::optional<Message>(msg::CloseInvalidFiles{}));
}

// The name falls back to "unknown" when the path has no usable last component: "/" and the empty
// path have none, and ".." is not a plain name.
TEST(InvalidFilesView, NamesAFileByItsLastPlainComponent) {
    const struct {
        const char* name;
        std::filesystem::path path;
        std::string shown;
    } cases[] = {
        {"file_name", issue_path, "PQ-001.yaml"},
        {"root", "/", "unknown"},
        {"ends_in_dot_dot", "/work/p/..", "unknown"},
        {"empty", "", "unknown"},
        {"not_utf8", "/work/p/bad\xff.yaml", "bad\xEF\xBF\xBD.yaml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Tree tree(invalid_files_view({broken(c.path, "epic", "e")}, {}, TextSize::Medium));
        EXPECT_TRUE(tree.has_text(c.shown));
        // The buttons still act on the full path.
        EXPECT_EQ(sent_by(tree, "Edit"), std::vector<Message>{msg::EditInvalidFile{c.path}});
    }
}

// The message takes the place of the scrollable list instead of standing inside an empty one.
TEST(InvalidFilesView, EmptyListSaysSo) {
    test::Tree tree(invalid_files_view({}, {}, TextSize::Medium));
    EXPECT_TRUE(tree.has_text("No invalid files found."));
    EXPECT_TRUE(tree.of_kind(ui::Kind::Scrollable).empty());
}

TEST(InvalidFilesView, OnlyTheBackdropClosesStrayPressesOnTheCardDoNothing) {
    InvalidFileEditor editing;
    // Setting open_path is enough to switch the card to the editor; the content may stay empty for
    // this test.
    editing.open_path = issue_path;
    const struct {
        const char* name;
        InvalidFileEditor editor;
        std::vector<std::string> plain_texts;  // card texts outside any control
    } cases[] = {
        {"list",
         {},
         {"Invalid Files Detected", "PQ-001.yaml", "issue - bad",
          "These files contain YAML syntax errors. Edit to fix, archive to move aside, or "
          "delete."}},
        {"editor",
         editing,
         {"Edit Invalid File", "PQ-001.yaml",
          "Fix the YAML syntax errors and save to reload the item."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Tree tree(
            invalid_files_view({broken(issue_path, "issue", "bad")}, c.editor, TextSize::Medium));
        const ui::Node& root = tree.root();
        // The children are indexed below, so kind and count are asserted first and a changed
        // layout ends the test instead of reading out of range.
        ASSERT_EQ(root.kind, ui::Kind::Stack);
        ASSERT_EQ(root.children.size(), 2u);
        // Bottom layer: the dimmed backdrop, a button holding no text.
        EXPECT_EQ(test::pressed(root.children[0].get()),
                  std::optional<Message>(msg::CloseInvalidFiles{}));
        EXPECT_TRUE(tree.texts_under(root.children[0].get()).empty());
        // The card lies above it, not inside it: its plain texts are under no button.
        for (const std::string& t : c.plain_texts) {
            // The text must be present before its lack of a button means anything, as a missing
            // text would have no button either.
            EXPECT_TRUE(tree.has_text(t)) << t;
            EXPECT_EQ(tree.button_with_text(t), nullptr) << t;
        }
    }
}

// The path in open_path picks the file out of the two. The full text list also shows that the rows
// and their buttons are gone while the editor is open.
TEST(InvalidFilesView, EditorShowsTheOpenFileWithBackAndSave) {
    InvalidFileEditor editor;
    editor.open_path = bug_path;
    editor.content = ui::EditorContent("bug: 7\n");
    test::Tree tree(
        invalid_files_view({broken(issue_path, "issue", "bad"), broken(bug_path, "bug", "worse")},
                           editor, TextSize::Medium));
    EXPECT_EQ(tree.texts(), (std::vector<std::string>{
                                "Edit Invalid File", "x", "< Back", "BUG-002.yaml", "Save & Reload",
                                "Fix the YAML syntax errors and save to reload the item."}));
    EXPECT_EQ(test::pressed(tree, "< Back"), std::optional<Message>(msg::CancelInvalidFileEdit{}));
    EXPECT_EQ(test::pressed(tree, "Save & Reload"), std::optional<Message>(msg::SaveInvalidFile{}));

    const auto editors = tree.of_kind(ui::Kind::TextEditor);
    ASSERT_EQ(editors.size(), 1u);
    const auto& props = editors[0]->get<ui::TextEditorProps>();
    // The edited text is a property of the editor widget and not a text node, which is why it is
    // absent from the texts compared above.
    EXPECT_EQ(props.content.text(), "bug: 7\n");
    // An editor action comes back wrapped in an AnyMessage, so the application message has to be
    // taken out first. The test checks which message it is, not the edit it carries.
    const ui::AnyMessage edited = props.on_action(ui::editor::Edit{0, 0, "x"});
    ASSERT_NE(edited.get<Message>(), nullptr);
    EXPECT_NE(edited.get<Message>()->get_if<msg::InvalidFileEdited>(), nullptr);
}

// The title does not keep a fixed distance from the names: it is 5 above them at Small (17 and 12)
// but 8 above at ExtraLarge (26 and 18). The error line stays 2 below the name in both.
TEST(InvalidFilesView, TextsFollowTheTextSize) {
    const struct {
        TextSize size;
        float title, name, error;
    } cases[] = {{TextSize::Small, 17, 12, 10}, {TextSize::ExtraLarge, 26, 18, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.size));
        test::Tree tree(invalid_files_view({broken(issue_path, "issue", "bad")}, {}, c.size));
        EXPECT_EQ(tree.find_text("Invalid Files Detected")->get<ui::TextProps>().size, c.title);
        EXPECT_EQ(tree.find_text("PQ-001.yaml")->get<ui::TextProps>().size, c.name);
        EXPECT_EQ(tree.find_text("issue - bad")->get<ui::TextProps>().size, c.error);
    }
}

// Black on the light card as the toolkit draws it; on the dark card black could not be read.
TEST(InvalidFilesView, FooterIsReadableInBothThemes) {
    // An empty list is enough, because the footer is shown whether or not there are files.
    test::Tree tree(invalid_files_view({}, {}, TextSize::Medium));
    const ui::Node* footer = tree.find_text(
        "These files contain YAML syntax errors. Edit to fix, archive to move aside, or delete.");
    ASSERT_NE(footer, nullptr);
    const auto& style = *footer->get<ui::TextProps>().style;
    // The colour comes from a style function, so the same node is asked once for each theme. Light
    // is compared with a literal value, dark with the theme's own text colour.
    EXPECT_EQ(ui::to_hex_text(*style(ui::Theme::light()).color), "#000000");
    EXPECT_EQ(style(ui::Theme::dark()).color, ui::Theme::dark().toolkit.text);
}

}  // namespace
}  // namespace varnolith
