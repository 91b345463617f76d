/*
 * Checks the dialog for creating epics, issues and bugs by building it from an App state and
 * inspecting the result, without running the application's update step. A test takes the App from
 * dialog_app, changes the form or the records, passes it to item_modal and wraps the element in a
 * Tree. Small helpers then find a control by the label before it, choose an entry or read a size.
 * Pressing, typing and choosing give back the message that would be sent, so the tests compare
 * messages and never see the form change.
 */
#include "views/create_item/item_modal.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/message/create_item.hpp"
#include "app/message/window.hpp"
#include "element_query.hpp"
#include "style_text.hpp"
#include "views/header/header_fixture.hpp"

namespace varnolith::test {
namespace {

constexpr ItemType kinds[] = {ItemType::Epic, ItemType::Issue, ItemType::Bug};

// The word is more than a trace label: the title test builds the placeholder "Enter epic title..."
// from it, so it has to match the dialog's own lower-case wording.
std::string kind_name(ItemType kind) {
    return kind == ItemType::Epic ? "epic" : kind == ItemType::Issue ? "issue" : "bug";
}

// Has to equal the button's caption, because the button is found by this text.
std::string create_text(ItemType kind) {
    return kind == ItemType::Epic    ? "Create Epic"
           : kind == ItemType::Issue ? "Create Issue"
                                     : "Create Bug";
}

// An open dialog over a project with an inactive assignee, an inactive sprint and one epic.
App dialog_app(ItemType kind) {
    App app = header_app();
    // An assignee has a record ID such as p1 and also a short name such as alice. The form stores
    // the short name and the pick lists send it, so the two are kept different here to tell them
    // apart.
    app.assignees = {{"p1", "Alice Moreau", AssigneeType::Person, std::nullopt, "alice", true},
                     {"p2", "Bob Stone", AssigneeType::Person, std::nullopt, "bob", false},
                     {"a1", "Claude", AssigneeType::AiAgent, std::nullopt, "claude", true}};
    app.sprints = {{"s1", "Sprint 1", std::nullopt, std::nullopt, true},
                   {"s0", "Sprint 0", std::nullopt, std::nullopt, false}};
    app.epics = {fixture_epic("EPIC-004", "Payments")};
    // The colours are written in different ways on purpose of coverage: one hash, a plain word and
    // a double hash. The label chooser test takes its records from here too, and expects them in
    // this order.
    app.labels = {{"ui", "ui", "#E06C75", std::nullopt},
                  {"docs", "docs", "teal", std::nullopt},
                  {"perf", "perf", "##10B981", std::nullopt}};
    // The form starts without a title, so a test that needs a working create button has to set
    // one.
    app.create_item_open = true;
    app.item_form.kind = kind;
    return app;
}

// The first node of `kind` after the text `label`, in tree order: the control of a field block.
const ui::Node* control_after(const Tree& tree, std::string_view label, ui::Kind kind) {
    bool seen = false;
    for (const ui::Node* n : tree.nodes()) {
        // Looking for the control comes before looking for the label, so the label's own node is
        // not returned even when `kind` is Text. The search does not stop at the end of a field:
        // if the field has no such control, one from a later field comes back, and null only when
        // none follows.
        if (seen && n->kind == kind) return n;
        if (n->kind == ui::Kind::Text && n->get<ui::TextProps>().content.str() == label)
            seen = true;
    }
    return nullptr;
}

// The reference points into the tree, so the caller must keep the Tree in a variable for as long
// as the list is used.
const ui::PickListProps& pick_list_of(const Tree& tree, std::string_view label) {
    const ui::Node* n = control_after(tree, label, ui::Kind::PickList);
    // A function returning a reference cannot give null, and GoogleTest reports the exception as a
    // failure of the running test.
    if (!n) throw std::runtime_error("no pick list after " + std::string(label));
    return n->get<ui::PickListProps>();
}

// What choosing the entry shown as `option` sends.
std::optional<Message> choose(const ui::PickListProps& list, std::string_view option) {
    for (std::size_t i = 0; i < list.options.size(); ++i)
        if (list.options[i] == option) {
            // The list reports a choice by position, not by text, so the index found here is what
            // the handler gets. An unknown option, or a handler that gives something other than a
            // Message, ends in nullopt.
            const ui::AnyMessage sent = list.on_select(i);
            if (const Message* m = sent.get<Message>()) return *m;
        }
    return std::nullopt;
}

// A missing text gives 0, which matches none of the expected sizes, so the comparison fails
// instead of a null pointer being read.
float text_size_of(const Tree& tree, std::string_view text) {
    const ui::Node* n = tree.find_text(text);
    return n ? n->get<ui::TextProps>().size : 0;
}

TEST(CreateItemDialog, TextsAndBlocksOfEachKind) {
    // The union of the blocks that differ between kinds. A kind is checked against the whole list,
    // so a block that appears where it should not is caught as well as a missing one. This needs
    // has_text to match whole texts: the epic form has "TRIAGE & ASSIGNMENT" but must not count as
    // having "TRIAGE".
    const std::vector<std::string> every_block = {"TRIAGE",
                                                  "TRIAGE & ASSIGNMENT",
                                                  "ASSIGNMENT",
                                                  "PLANNING",
                                                  "LABELS",
                                                  "BUG DETAILS",
                                                  "Assignee",
                                                  "Sprint",
                                                  "Epic",
                                                  "Estimated Effort",
                                                  "Steps to Reproduce",
                                                  "Expected Behaviour",
                                                  "Actual Behaviour"};
    const struct {
        ItemType kind;
        const char *heading, *create, *placeholder;
        std::vector<std::string> blocks;
    } cases[] = {
        {ItemType::Epic,
         "New Epic",
         "Create Epic",
         "Enter epic title...",
         {"TRIAGE & ASSIGNMENT", "PLANNING"}},
        {ItemType::Issue,
         "New Issue",
         "Create Issue",
         "Enter issue title...",
         {"TRIAGE", "ASSIGNMENT", "PLANNING", "LABELS", "Assignee", "Sprint", "Epic",
          "Estimated Effort"}},
        {ItemType::Bug,
         "New Bug",
         "Create Bug",
         "Enter bug title...",
         {"TRIAGE", "ASSIGNMENT", "PLANNING", "BUG DETAILS", "Assignee", "Sprint",
          "Steps to Reproduce", "Expected Behaviour", "Actual Behaviour"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kind_name(c.kind));
        App app = dialog_app(c.kind);
        app.item_terminology = ItemTerminology::Task;  // the dialog says "Issue" regardless
        Tree tree(item_modal(app, false));
        const std::vector<std::string> texts = tree.texts();
        // front and back on an empty vector are undefined, so this has to be a fatal check.
        ASSERT_FALSE(texts.empty());
        // Tree order is part of the check: the heading is the first text in the dialog and the
        // create button's caption the last.
        EXPECT_EQ(texts.front(), c.heading);
        EXPECT_EQ(texts.back(), c.create);
        EXPECT_NE(input_with_placeholder(tree, c.placeholder), nullptr);
        EXPECT_NE(input_with_placeholder(tree, "Enter description..."), nullptr);
        for (const char* common : {"Title", "Description", "Priority", "Reporter", "Channel"})
            EXPECT_TRUE(tree.has_text(common)) << common;
        for (const std::string& block : every_block) {
            const bool wanted = std::ranges::find(c.blocks, block) != c.blocks.end();
            EXPECT_EQ(tree.has_text(block), wanted) << block;
        }
        // Both ways out must send the same message, so neither can leave the dialog in a state of
        // its own.
        for (const char* closing : {"x", "Cancel"})
            EXPECT_TRUE(pressed(tree, closing)->get_if<msg::CloseCreateItemModal>()) << closing;
    }
}

TEST(CreateItemDialog, CreateNeedsANonBlankTitle) {
    const struct {
        const char* name;
        // Blank means white space of any sort, including the no-break space, which a test for
        // ASCII blanks would take for a letter.
        std::string title;
        bool creatable;
    } cases[] = {
        {"empty", "", false},
        {"spaces", "   ", false},
        {"tab_and_newline", "\t\n", false},
        {"no_break_space", "\u00a0", false},
        {"letter", "a", true},
        {"padded_words", "  Fix login  ", true},
    };
    // Three kinds with six titles make 18 dialogs, since the rule must hold in each form.
    for (ItemType kind : kinds)
        for (const auto& c : cases) {
            SCOPED_TRACE(kind_name(kind) + " " + c.name);
            App app = dialog_app(kind);
            app.item_form.title = c.title;
            Tree tree(item_modal(app, false));
            // The note and the button go together: the note shows exactly when the button cannot
            // create.
            EXPECT_EQ(tree.has_text("Title is required"), !c.creatable);
            const std::optional<Message> create = pressed(tree, create_text(kind));
            // A button that cannot be used carries no message, so pressing it gives an empty
            // optional.
            EXPECT_EQ(create.has_value(), c.creatable);
            if (create) {
                EXPECT_TRUE(create->get_if<msg::CreateItem>());
            }
            const ui::Node* input =
                input_with_placeholder(tree, "Enter " + kind_name(kind) + " title...");
            ASSERT_NE(input, nullptr);
            // The field keeps the title as typed. For "  Fix login  " the outer spaces stay,
            // although the blank test looks past them.
            EXPECT_EQ(input->get<ui::TextInputProps>().value, c.title);
            // The message carries the whole new content of the field, not just the added x.
            const std::optional<Message> typing = typed(input, c.title + "x");
            ASSERT_TRUE(typing && typing->get_if<msg::NewItemTitleChanged>());
            EXPECT_EQ(typing->get_if<msg::NewItemTitleChanged>()->title, c.title + "x");
        }
}

TEST(CreateItemDialog, TipsOnlyWhileTheFirstItemIsAwaited) {
    // An epic has no assignee field, so the third tip is left out for it and the other two remain.
    const std::vector<std::string> all_tips = {"Keep it short and actionable",
                                               "Add context an AI agent would need",
                                               "Assign to yourself or an AI agent"};
    const struct {
        ItemType kind;
        std::vector<std::string> tips;
    } cases[] = {
        {ItemType::Epic, {all_tips[0], all_tips[1]}},
        {ItemType::Issue, all_tips},
        {ItemType::Bug, all_tips},
    };
    for (const auto& c : cases)
        for (bool show_tips : {false, true}) {
            SCOPED_TRACE(kind_name(c.kind) + (show_tips ? " with tips" : " without tips"));
            // The App is a temporary that is gone after this statement, while the tree is read
            // below. The built element must therefore own its texts and not point into the App.
            Tree tree(item_modal(dialog_app(c.kind), show_tips));
            for (const std::string& tip : all_tips) {
                const bool wanted = show_tips && std::ranges::find(c.tips, tip) != c.tips.end();
                EXPECT_EQ(tree.has_text(tip), wanted) << tip;
            }
            // Each tip brings one icon and the dialog has no others, so an epic gives 2, the other
            // kinds 3, and a dialog without tips 0. An icon added elsewhere in the dialog would
            // break this count.
            EXPECT_EQ(tree.of_kind(ui::Kind::Svg).size(), show_tips ? c.tips.size() : 0u);
        }
}

// The shown selection and the entries on offer of each pick list, and what choosing sends.
TEST(CreateItemDialog, PickListsShowTheStoredValueAndOfferTheLiveRecords) {
    using Fill = void (*)(CreateItemForm&);
    // Fill is a plain function pointer, so the lambdas in the table cannot capture anything; they
    // change nothing but the form they are given.
    const Fill nothing = [](CreateItemForm&) {};
    // Bob Stone is inactive and so not on offer, yet a form that already holds "bob" must still
    // show his name. What is shown and what is offered are therefore separate columns below.
    const std::vector<std::string> people = {"Unassigned", "Alice Moreau", "Claude"};
    const std::vector<std::string> channels = {"No Channel", "Default", "Web Team"};
    // An epic reads as its ID and title. When the stored ID has no record, the ID takes the
    // title's place too, which gives "EPIC-009: EPIC-009".
    const std::vector<std::string> epics = {"No Epic", "EPIC-004: Payments"};
    const std::vector<std::string> priorities = {"No Priority", "Low", "Medium", "High",
                                                 "Critical"};
    const struct {
        const char* name;
        ItemType kind;
        Fill fill;
        const char* field;
        // A stored value without a record is shown as it stands: "ghost" stays "ghost" but does
        // not join the entries on offer.
        const char* shown;
        std::vector<std::string> offered;
    } cases[] = {
        // clang-format off
        {"reporter_none", ItemType::Epic, nothing, "Reporter", "Unassigned", people},
        {"reporter_inactive_by_name", ItemType::Epic,
         [](CreateItemForm& f) { f.reporter = "bob"; }, "Reporter", "Bob Stone", people},
        {"assignee_unknown_as_itself", ItemType::Bug,
         [](CreateItemForm& f) { f.assignee = "ghost"; }, "Assignee", "ghost", people},
        {"sprint_active_only", ItemType::Issue,
         [](CreateItemForm& f) { f.sprint = "s1"; }, "Sprint", "Sprint 1", {"No Sprint", "Sprint 1"}},
        {"epic_by_id_and_title", ItemType::Issue,
         [](CreateItemForm& f) { f.epic = "EPIC-004"; }, "Epic", "EPIC-004: Payments", epics},
        {"epic_unknown", ItemType::Issue,
         [](CreateItemForm& f) { f.epic = "EPIC-009"; }, "Epic", "EPIC-009: EPIC-009", epics},
        {"channel_none", ItemType::Bug, nothing, "Channel", "No Channel", channels},
        {"channel_chosen", ItemType::Epic,
         [](CreateItemForm& f) { f.channel = "web"; }, "Channel", "Web Team", channels},
        {"priority_none", ItemType::Bug, nothing, "Priority", "No Priority", priorities},
        {"priority_high", ItemType::Issue,
         [](CreateItemForm& f) { f.priority = Priority::High; }, "Priority", "High", priorities},
        {"effort_large", ItemType::Issue,
         [](CreateItemForm& f) { f.effort = EstimatedEffort::Large; }, "Estimated Effort",
         "Large", {"No Estimate", "Small", "Medium", "Large"}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = dialog_app(c.kind);
        c.fill(app.item_form);
        Tree tree(item_modal(app, false));
        const ui::PickListProps& list = pick_list_of(tree, c.field);
        EXPECT_EQ(list.selected, std::optional<std::string>(c.shown));
        EXPECT_EQ(list.options, c.offered);
        // The first entry is the one for no value. It must send a message like the rest, or a
        // field once filled could not be cleared.
        EXPECT_TRUE(choose(list, c.offered.front()).has_value());
    }
}

TEST(CreateItemDialog, ChoosingSendsTheStoredIdentifier) {
    Tree issue(item_modal(dialog_app(ItemType::Issue), false));
    // The lambda returns the message by value, and that temporary lives until the end of the
    // statement. Reading a member through get_if in the same statement works; keeping the pointer
    // for later would not.
    const auto sent = [&](const char* field, const char* option) {
        std::optional<Message> m = choose(pick_list_of(issue, field), option);
        // ASSERT macros need a function returning void, so a missing message is reported by
        // throwing.
        if (!m) throw std::runtime_error(std::string("nothing sent by ") + option);
        return *m;
    };
    // The entry shows "Claude" but sends "claude", neither the display name nor the record ID a1.
    // Entries such as "Unassigned" or "No Channel" send nullopt, not an empty string.
    EXPECT_EQ(sent("Assignee", "Claude").get_if<msg::NewItemAssigneeSelected>()->id, "claude");
    EXPECT_EQ(sent("Assignee", "Unassigned").get_if<msg::NewItemAssigneeSelected>()->id,
              std::nullopt);
    EXPECT_EQ(sent("Reporter", "Alice Moreau").get_if<msg::NewItemReporterSelected>()->id, "alice");
    EXPECT_EQ(sent("Sprint", "Sprint 1").get_if<msg::NewItemSprintSelected>()->id, "s1");
    EXPECT_EQ(sent("Epic", "EPIC-004: Payments").get_if<msg::NewItemEpicSelected>()->id,
              "EPIC-004");
    EXPECT_EQ(sent("Channel", "No Channel").get_if<msg::NewItemChannelSelected>()->id,
              std::nullopt);
    EXPECT_EQ(sent("Priority", "Critical").get_if<msg::NewItemPriorityChanged>()->priority,
              Priority::Critical);
    EXPECT_EQ(sent("Priority", "No Priority").get_if<msg::NewItemPriorityChanged>()->priority,
              std::nullopt);
    EXPECT_EQ(sent("Estimated Effort", "Small").get_if<msg::NewItemEffortSelected>()->effort,
              EstimatedEffort::Small);
}

// The labels row: chips of the chosen labels in the order of choosing, then "+ Add".
std::vector<std::string> label_row(const Tree& tree) {
    std::vector<std::string> out;
    const auto rows = tree.of_kind(ui::Kind::WrappingRow);
    // An empty result also covers a dialog without a label row, which is how the cases without
    // labels expect it. Two or more wrapping rows give the same, because it would be unclear which
    // one holds the labels.
    if (rows.size() != 1) return out;
    for (const ui::NodePtr& child : rows.front()->children) {
        // The add control gives its selected text, "+ Add". A chip gives its first text, which is
        // the label's name and leaves out the "×" after it.
        if (child->kind == ui::Kind::PickList)
            out.push_back(*child->get<ui::PickListProps>().selected);
        else
            out.push_back(tree.texts_under(child.get()).front());
    }
    return out;
}

TEST(CreateItemDialog, LabelChooser) {
    const struct {
        const char* name;
        std::vector<Label> labels;
        // Chips follow this order and not the order of the records: perf, gone, ui gives perf then
        // ui. "gone" has no record and is dropped without a gap.
        std::vector<std::string> chosen;
        std::vector<std::string> row;
        // The entries keep the record order and leave out what is already chosen. Once nothing is
        // left to add, the pick list itself goes away, which an empty vector stands for here.
        std::vector<std::string> to_add;
    } cases[] = {
        {"no_labels", {}, {}, {}, {}},
        {"unknown_chosen_id_without_labels", {}, {"gone"}, {}, {}},
        {"none_chosen",
         dialog_app(ItemType::Issue).labels,
         {},
         {"+ Add"},
         {"+ Add", "ui", "docs", "perf"}},
        {"chips_then_add",
         dialog_app(ItemType::Issue).labels,
         {"perf", "gone", "ui"},
         {"perf", "ui", "+ Add"},
         {"+ Add", "docs"}},
        {"all_chosen",
         dialog_app(ItemType::Issue).labels,
         {"docs", "perf", "ui"},
         {"docs", "perf", "ui"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = dialog_app(ItemType::Issue);
        app.labels = c.labels;
        app.item_form.labels = c.chosen;
        Tree tree(item_modal(app, false));
        EXPECT_EQ(tree.has_text("No labels available"), c.row.empty());
        EXPECT_EQ(label_row(tree), c.row);
        // Null is expected when nothing can be added, and control_after searches on to the end of
        // the tree. The issue form must therefore have no other pick list after the LABELS
        // heading.
        const ui::Node* add = control_after(tree, "LABELS", ui::Kind::PickList);
        ASSERT_EQ(add != nullptr, !c.to_add.empty());
        if (!add) continue;
        const auto& list = add->get<ui::PickListProps>();
        EXPECT_EQ(list.options, c.to_add);
        // "+ Add" is both the caption and the first entry, so it can be picked like a label. It
        // sends Ignored so that picking it adds nothing.
        EXPECT_TRUE(choose(list, "+ Add")->get_if<msg::Ignored>());
        const auto added = choose(list, c.to_add.back());
        ASSERT_TRUE(added && added->get_if<msg::NewItemLabelToggled>());
        // The fixture labels use the same text as ID and name, so the entry's text serves as the
        // expected ID.
        EXPECT_EQ(added->get_if<msg::NewItemLabelToggled>()->label_id, c.to_add.back());
        EXPECT_TRUE(added->get_if<msg::NewItemLabelToggled>()->selected);
    }
}

TEST(CreateItemDialog, LabelChipsRemoveThemselvesInTheirColour) {
    // No hash, one or two give the same colour. A wrong length, as in #FFF, gives #9966CC as a
    // whole, while an unreadable pair is replaced alone: #GG00FF takes 99 for red and keeps 00 and
    // FF.
    const struct {
        const char* colour;
        const char* fill;
    } cases[] = {
        {"#10B981", "#10B981"}, {"10B981", "#10B981"},  {"##10B981", "#10B981"},
        {"#FFF", "#9966CC"},    {"#GG00FF", "#9900FF"}, {"#ZZ0000", "#990000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        App app = dialog_app(ItemType::Issue);
        app.labels = {{"ui", "ui", c.colour, std::nullopt}};
        app.item_form.labels = {"ui"};
        Tree tree(item_modal(app, false));
        const ui::Node* chip = tree.button_with_text("ui");
        ASSERT_NE(chip, nullptr);
        // Name and "×" sit in one button, so pressing the name removes the label just as pressing
        // the sign does.
        EXPECT_EQ(tree.texts_under(chip), (std::vector<std::string>{"ui", "×"}));
        const auto& props = chip->get<ui::ButtonProps>();
        EXPECT_EQ(colour_text(
                      props.style(ui::Theme::light(), ui::ButtonStatus::Active).background.value()),
                  c.fill);
        const std::optional<Message> removed = pressed(chip);
        ASSERT_TRUE(removed && removed->get_if<msg::NewItemLabelToggled>());
        EXPECT_EQ(removed->get_if<msg::NewItemLabelToggled>()->label_id, "ui");
        // Adding and removing share one message, and this flag is the difference: true from the
        // add list, false from a chip.
        EXPECT_FALSE(removed->get_if<msg::NewItemLabelToggled>()->selected);
    }
}

TEST(CreateItemDialog, BugDetails) {
    App app = dialog_app(ItemType::Bug);
    app.item_form.expected_behaviour = "Saved";
    app.item_form.actual_behaviour = "Lost";
    Tree tree(item_modal(app, false));
    // The placeholder has line breaks because the steps go into a text editor, while the other two
    // fields are single inputs. That is why different props are read, and why the editor is
    // checked for having a handler and not for a typed value.
    const ui::Node* steps =
        input_with_placeholder(tree, "1. Step one\n2. Step two\n3. Step three...");
    ASSERT_NE(steps, nullptr);
    EXPECT_TRUE(steps->get<ui::TextEditorProps>().on_action);
    const struct {
        const char* placeholder;
        const char* value;
    } inputs[] = {{"What should happen...", "Saved"}, {"What actually happens...", "Lost"}};
    for (const auto& c : inputs) {
        SCOPED_TRACE(c.placeholder);
        const ui::Node* input = input_with_placeholder(tree, c.placeholder);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->get<ui::TextInputProps>().value, c.value);
    }
    // The field holds "Saved" at this point; the message must carry the new text alone, not the
    // two joined.
    const auto expected = typed(input_with_placeholder(tree, "What should happen..."), "Kept");
    ASSERT_TRUE(expected && expected->get_if<msg::NewBugExpectedChanged>());
    EXPECT_EQ(expected->get_if<msg::NewBugExpectedChanged>()->text, "Kept");
    const auto actual = typed(input_with_placeholder(tree, "What actually happens..."), "Gone");
    ASSERT_TRUE(actual && actual->get_if<msg::NewBugActualChanged>());
    EXPECT_EQ(actual->get_if<msg::NewBugActualChanged>()->text, "Gone");
}

// Until the first item is created the create button glows with the pulse; the others never do.
TEST(CreateItemDialog, CreateButtonPulsesWhileTipsShow) {
    for (bool show_tips : {false, true}) {
        SCOPED_TRACE(show_tips ? "with tips" : "without tips");
        App app = dialog_app(ItemType::Issue);
        app.item_form.title = "Fix login";
        // The phase is set in both runs, so the run without tips shows that it has no effect on
        // its own.
        app.pulse_phase = 0.25f;
        Tree tree(item_modal(app, show_tips));
        const auto border_width = [&](const char* button) {
            const ui::Node* n = tree.button_with_text(button);
            const auto& style = n->get<ui::ButtonProps>().style;
            // A button without a style function counts as having no border, so the lambda works
            // for buttons styled by the toolkit's default.
            return style ? style(ui::Theme::light(), ui::ButtonStatus::Active).border.width : 0.0f;
        };
        EXPECT_EQ(border_width("Create Issue"), show_tips ? 4.0f : 0.0f);
        // Cancel may have a thin border of its own, so it is held below 2 instead of at 0.
        EXPECT_LT(border_width("Cancel"), 2.0f);
    }
}

// The bug form's Priority label keeps the toolkit's text colour; every other label the palette's.
TEST(CreateItemDialog, FieldLabelColours) {
    const struct {
        // Priority appears under both Bug and Issue with different colours, which ties the
        // exception to the bug form and not to the field.
        ItemType kind;
        const char* label;
        const char* dark_colour;
    } cases[] = {
        {ItemType::Bug, "Priority", "#E5E5E5"},
        {ItemType::Bug, "Reporter", "#F9FAFB"},
        {ItemType::Issue, "Priority", "#F9FAFB"},
        {ItemType::Epic, "Title", "#F9FAFB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kind_name(c.kind) + " " + c.label);
        Tree tree(item_modal(dialog_app(c.kind), false));
        const ui::Node* label = tree.find_text(c.label);
        ASSERT_NE(label, nullptr);
        const auto& style = label->get<ui::TextProps>().style;
        ASSERT_TRUE(style);
        EXPECT_EQ(colour_text((*style)(ui::Theme::dark()).color.value()), c.dark_colour);
    }
}

TEST(CreateItemDialog, SizesFollowTheTextSize) {
    const struct {
        TextSize size;
        // With s from 0 for Small to 3 for ExtraLarge, heading is 17 + 3 x s, label 11 + 2 x s,
        // input and button 12 + 2 x s, note 10 + 2 x s. Section does not go by steps: 9, 11 and 14
        // are what text_size_scale gives for base 11.
        float heading, label, input, section, button, note;
    } cases[] = {
        {TextSize::Small, 17, 11, 12, 9, 12, 10},
        {TextSize::Medium, 20, 13, 14, 11, 14, 12},
        {TextSize::ExtraLarge, 26, 17, 18, 14, 18, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.size));
        // A bug form has the BUG DETAILS heading and the steps field, and its empty title brings
        // up the "Title is required" note, so the texts measured below are present.
        App app = dialog_app(ItemType::Bug);
        app.text_size = c.size;
        // Tips are switched on because one of them is measured at the end; without them its size
        // would read as 0.
        Tree tree(item_modal(app, true));
        EXPECT_EQ(text_size_of(tree, "New Bug"), c.heading);
        for (const char* label : {"Title", "Priority", "Steps to Reproduce"})
            EXPECT_EQ(text_size_of(tree, label), c.label) << label;
        // A pick list goes by the label size, not by the larger size of the text inputs: 13 and
        // not 14 at Medium.
        EXPECT_EQ(pick_list_of(tree, "Priority").text_size, c.label);
        EXPECT_EQ(
            input_with_placeholder(tree, "Enter bug title...")->get<ui::TextInputProps>().size,
            c.input);
        EXPECT_EQ(
            input_with_placeholder(tree, "Enter description...")->get<ui::TextEditorProps>().size,
            c.input);
        EXPECT_EQ(text_size_of(tree, "BUG DETAILS"), c.section);
        for (const char* button : {"x", "Cancel", "Create Bug"})
            EXPECT_EQ(text_size_of(tree, button), c.button) << button;
        EXPECT_EQ(text_size_of(tree, "Title is required"), c.note);
        EXPECT_EQ(text_size_of(tree, "Keep it short and actionable"), c.note);
    }
}

}  // namespace
}  // namespace varnolith::test
