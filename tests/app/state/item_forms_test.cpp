/*
 * Tests how the forms for creating items and requesting features are emptied. A full reset returns
 * the item form to its defaults, while a reset for a kind clears only the fields that kind has no
 * use for, so shared input survives a change of kind. The feature request form works the other way
 * round from what its names suggest: its reset also opens it, and closing keeps the title.
 */
#include <gtest/gtest.h>

#include "app/state/item_forms.hpp"

namespace varnolith {
namespace {

// The kind is Bug, not the default Issue, and the optional fields and texts are filled, so a field
// that a reset forgets will show up.
CreateItemForm filled_form() {
    CreateItemForm form;
    form.kind = ItemType::Bug;
    form.title = "Crash";
    form.priority = Priority::High;
    form.effort = EstimatedEffort::Large;
    form.labels = {"ui"};
    form.assignee = "claude";
    form.reporter = "jane";
    form.sprint = "sprint-1";
    form.epic = "EPIC-001";
    form.channel = "web";
    form.status = "todo";
    form.expected_behaviour = "works";
    form.actual_behaviour = "crashes";
    return form;
}

TEST(CreateItemForm, DefaultResetEmptiesEveryFieldForAnIssue) {
    CreateItemForm form = filled_form();
    reset_create_item_form_default(form);
    EXPECT_EQ(form, CreateItemForm{});
    EXPECT_EQ(form.kind, ItemType::Issue);
    EXPECT_FALSE(form.priority.has_value());
    EXPECT_FALSE(form.effort.has_value());
}

TEST(CreateItemForm, KindResetClearsOnlyWhatTheKindDoesNotUse) {
    struct Case {
        const char* name;
        ItemType kind;
        // What survives from the filled form: the middle flag stands for labels, epic and effort
        // together, the last for both behaviour texts. An epic keeps none of these, a bug loses
        // the issue fields, and an issue loses the bug texts.
        bool keeps_assignee, keeps_issue_fields, keeps_bug_texts;
    };
    const Case cases[] = {
        {"epic", ItemType::Epic, false, false, false},
        {"issue", ItemType::Issue, true, true, false},
        {"bug", ItemType::Bug, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreateItemForm form = filled_form();
        // The form starts as a bug in each row, so the kind must come from the argument and not
        // from the form.
        reset_create_item_form(form, c.kind);
        EXPECT_EQ(form.kind, c.kind);
        EXPECT_EQ(form.assignee.has_value(), c.keeps_assignee);
        EXPECT_EQ(form.labels.empty(), !c.keeps_issue_fields);
        EXPECT_EQ(form.epic.has_value(), c.keeps_issue_fields);
        EXPECT_EQ(form.effort.has_value(), c.keeps_issue_fields);
        EXPECT_EQ(form.expected_behaviour.empty(), !c.keeps_bug_texts);
        EXPECT_EQ(form.actual_behaviour.empty(), !c.keeps_bug_texts);
        // Shared by every kind, so never cleared here.
        EXPECT_EQ(form.title, "Crash");
        EXPECT_EQ(form.reporter, "jane");
        EXPECT_EQ(form.channel, "web");
        EXPECT_EQ(form.priority, Priority::High);
    }
}

TEST(CreateItemForm, StatusPresetIsStored) {
    CreateItemForm form;
    // The reset takes the status as an argument, so an item can start in the chosen state while
    // the kind still falls back to Issue.
    reset_create_item_form_with_status(form, "review");
    EXPECT_EQ(form.status, "review");
    EXPECT_EQ(form.kind, ItemType::Issue);
}

TEST(FeatureRequestForm, OpeningEmptiesItAndClosingKeepsTheTitle) {
    FeatureRequestForm form{
        .title = "Dark mode", .error = "Timed out", .visible = false, .submitting = true};
    close_feature_request_form(form);
    EXPECT_FALSE(form.visible);
    EXPECT_FALSE(form.submitting);
    EXPECT_FALSE(form.error.has_value());
    EXPECT_EQ(form.title, "Dark mode");

    // Closing has just removed the error, so it is put back to show that the reset clears it by
    // itself.
    form.error = "Timed out";
    reset_feature_request_form(form);
    EXPECT_TRUE(form.visible);
    EXPECT_FALSE(form.submitting);
    EXPECT_FALSE(form.error.has_value());
    EXPECT_TRUE(form.title.empty());
}

}  // namespace
}  // namespace varnolith
