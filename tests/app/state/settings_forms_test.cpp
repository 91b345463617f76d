/*
 * Exercises the forms behind the settings screens: labels, sprints, assignees, statuses and the
 * general project settings. Loading copies a saved record into a form, where a missing optional
 * value becomes empty text, and a reset returns the form to its starting values. Separate
 * functions judge whether a form is valid, build a sprint from the typed text, work out initials,
 * or mark edits that differ from what is saved. Text is mostly kept as typed, and blanks matter
 * only when it is judged or read as a date.
 */
#include <gtest/gtest.h>

#include "app/state/settings_forms.hpp"

namespace varnolith {
namespace {

TEST(LabelForm, ResetAndLoad) {
    LabelForm form = new_label_form();
    EXPECT_EQ(form.colour, "#61AFEF");

    load_label_form(
        form, Label{.id = "bug", .name = "Bug", .colour = "#E06C75", .description = std::nullopt});
    EXPECT_EQ(form.name, "Bug");
    EXPECT_EQ(form.colour, "#E06C75");
    EXPECT_TRUE(form.description.empty());

    // The same form is loaded a second time, so this also shows that a load replaces what the
    // previous one left behind.
    load_label_form(
        form, Label{.id = "ux", .name = "UX", .colour = "#98C379", .description = "Look and feel"});
    EXPECT_EQ(form.description, "Look and feel");

    reset_label_form(form);
    // The reference is new_label_form, which supplies the starting colour, so a reset form and a
    // new one must agree on it.
    EXPECT_EQ(form, new_label_form());
}

// Blanks around a name are accepted, but a name or colour made only of blanks counts as missing.
TEST(LabelForm, NeedsANameAndAColourBeyondWhiteSpace) {
    struct Case {
        const char* name;
        std::string label_name;
        std::string colour;
        bool valid;
    };
    const Case cases[] = {
        {"name_and_colour", "Bug", "#61AFEF", true}, {"padded_name", "  Bug ", "#61AFEF", true},
        {"empty_name", "", "#61AFEF", false},        {"blank_name", " \t", "#61AFEF", false},
        {"blank_colour", "Bug", "   ", false},       {"no_colour", "Bug", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelForm form;
        form.name = c.label_name;
        form.colour = c.colour;
        EXPECT_EQ(label_form_is_valid(form), c.valid);
    }
}

// A date that cannot be read does not stop the sprint from being built; it just becomes an absent
// date. Blanks around a date are ignored, so " 2025-01-14 " reads as January 14, while the extra
// letter in "2025-02-01x" rejects the whole text.
TEST(SprintForm, BuildsTheSprintAndDropsDatesThatDoNotRead) {
    struct Case {
        const char* name;
        std::string start, end;
        std::optional<Date> start_date, end_date;
    };
    const Date jan14{2025, 1, 14};
    const Date feb1{2025, 2, 1};
    // In not_a_date the start has the wrong layout, while the end has the right layout but names a
    // day that February lacks. Both are dropped.
    const Case cases[] = {
        {"both_dates", "2025-01-14", "2025-02-01", jan14, feb1},
        {"empty_dates", "", "", std::nullopt, std::nullopt},
        {"blank_start", "   ", "2025-02-01", std::nullopt, feb1},
        {"not_a_date", "14/01/2025", "2025-02-30", std::nullopt, std::nullopt},
        {"blanks_around_the_date", " 2025-01-14 ", "2025-02-01x", jan14, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SprintForm form;
        form.name = " Sprint 1 ";
        form.start_date = c.start;
        form.end_date = c.end;
        // The opposite of the form's default, so the check on the built sprint proves that the
        // flag was copied.
        form.active = false;
        const Sprint sprint = sprint_from_form(form, "sprint-3");
        EXPECT_EQ(sprint.id, "sprint-3");
        EXPECT_EQ(sprint.name, " Sprint 1 ");  // stored as typed
        EXPECT_EQ(sprint.start_date, c.start_date);
        EXPECT_EQ(sprint.end_date, c.end_date);
        EXPECT_FALSE(sprint.active);
    }
}

// Dates are optional, so blank text is valid. This check is what tells a blank date from a
// mistyped one, because sprint_from_form turns both "  " and "2025-02-30" into no date.
TEST(SprintForm, ABlankOrCalendarDateIsValid) {
    const struct {
        const char* name;
        const char* text;
        bool valid;
    } cases[] = {
        {"empty", "", true},
        {"blanks", "  \t", true},
        {"calendar_date", "2025-01-14", true},
        {"leap_day", "2024-02-29", true},
        {"thirtieth_of_february", "2025-02-30", false},
        {"day_first", "14/01/2025", false},
        {"a_word", "soon", false},
        {"trailing_letter", "2025-02-01x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sprint_date_is_valid(c.text), c.valid);
        // Only the end date varies and the name is filled in, so the verdict on the form must
        // match the verdict on that one date.
        SprintForm form;
        form.name = "One";
        form.end_date = c.text;
        EXPECT_EQ(sprint_form_is_valid(form), c.valid);
    }
    // Both dates are left at their defaults, so the blank name is the only reason for refusal.
    SprintForm blank_name;
    blank_name.name = " ";
    EXPECT_FALSE(sprint_form_is_valid(blank_name));
}

TEST(SprintForm, LoadWritesDatesAsYearMonthDay) {
    SprintForm form;
    load_sprint_form(form, Sprint{.id = "sprint-1",
                                  .name = "One",
                                  .start_date = Date{2025, 1, 4},
                                  .end_date = std::nullopt,
                                  .active = false});
    EXPECT_EQ(form.name, "One");
    // Month and day are padded to two digits, and the text must read back to the same date when
    // the sprint is built again below.
    EXPECT_EQ(form.start_date, "2025-01-04");
    EXPECT_TRUE(form.end_date.empty());
    EXPECT_FALSE(form.active);
    // The extra parentheses keep the preprocessor from splitting the braced date at its commas
    // into several macro arguments.
    EXPECT_EQ(sprint_from_form(form, "sprint-1").start_date, (Date{2025, 1, 4}));

    reset_sprint_form(form);
    EXPECT_EQ(form, SprintForm{});
    EXPECT_TRUE(form.active);
}

// Typed initials win and are returned untouched, blanks included, unless they are entirely blank.
// Otherwise the first letters of the first two words are upper-cased: "jane mary doe" gives JM and
// the third word is ignored. A blank name gives an empty result.
TEST(AssigneeForm, InitialsAreTypedOrTakenFromTheName) {
    struct Case {
        const char* name;
        std::string typed;
        std::string person;
        std::string_view expected;
    };
    // A hex escape takes in every hex digit that follows it, so the non_ascii row works only
    // because m and Z are not hex digits.
    const Case cases[] = {
        {"typed_kept_as_typed", "jd", "Jane Doe", "jd"},
        {"blank_typed_uses_name", "  ", "jane doe", "JD"},
        {"first_two_words_only", "", "jane mary doe", "JM"},
        {"one_word", "", "ada", "A"},
        {"non_ascii", "", "\xc3\xa9mile zola", "\xc3\x89Z"},
        {"blank_name", "", "   ", ""},
        {"two_words_lower_case", "", "ada lovelace", "AL"},
        {"typed_with_blanks_kept", " x ", "ada lovelace", " x "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssigneeForm form;
        form.initials = c.typed;
        form.name = c.person;
        EXPECT_EQ(assignee_form_initials(form), c.expected);
    }
}

TEST(AssigneeForm, LoadAndReset) {
    AssigneeForm form;
    load_assignee_form(form, Assignee{.id = "a1",
                                      .name = "Claude",
                                      .type = AssigneeType::AiAgent,
                                      .avatar = std::nullopt,
                                      .alias = "claude",
                                      .active = false});
    EXPECT_EQ(form.name, "Claude");
    // The record has no avatar and the initials stay empty, so assignee_form_initials would fall
    // back to the name and give C here.
    EXPECT_TRUE(form.initials.empty());
    EXPECT_EQ(form.alias, "claude");
    EXPECT_EQ(form.type, AssigneeType::AiAgent);
    EXPECT_FALSE(form.active);

    reset_assignee_form(form);
    EXPECT_EQ(form, AssigneeForm{});
    EXPECT_EQ(form.type, AssigneeType::Person);
    EXPECT_TRUE(form.active);
}

TEST(StatusForm, LoadsEveryFieldOfTheStatus) {
    // Unlike the label, sprint and assignee loaders, this one returns a new form instead of
    // filling an existing one. The two flags hold opposite values, so mixing them up would fail
    // the checks.
    const StatusForm form = load_status_form(Status{.id = "in-review",
                                                    .name = "In Review",
                                                    .is_completed = true,
                                                    .show_on_board = false,
                                                    .order = 3});
    EXPECT_EQ(form.name, "In Review");
    EXPECT_EQ(form.id, "in-review");
    EXPECT_TRUE(form.is_completed);
    EXPECT_FALSE(form.show_on_board);
}

// Each setter receives the new text together with the saved value and works out its flag afresh,
// so typing the saved value back in clears the mark.
TEST(GeneralSettingsForm, MarksEditsThatDifferFromTheSavedValues) {
    GeneralSettingsForm form = load_general_settings_form("Shop", "SHO");
    EXPECT_FALSE(form.name_changed);
    EXPECT_FALSE(form.prefix_changed);

    // The trailing blank alone makes the name count as changed, because the comparison is exact.
    set_general_project_name(form, "Shop ", "Shop");
    EXPECT_EQ(form.name, "Shop ");  // kept untrimmed
    EXPECT_TRUE(form.name_changed);
    set_general_project_name(form, "Shop", "Shop");
    EXPECT_FALSE(form.name_changed);

    set_general_id_prefix(form, "sho", "SHO");
    EXPECT_EQ(form.prefix, "SHO");
    EXPECT_FALSE(form.prefix_changed);  // compared after upper-casing
    // Upper-casing can lengthen the text: the last letter becomes two, so five letters give the
    // six of STRASS.
    set_general_id_prefix(form, "stra\xc3\x9f", "SHO");
    EXPECT_EQ(form.prefix, "STRASS");
    EXPECT_TRUE(form.prefix_changed);
}

}  // namespace
}  // namespace varnolith
