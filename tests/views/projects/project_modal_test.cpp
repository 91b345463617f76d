/*
 * Builds the project creation dialog from plain form states and inspects the resulting tree: which
 * texts it shows, what its inputs hold and which message each control would send. A shared valid
 * form is the usual starting point, and a case alters only the fields under test, so a different
 * outcome can be traced to that change. Messages are taken from the tree and compared with the
 * expected ones; they are not applied to a state here.
 */
#include "views/projects/project_modal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/message/new_project.hpp"
#include "element_query.hpp"

namespace varnolith::test {
namespace {

// A form that can be created: a name, its suggested prefix and an empty folder.
ProjectModalState ready() {
    ProjectModalState form;
    form.name = "Shop";
    form.id_prefix = "SHO";
    form.folder = "/home/dev/shop";
    return form;
}

// The text size is fixed, so a case differs from another only by its form.
Tree view_of(const ProjectModalState& form) {
    return Tree(project_modal_view(form, TextSize::Medium));
}

// Each of these lines is expected in at least one case below. A changed wording in the view
// therefore fails a presence check and can't hide behind the cases that expect the line to be
// absent.
const char* const name_required = "Project name is required";
const char* const select_folder = "Please select a folder";
const char* const has_project = "This folder already contains a Varnolith project";
const char* const bad_prefix = "The prefix can't be used in file names";

TEST(ProjectModalView, ErrorLinesAndTheCreateButtonFollowTheForm) {
    struct Case {
        const char* name;
        ProjectModalState form;
        // The complete set of expected errors: a known error line that isn't listed must not be
        // shown.
        std::vector<const char*> errors;
    };
    std::vector<Case> cases;
    // Two errors appear together, so the name check doesn't hide the folder check. The prefix is
    // empty as well and is not reported.
    cases.push_back({"empty_form", {}, {name_required, select_folder}});
    cases.push_back({"ready", ready(), {}});
    ProjectModalState blank = ready();
    // Spaces alone count as no name for the error line, while the preview test below accepts them
    // as typed text.
    blank.name = "   ";
    cases.push_back({"blank_name", blank, {name_required}});
    ProjectModalState no_folder = ready();
    no_folder.folder.reset();
    cases.push_back({"no_folder", no_folder, {select_folder}});
    ProjectModalState taken = ready();
    taken.folder_has_project = true;
    cases.push_back({"folder_holds_a_project", taken, {has_project}});
    // A path separator, the parent directory, a leading dot and a control character: each must be
    // refused by itself, even with a valid name and folder.
    for (const char* prefix : {"A/B", "..", ".X", "A\tB"}) {
        ProjectModalState unsafe = ready();
        unsafe.id_prefix = prefix;
        cases.push_back({"unsafe_prefix", unsafe, {bad_prefix}});
    }
    ProjectModalState empty_prefix = ready();
    empty_prefix.id_prefix.clear();  // the name's suggestion is used
    cases.push_back({"empty_prefix", empty_prefix, {}});

    for (const Case& c : cases) {
        // The four unsafe prefixes share one case name, so the prefix is added to tell them apart
        // in a failure.
        SCOPED_TRACE(std::string(c.name) + " prefix " + c.form.id_prefix);
        Tree tree = view_of(c.form);
        for (const char* error : {name_required, select_folder, has_project, bad_prefix}) {
            // Searching for a string_view compares the characters. With a plain pointer, std::find
            // would compare addresses.
            const bool expected = std::find(c.errors.begin(), c.errors.end(),
                                            std::string_view(error)) != c.errors.end();
            EXPECT_EQ(tree.has_text(error), expected) << error;
        }
        // An empty result means that the press sends nothing. The button must send its message
        // exactly when no error line is expected, which ties the two outcomes together in every
        // case.
        const std::optional<Message> create = pressed(tree, "Create Project");
        EXPECT_EQ(create.has_value(), c.errors.empty());
        if (create) {
            EXPECT_EQ(*create, Message{msg::CreateProject{}});
        }
    }
}

TEST(ProjectModalView, FolderTextIsShortenedFromTheFrontAtACharacterBoundary) {
    // One slash and 39 letters make 40 bytes, the longest text shown uncut.
    const std::string forty = "/" + std::string(39, 'a');
    // 37 bytes, which is what remains of a 40 byte text once the three dots are counted.
    const std::string tail37 = std::string(36, 'b') + "c";
    // "é" is two bytes; placed so that byte 37 from the end falls on its second byte.
    const std::string accented = "/x" + std::string(10, 'a') + "é" + std::string(36, 'z');
    // The accented path has 2 + 10 + 2 + 36 = 50 bytes, so its last 37 begin at offset 13, inside
    // the character at 12 and 13. The cut moves forward to offset 14 and keeps 36 letters, which
    // gives 39 bytes with the dots. In the last case the invalid byte is shown as the three byte
    // replacement character.
    const struct {
        const char* name;
        std::optional<std::filesystem::path> folder;
        std::string shown;
    } cases[] = {
        {"none", std::nullopt, "No folder selected"},
        {"short", "/home/dev/shop", "/home/dev/shop"},
        {"exactly_forty_bytes", forty, forty},
        {"forty_one_bytes", "/" + forty.substr(1) + "X", "..." + (forty.substr(1) + "X").substr(3)},
        {"long", "/some/where/" + tail37, "..." + tail37},
        {"cut_inside_a_character", accented, "..." + std::string(36, 'z')},
        {"bytes_that_are_not_utf8", std::string("/tmp/\xff") + "x", "/tmp/\xEF\xBF\xBDx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectModalState form = ready();
        form.folder = c.folder;
        EXPECT_TRUE(view_of(form).has_text(c.shown)) << c.shown;
    }
    // The limit includes the dots: 41 bytes become 3 + 37 = 40, not 43.
    EXPECT_EQ(shortened_folder_text(forty + "X").size(), 40u);
}

TEST(ProjectModalView, GitSectionOnlyForARepositoryAndItsBoxSendsTheNewState) {
    const char* const box_label = "Add .varnolith/ to .gitignore";
    const char* const box_hint = "Recommended to keep project data private in version control";
    const struct {
        const char* name;
        bool git;
        bool checked;
    } cases[] = {{"plain_folder", false, false},
                 {"repo_checked", true, true},
                 {"repo_unchecked", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectModalState form = ready();
        form.folder_is_git_repo = c.git;
        form.add_to_gitignore = c.checked;
        Tree tree = view_of(form);
        const auto boxes = tree.of_kind(ui::Kind::Checkbox);
        EXPECT_EQ(tree.has_text(box_hint), c.git);
        // A plain folder has no checkbox at all, not one that is merely unchecked. The test must
        // stop here on a wrong count, because the first box is read below.
        ASSERT_EQ(boxes.size(), c.git ? 1u : 0u);
        if (!c.git) continue;
        const auto& box = boxes[0]->get<ui::CheckboxProps>();
        EXPECT_EQ(box.label, box_label);
        EXPECT_EQ(box.checked, c.checked);
        // The callback receives the new state and passes it on. For a checked box it is called
        // with false, and the message must carry false.
        const ui::AnyMessage toggled = box.on_toggle(!c.checked);
        const Message* sent = toggled.get<Message>();
        ASSERT_TRUE(sent);
        EXPECT_EQ(*sent, Message{msg::NewProjectGitignoreToggled{!c.checked}});
    }
}

// The preview asks only whether the name is empty, so two spaces are enough, although the same
// name would raise the missing name error. The folder is needed as well: either one missing hides
// both the heading and the line.
TEST(ProjectModalView, PreviewNeedsAFolderAndAnyTypedName) {
    const char* const line = "A .varnolith/ folder will be created in the selected location.";
    const struct {
        const char* name;
        const char* project_name;
        bool folder;
        bool shown;
    } cases[] = {{"name_and_folder", "Shop", true, true},
                 {"blank_name_counts", "  ", true, true},
                 {"empty_name", "", true, false},
                 {"no_folder", "Shop", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectModalState form = ready();
        form.name = c.project_name;
        if (!c.folder) form.folder.reset();
        Tree tree = view_of(form);
        EXPECT_EQ(tree.has_text("Preview"), c.shown);
        EXPECT_EQ(tree.has_text(line), c.shown);
    }
}

TEST(ProjectModalView, ControlsSendTheirMessages) {
    ProjectModalState form = ready();
    // Set explicitly, so that the selection read from the pick list below is known to come from
    // the form.
    form.default_view = ViewMode::Board;
    Tree tree = view_of(form);
    EXPECT_EQ(tree.texts()[0], "New Project");
    EXPECT_EQ(pressed(tree, "x"), Message{msg::CloseNewProjectDialog{}});
    EXPECT_EQ(pressed(tree, "Cancel"), Message{msg::CloseNewProjectDialog{}});
    EXPECT_EQ(pressed(tree, "Select Folder..."), Message{msg::ChooseNewProjectFolder{}});
    // The layer itself: a press beside the card closes the dialog.
    EXPECT_EQ(pressed(&tree.root()), Message{msg::CloseNewProjectDialog{}});

    // Inputs are told apart by their order in the tree: the name comes first, the prefix second.
    // Swapping them in the view would fail the placeholders and the messages.
    const auto inputs = tree.of_kind(ui::Kind::TextInput);
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0]->get<ui::TextInputProps>().placeholder, "Enter project name...");
    EXPECT_EQ(inputs[1]->get<ui::TextInputProps>().placeholder, "PQ");
    EXPECT_EQ(typed(inputs[0], "Shop 2"), Message{msg::NewProjectNameChanged{"Shop 2"}});
    EXPECT_EQ(typed(inputs[1], "sh"), Message{msg::NewProjectPrefixChanged{"sh"}});

    const auto lists = tree.of_kind(ui::Kind::PickList);
    ASSERT_EQ(lists.size(), 1u);
    const auto& views = lists[0]->get<ui::PickListProps>();
    EXPECT_EQ(views.options, (std::vector<std::string>{"List", "Board", "Flow"}));
    EXPECT_EQ(views.selected, "Board");
    // The list reports a position, not a label: 2 is "Flow" in the options above and must become
    // ViewMode::Flow. Reordering the options without the mapping breaks this.
    const ui::AnyMessage selected = views.on_select(2);
    const Message* chosen = selected.get<Message>();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, Message{msg::NewProjectDefaultViewSelected{ViewMode::Flow}});
}

}  // namespace
}  // namespace varnolith::test
