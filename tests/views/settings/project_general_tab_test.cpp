/*
 * Checks the general tab of the project settings: when its two Save buttons are live, what the
 * inputs hold and send, what stands in when the project or its list entry is absent, and what the
 * other controls send. The tests alter the App of settings_app, render project_general_tab into a
 * Tree and find controls by placeholder or label. Both Save buttons carry the same label, so they
 * are told apart by position, name before prefix.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/project_settings.hpp"
#include "element_query.hpp"
#include "views/settings/project_settings_view.hpp"
#include "views/settings/settings_fixture.hpp"

namespace varnolith::test {
namespace {

// The save button after the input whose placeholder is given.
struct GeneralInputs {
    // Both point into the Tree that was searched and are good while it lives; null when no input
    // has the placeholder.
    const ui::Node* name;
    const ui::Node* prefix;
};

GeneralInputs general_inputs(const Tree& tree) {
    GeneralInputs found{nullptr, nullptr};
    for (const ui::Node* n : tree.of_kind(ui::Kind::TextInput)) {
        const auto& placeholder = n->get<ui::TextInputProps>().placeholder;
        if (placeholder == "Enter project name...") found.name = n;
        if (placeholder == "e.g. PRJ") found.prefix = n;
    }
    return found;
}

// What the two Save buttons send, name first; none while disabled.
std::vector<std::optional<Message>> save_presses(const Tree& tree) {
    std::vector<std::optional<Message>> out;
    // A disabled button still adds an entry, an empty one, so that position 0 stays the name and 1
    // the prefix.
    for (const ui::Node* n : tree.of_kind(ui::Kind::Button))
        if (tree.texts_under(n) == std::vector<std::string>{"Save"}) out.push_back(pressed(n));
    return out;
}

// A button needs the flag of its own field and a text that is more than blanks: three spaces in
// the name keep it dead even with the flag set. The fields do not affect each other, and blanks
// around a text, as in " Ares ", do not block it.
TEST(ProjectGeneralTab, SaveButtonsNeedAFilledChangedNonBlankField) {
    const struct {
        const char* name;
        // Without a form both buttons are dead and the inputs show the values of the project
        // itself, Apollo and APL.
        std::optional<GeneralSettingsForm> form;
        bool name_live, prefix_live;
    } cases[] = {
        {"no_form", std::nullopt, false, false},
        {"unchanged", GeneralSettingsForm{"Apollo", "APL", false, false}, false, false},
        {"name_changed", GeneralSettingsForm{"Apollo 2", "APL", true, false}, true, false},
        {"name_only_spaces", GeneralSettingsForm{"   ", "APL", true, false}, false, false},
        {"prefix_changed", GeneralSettingsForm{"Apollo", "AP", false, true}, false, true},
        {"prefix_blank", GeneralSettingsForm{"Apollo", " ", false, true}, false, false},
        {"both_changed", GeneralSettingsForm{" Ares ", "ARS", true, true}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = settings_app();
        app.general_settings_form = c.form;
        Tree tree(project_general_tab(app));
        const auto saves = save_presses(tree);
        ASSERT_EQ(saves.size(), 2u);
        // The expected press: the message when live, none when disabled.
        const auto live = [](bool on, Message m) { return on ? std::optional(m) : std::nullopt; };
        EXPECT_EQ(saves[0], live(c.name_live, msg::SaveProjectName{}));
        EXPECT_EQ(saves[1], live(c.prefix_live, msg::SaveProjectPrefix{}));
        const GeneralInputs inputs = general_inputs(tree);
        EXPECT_EQ(inputs.name->get<ui::TextInputProps>().value, c.form ? c.form->name : "Apollo");
        EXPECT_EQ(inputs.prefix->get<ui::TextInputProps>().value, c.form ? c.form->prefix : "APL");
    }
}

TEST(ProjectGeneralTab, InputsSendWhatIsTyped) {
    App app = settings_app();
    Tree tree(project_general_tab(app));
    const GeneralInputs inputs = general_inputs(tree);
    // The tab passes the text on as typed: blanks are kept and the lower-case prefix is not
    // raised.
    EXPECT_EQ(typed(inputs.name, " New ")->get_if<msg::ProjectNameEdited>()->text, " New ");
    EXPECT_EQ(typed(inputs.prefix, "ab")->get_if<msg::ProjectPrefixEdited>()->text, "ab");
}

// Name, prefix and view follow app.project, while the location follows the current index into the
// project list. An index of 5 therefore loses the location but keeps Apollo and APL. With no
// project, fixed texts stand in and the view is List.
TEST(ProjectGeneralTab, FallsBackWithoutAProjectOrIndex) {
    const struct {
        const char* name;
        bool has_project;
        std::optional<std::size_t> index;
        const char* project_name;
        const char* prefix;
        const char* location;
        const char* view;
    } cases[] = {
        {"open", true, 1u, "Apollo", "APL", "/work/apollo", "Board"},
        {"index_past_the_list", true, 5u, "Apollo", "APL", "Unknown", "Board"},
        {"no_project", false, std::nullopt, "No project selected", "PQ", "Unknown", "List"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = settings_app();
        // Board differs from the fallback List, so the rows show which of the two was used. This
        // has to come before the reset, after which there is no project to write to.
        app.project->settings.default_view_mode = ViewMode::Board;
        app.current_project_index = c.index;
        if (!c.has_project) app.project.reset();
        Tree tree(project_general_tab(app));
        const GeneralInputs inputs = general_inputs(tree);
        EXPECT_EQ(inputs.name->get<ui::TextInputProps>().value, c.project_name);
        EXPECT_EQ(inputs.prefix->get<ui::TextInputProps>().value, c.prefix);
        EXPECT_TRUE(tree.has_text(c.location));
        const auto& pick = tree.of_kind(ui::Kind::PickList).at(0)->get<ui::PickListProps>();
        EXPECT_EQ(pick.options, (std::vector<std::string>{"List", "Board", "Flow"}));
        EXPECT_EQ(pick.selected, c.view);
    }
}

TEST(ProjectGeneralTab, LocationBytesThatAreNotUtf8AreReplaced) {
    App app = settings_app();
    // The tab has to show entry 1, so settings_app must make it the current project. The byte ff
    // never occurs in UTF-8 and comes back as ef bf bd, the encoding of U+FFFD.
    app.projects[1].path = "/work/ap\xffollo";
    EXPECT_TRUE(Tree(project_general_tab(app)).has_text("/work/ap\xef\xbf\xbdollo"));
}

TEST(ProjectGeneralTab, ButtonsAndPickListSendTheirMessages) {
    App app = settings_app();
    Tree tree(project_general_tab(app));
    // These four messages are checked by type alone.
    EXPECT_TRUE(pressed(tree, "Open Folder")->get_if<msg::OpenProjectFolder>());
    EXPECT_TRUE(pressed(tree, "Add to .gitignore")->get_if<msg::AddHiddenFolderToGitignore>());
    EXPECT_TRUE(pressed(tree, "Remove")->get_if<msg::RemoveProjectRequested>());
    EXPECT_TRUE(pressed(tree, "Delete")->get_if<msg::DeleteProjectDataRequested>());
    const ui::Node* pick = tree.of_kind(ui::Kind::PickList).at(0);
    // Option 2 is Flow, after List at 0 and Board at 1.
    EXPECT_EQ(picked(pick, 2), Message{msg::SetDefaultView{ViewMode::Flow}});
    for (const char* line :
         {"Project Name", "The display name for this project.", "ID Prefix",
          "Prefix used for issue and bug IDs. Changes only affect new items.", "Default View",
          "The view shown when opening this project.", "Project Location",
          "The folder containing your .varnolith project data.", "Add .varnolith/ to .gitignore",
          "Prevents Varnolith data from being committed to version control.", "Danger Zone",
          "These actions are destructive and cannot be undone.", "Remove from Varnolith",
          "Remove this project from Varnolith. The project data will remain on disk.",
          "Delete Project Data",
          "Permanently delete the .varnolith folder and all project data. This cannot be "
          "undone."}) {
        // Streaming the line names the missing text, which the loop would otherwise leave unsaid.
        EXPECT_TRUE(tree.has_text(line)) << line;
    }
}

}  // namespace
}  // namespace varnolith::test
