/*
 * Checks the rules behind the new-project form: the prefix suggested from a project name, the
 * values a reset returns to, and what must be filled in before a project can be created. The
 * prefix and creation rules are tables of named cases run in a loop, and the name of the current
 * row is attached to any failure. The reset is a single before-and-after check.
 */
#include <gtest/gtest.h>

#include "app/state/project_forms.hpp"
#include "models/project/app_data.hpp"

namespace varnolith {
namespace {

// Letters are gathered across words, skipping digits and blanks, until there are three: "2nd
// Project" gives N, D and P. A lone "a" upper-cases to one byte, which is too short, so PQ is used
// instead.
TEST(SuggestIdPrefix, TakesThreeLettersUpperCasedOrFallsBackToPQ) {
    struct Case {
        const char* name;
        std::string_view project_name;
        std::string_view expected;
    };
    const Case cases[] = {
        {"plain", "Varnolith", "VAR"},
        {"letters_across_words", "my app", "MYA"},
        {"digits_skipped", "2nd Project", "NDP"},
        {"two_letters", "Ab", "AB"},
        {"one_letter", "a", "PQ"},
        {"one_letter_among_digits", "123 x", "PQ"},
        {"empty", "", "PQ"},
        {"no_letters", "1234 !", "PQ"},
        {"full_case_mapping", "straße", "STR"},
        {"non_ascii_letters", "émile", "ÉMI"},
        // The fallback counts bytes: one letter that upper-cases to two bytes is kept.
        {"one_two_byte_letter", "é", "É"},
        {"sharp_s_becomes_two_letters", "9 ß", "SS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(suggest_id_prefix(c.project_name), c.expected);
    }
}

TEST(ProjectModal, ResetRestoresEveryDefault) {
    ProjectModalState form;
    form.name = "Shop";
    form.id_prefix = "SHO";
    form.folder = "/tmp/shop";
    form.folder_is_git_repo = true;
    form.add_to_gitignore = false;
    form.folder_has_project = true;
    form.archive_mode = ArchiveMode::AutoAfterDays;
    form.archive_days = 3;
    form.default_view = ViewMode::Board;

    reset_project_modal(form, OnboardingData{});
    // Equality alone would still hold if a default itself changed, so the lines after it pin the
    // values one by one.
    EXPECT_EQ(form, ProjectModalState{});
    EXPECT_TRUE(form.name.empty());
    EXPECT_FALSE(form.folder.has_value());
    EXPECT_TRUE(form.add_to_gitignore);
    EXPECT_FALSE(form.folder_is_git_repo);
    EXPECT_EQ(form.archive_mode, ArchiveMode::Manual);
    EXPECT_EQ(form.archive_days, 14u);
    EXPECT_EQ(form.default_view, ViewMode::List);
}

TEST(ProjectModal, CreatingNeedsANameAFolderAndNoProjectThere) {
    struct Case {
        const char* name;
        std::string project_name;
        bool has_folder;
        bool folder_has_project;
        bool expected;
    };
    // Each refused row differs from the complete one in a single input, which ties the refusal to
    // that input.
    const Case cases[] = {
        {"complete", "Shop", true, false, true},
        {"blank_name", " \t ", true, false, false},
        {"no_folder", "Shop", false, false, false},
        {"folder_holds_a_project", "Shop", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectModalState form;
        form.name = c.project_name;
        // Without this the folder stays unset, which is what the no_folder row needs.
        if (c.has_folder) form.folder = "/tmp/shop";
        form.folder_has_project = c.folder_has_project;
        EXPECT_EQ(can_create_project(form), c.expected);
    }
}

}  // namespace
}  // namespace varnolith
