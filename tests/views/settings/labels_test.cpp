/*
 * Exercises the project and global label dialogs: their buttons and fields, when saving is
 * enabled, how use is counted and which colour swatch is marked. The scopes table holds the
 * accessors and expected messages that differ between the two, and tests loop over it or pick a
 * row by index. The dialog tests fill the form and the id being edited in a fresh App, then render
 * it to a Tree and query that. The last test needs no App and calls labels_hex_colour directly.
 */
#include "views/settings/labels.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/message/global_settings.hpp"
#include "app/message/project_lists.hpp"
#include "views/settings/list_dialog_queries.hpp"

namespace varnolith::test {
namespace {

// The labels are ids such as docs, not the names shown.
Issue labelled(std::string id, std::vector<std::string> labels) {
    Issue issue;
    issue.id = std::move(id);
    issue.labels = std::move(labels);
    return issue;
}

// Sets up the counts of the usage test: docs is on A-1, A-2 and the bug, which makes 3, and
// ui--ux-review on A-2 alone. The project ids resemble their names, while the global id 0b4c has
// nothing in common with Urgent; the taken-name cases rest on that difference.
App label_app() {
    App app;
    app.project = ProjectFile{};
    app.labels = {{"ui--ux-review", "UI / UX Review", "#E06C75", std::nullopt},
                  {"docs", "Docs", "#98C379", "Writing"}};
    app.global_labels = {{"0b4c", "Urgent", "#FF6B6B", std::nullopt}};
    app.issues = {labelled("A-1", {"docs"}), labelled("A-2", {"docs", "ui--ux-review"}),
                  labelled("A-3", {})};
    Bug bug;
    bug.labels = {"docs"};  // counted as the issues are
    app.bugs = {bug};
    return app;
}

struct Scope {
    const char* name;
    std::function<ui::Element<Message>(const App&)> view;
    std::function<LabelForm&(App&)> form;
    std::function<std::optional<std::string>&(App&)> editing;
    std::string edited_id;
    const char* new_title;
    const char* edit_title;
    Message close, save, remove, name_typed, colour_picked;
};

// Order matters: the required-fields test picks rows by index, 0 for the project dialog and 1 for
// the global one.
const Scope scopes[] = {
    {"project", label_modal_overlay, [](App& a) -> LabelForm& { return a.label_form; },
     [](App& a) -> std::optional<std::string>& { return a.editing_label_id; }, "docs", "New Label",
     "Edit Label", msg::CloseProjectLabelModal{}, msg::SaveProjectLabel{},
     msg::DeleteProjectLabelRequested{"docs"}, msg::ProjectLabelNameChanged{"Ops"},
     msg::ProjectLabelColourChanged{"#4ECDC4"}},
    {"global", global_label_modal_view, [](App& a) -> LabelForm& { return a.global_label_form; },
     [](App& a) -> std::optional<std::string>& { return a.editing_global_label_id; }, "0b4c",
     "New Global Label", "Edit Global Label", msg::CloseGlobalLabelModal{}, msg::SaveGlobalLabel{},
     msg::DeleteGlobalLabel{"0b4c"}, msg::GlobalLabelNameChanged{"Ops"},
     msg::GlobalLabelColourChanged{"#4ECDC4"}},
};

TEST(LabelDialogs, TitlesButtonsAndFieldsPerScope) {
    for (const Scope& s : scopes) {
        SCOPED_TRACE(s.name);
        const bool project = std::string(s.name) == "project";
        for (bool editing : {false, true}) {
            SCOPED_TRACE(editing ? "editing" : "creating");
            App app = label_app();
            // The colour is left alone, so the form's default has to be non-blank for Save and
            // Create to be live here. Ops matches no label of label_app.
            s.form(app).name = "Ops";
            if (editing) s.editing(app) = s.edited_id;
            Tree tree(s.view(app));
            EXPECT_TRUE(tree.has_text(editing ? s.edit_title : s.new_title));
            EXPECT_EQ(pressed(tree, "×"), s.close);
            EXPECT_EQ(pressed(tree, "Cancel"), s.close);
            // The layer itself closes on a press beside the card's controls.
            EXPECT_EQ(pressed(&tree.root()), s.close);
            EXPECT_EQ(pressed(tree, editing ? "Save" : "Create"), s.save);
            EXPECT_FALSE(tree.has_text(editing ? "Create" : "Save"));
            EXPECT_EQ(pressed(tree, "Delete"),
                      editing ? std::optional<Message>(s.remove) : std::nullopt);
            EXPECT_EQ(typed(input_with_placeholder(tree, "Enter label name..."), "Ops"),
                      s.name_typed);
            EXPECT_EQ(typed(input_with_placeholder(tree, "#RRGGBB"), "#4ECDC4"), s.colour_picked);
            // The project dialog has a field for when to use the label, marked as optional; the
            // global one has neither.
            EXPECT_EQ(input_with_placeholder(tree, "When to use this label...") != nullptr,
                      project);
            EXPECT_EQ(tree.has_text("(optional)"), project);
        }
    }
}

// UI / UX review differs in case from the stored name yet leads to the same id, ui--ux-review, and
// is refused. !!! leads to no id: the button is dead although none of the three errors shows. Docs
// is fine while docs itself is edited, and a second global Urgent is allowed because global ids
// are not made from names.
TEST(LabelDialogs, RequiredFieldsAndTakenNamesKeepSaveDisabled) {
    const struct {
        const char* name;
        std::size_t scope;  // index in `scopes`
        const char* label_name;
        const char* colour;
        bool editing;
        bool enabled;
        std::vector<std::string> errors;
    } cases[] = {
        {"fine", 0, "Ops", "#61AFEF", false, true, {}},
        {"blank_name", 0, "   ", "#61AFEF", false, false, {"Name is required"}},
        {"blank_colour", 1, "Ops", " ", false, false, {"Colour is required"}},
        {"both_blank", 1, "", "", false, false, {"Name is required", "Colour is required"}},
        {"id_of_an_existing_label",
         0,
         "UI / UX review",
         "#61AFEF",
         false,
         false,
         {"A label with this name already exists"}},
        {"punctuation_gives_no_id", 0, "!!!", "#61AFEF", false, false, {}},
        {"editing_keeps_its_id", 0, "Docs", "#61AFEF", true, true, {}},
        {"global_ids_are_not_names", 1, "Urgent", "#61AFEF", false, true, {}},
    };
    // Also fixes the order in which shown is filled, so a row with two errors has to list them in
    // this order.
    const std::vector<std::string> all_errors{"Name is required", "Colour is required",
                                              "A label with this name already exists"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Scope& s = scopes[c.scope];
        App app = label_app();
        s.form(app).name = c.label_name;
        s.form(app).colour = c.colour;
        if (c.editing) s.editing(app) = s.edited_id;
        Tree tree(s.view(app));
        EXPECT_EQ(pressed(tree, c.editing ? "Save" : "Create").has_value(), c.enabled);
        std::vector<std::string> shown;
        for (const std::string& e : all_errors)
            if (tree.has_text(e)) shown.push_back(e);
        EXPECT_EQ(shown, c.errors);
    }
}

// The count goes by the id being edited and not by the name in the form, which is Ops in each row.
// An id that no item carries shows no line, rather than a count of 0.
TEST(LabelDialogs, UsageCountsTheItemsOfTheEditedProjectLabel) {
    const struct {
        const char* name;
        std::optional<std::string> editing;
        const char* usage;  // null: no usage line
    } cases[] = {
        {"two_issues_and_the_bug", "docs", "Used by 3 item(s)"},
        {"one_issue", "ui--ux-review", "Used by 1 item(s)"},
        {"unused", "ops", nullptr},
        {"creating", std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = label_app();
        app.editing_label_id = c.editing;
        app.label_form.name = "Ops";
        Tree tree(label_modal_overlay(app));
        // Looks for the start of the line, so that a usage text with any number is noticed where
        // none should show.
        bool any_usage = false;
        for (const std::string& t : tree.texts()) any_usage |= t.starts_with("Used by");
        EXPECT_EQ(any_usage, c.usage != nullptr);
        if (c.usage) {
            const ui::Node* usage = tree.find_text(c.usage);
            ASSERT_NE(usage, nullptr);
            EXPECT_EQ(text_colour(usage), "#E59933");
        }
    }
    // The global dialog never counts.
    App app = label_app();
    app.editing_global_label_id = "0b4c";
    // This issue does carry the global id, so a count would have something to show.
    app.issues = {labelled("A-9", {"0b4c"})};
    for (const std::string& t : Tree(global_label_modal_view(app)).texts())
        EXPECT_FALSE(t.starts_with("Used by")) << t;
}

// The swatch buttons, in grid order.
std::vector<const ui::Node*> swatches(const Tree& tree) {
    std::vector<const ui::Node*> out;
    for (const ui::Node* n : tree.of_kind(ui::Kind::Button)) {
        // A swatch is told by the message it sends, of either scope. Buttons that send something
        // else or nothing are passed over.
        auto m = pressed(n);
        if (m && (m->get_if<msg::ProjectLabelColourChanged>() ||
                  m->get_if<msg::GlobalLabelColourChanged>()))
            out.push_back(n);
    }
    return out;
}

// The colour in the form is compared with the swatch as text: #61afef is the same colour as swatch
// 4 but marks nothing. The mark is black on the light #61AFEF and white on the dark #282C34.
TEST(LabelDialogs, OnlyTheSwatchWithTheExactTextIsSelected) {
    const struct {
        const char* name;
        const char* colour;
        int selected;  // index in the grid, -1 for none
        const char* mark_colour;
    } cases[] = {
        {"blue", "#61AFEF", 4, "#000000"},
        {"dark_gets_a_white_mark", "#282C34", 8, "#FFFFFF"},
        {"lower_case_is_another_text", "#61afef", -1, nullptr},
        {"without_hash", "61AFEF", -1, nullptr},
    };
    for (const Scope& s : scopes) {
        SCOPED_TRACE(s.name);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            App app = label_app();
            s.form(app).colour = c.colour;
            Tree tree(s.view(app));
            const auto buttons = swatches(tree);
            // Without equal sizes, index i would not stand for the same colour in buttons and
            // label_swatches.
            ASSERT_EQ(buttons.size(), label_swatches.size());
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                SCOPED_TRACE(i);
                // -1 equals no index, so in those rows each square has to look unselected.
                const bool selected = static_cast<int>(i) == c.selected;
                const ui::Node& square = *buttons[i]->children.at(0);
                EXPECT_EQ(square.width, ui::Fixed(32));
                const std::string look =
                    describe(square.get<ui::ContainerProps>().style(ui::Theme::light()));
                const std::string fill = "fill " + std::string(label_swatches[i]);
                EXPECT_EQ(look, selected ? fill + " border #3380CC/2 r4"
                                         : fill + " border #000000@0.2/1 r4");
                const auto marks = tree.texts_under(buttons[i]);
                EXPECT_EQ(marks,
                          selected ? std::vector<std::string>{"*"} : std::vector<std::string>{});
                if (selected) {
                    EXPECT_EQ(text_colour(square.children.at(0).get()), c.mark_colour);
                }
            }
        }
    }
}

// Leading hashes are dropped and six bytes have to remain, otherwise the result is mid grey. A
// pair that cannot be read becomes 128 while the others keep their value: GG0000 gives 128, 0, 0.
// A plus sign in a pair is accepted, so +F reads as 15. Length counts bytes: the two bytes of é
// and four zeros make six, and the first pair is unreadable.
TEST(LabelDialogs, HexColoursReadPairByPair) {
    // 0.5 stands for a text refused as a whole; a single bad pair gives 128 / 255, about 0.502, so
    // the comparison can tell the two apart.
    auto grey = [](float v) { return ui::Color{v, v, v, 1}; };
    // The split_character text is written as separate literals because a hex escape takes in all
    // the hex digits that follow; joined up, the zeros would become part of the second escape.
    const struct {
        const char* name;
        const char* text;
        ui::Color colour;
    } cases[] = {
        {"upper", "#61AFEF", ui::Color::from_hex(0x61AFEF)},
        {"lower", "#61afef", ui::Color::from_hex(0x61AFEF)},
        {"hashes_dropped", "##0000FF", ui::Color::from_hex(0x0000FF)},
        {"no_hash", "ABB2BF", ui::Color::from_hex(0xABB2BF)},
        {"five_digits", "#12345", grey(0.5f)},
        {"seven_digits", "#1234567", grey(0.5f)},
        {"empty", "", grey(0.5f)},
        {"bad_pair", "#GG0000", ui::Color{128.0f / 255, 0, 0, 1}},
        {"plus_digit", "#+F0000", ui::Color{15.0f / 255, 0, 0, 1}},
        {"split_character",
         "#\xc3\xa9"
         "0000",
         ui::Color{128.0f / 255, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::Color got = labels_hex_colour(c.text);
        EXPECT_FLOAT_EQ(got.r, c.colour.r);
        EXPECT_FLOAT_EQ(got.g, c.colour.g);
        EXPECT_FLOAT_EQ(got.b, c.colour.b);
        EXPECT_FLOAT_EQ(got.a, 1);
    }
}

}  // namespace
}  // namespace varnolith::test
