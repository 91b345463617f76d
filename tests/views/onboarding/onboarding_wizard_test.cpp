/*
 * Renders each step of the onboarding wizard from a WizardState and checks its question, answer
 * cards, footer and the extras that depend on an answer: preview chips, day buttons and the git
 * note. A press is compared with the message it sends and is never fed back into the state, so
 * every case sets its step and answers directly. Fields that a case omits keep the defaults of
 * WizardState, and several cases test those defaults. The last test covers the hex colour parser
 * separately.
 */
#include "views/onboarding/wizard.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/message/onboarding.hpp"
#include "element_query.hpp"
#include "ui/theme/theme.hpp"
#include "views/onboarding/wizard_colour.hpp"

namespace varnolith::test {
namespace {

Tree view_of(const WizardState& wizard) {
    return Tree(onboarding_wizard_view(wizard, TextSize::Medium));
}

// Answer cards and day buttons show their choice by a fill; the others have none at rest.
bool looks_selected(const Tree& tree, std::string_view text) {
    const ui::Node* button = tree.button_with_text(text);
    // An absent button counts as not selected. Callers check the press on the same label first, so
    // a missing button still fails the test.
    if (!button) return false;
    // Active is the state at rest; hovering or pressing could add a fill that says nothing about
    // the choice.
    const ui::ButtonStyle style =
        button->get<ui::ButtonProps>().style(ui::Theme::light(), ui::ButtonStatus::Active);
    // A style may have no background or an invisible one, and both mean unselected.
    return style.background && style.background->is_visible();
}

// An answer card, found by its title, and the message expected when it is pressed.
struct CardCase {
    const char* title;
    Message sends;
};

// theme_light sets nothing but the step, so it also fixes Light as the default theme, as the
// labels case does for creating labels. The assignees, archiving and git cases choose an answer
// other than the first, which shows that the fill follows the state rather than the position.
TEST(OnboardingWizardView, EachStepShowsItsQuestionCardsAndSelection) {
    const struct {
        const char* name;
        WizardState wizard;
        const char* header;
        const char* title;
        const char* explanation;
        std::vector<CardCase> cards;
        const char* selected;
    } cases[] = {
        {"theme_light",
         {.step = 1},
         "Step 1 of 5",
         "Choose your theme",
         "You can change this anytime in Settings.",
         {{"Light (Recommended)", msg::WizardThemeSelected{ThemeMode::Light}},
          {"Dark", msg::WizardThemeSelected{ThemeMode::Dark}}},
         "Light (Recommended)"},
        {"theme_dark",
         {.step = 1, .theme = ThemeMode::Dark},
         "Step 1 of 5",
         "Choose your theme",
         "You can change this anytime in Settings.",
         {{"Light (Recommended)", msg::WizardThemeSelected{ThemeMode::Light}},
          {"Dark", msg::WizardThemeSelected{ThemeMode::Dark}}},
         "Dark"},
        {"assignees",
         {.step = 2, .use_default_assignees = false},
         "Step 2 of 5",
         "Set up default assignees?",
         "Assignees are used to assign tasks and can be selected from a dropdown. AI agents can "
         "also use them when picking up tasks.",
         {{"Yes, use pre-configured AI agents (Recommended)",
           msg::WizardAgentPresetsSelected{true}},
          {"No, I'll add my own later", msg::WizardAgentPresetsSelected{false}}},
         "No, I'll add my own later"},
        {"archiving",
         {.step = 3, .archive_mode = ArchiveMode::OnCompletion},
         "Step 3 of 5",
         "How should completed items be archived?",
         "Archived items move out of your active backlog.",
         {{"Manual (Recommended)", msg::WizardArchiveModeSelected{ArchiveMode::Manual}},
          {"When completed", msg::WizardArchiveModeSelected{ArchiveMode::OnCompletion}},
          {"After a number of days", msg::WizardArchiveModeSelected{ArchiveMode::AutoAfterDays}}},
         "When completed"},
        {"labels",
         {.step = 4},
         "Step 4 of 5",
         "Create default labels?",
         "Labels help categorise and filter your tasks.",
         {{"Yes, create default labels (Recommended)", msg::WizardDefaultLabelsSelected{true}},
          {"No, I'll create my own", msg::WizardDefaultLabelsSelected{false}}},
         "Yes, create default labels (Recommended)"},
        {"git",
         {.step = 5, .use_gitignore = false},
         "Step 5 of 5",
         "Git integration",
         "Should Varnolith add .varnolith/ to your .gitignore?",
         {{"Yes, exclude from git", msg::WizardGitignoreSelected{true}},
          {"No, keep in git (Recommended for teams)", msg::WizardGitignoreSelected{false}}},
         "No, keep in git (Recommended for teams)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree = view_of(c.wizard);
        const std::vector<std::string> texts = tree.texts();
        // The four heading texts are read by position, so the test stops here if there are fewer.
        ASSERT_GE(texts.size(), 4u);
        EXPECT_EQ(texts[0], "Welcome to Varnolith!");
        EXPECT_EQ(texts[1], c.header);
        EXPECT_EQ(texts[2], c.title);
        EXPECT_EQ(texts[3], c.explanation);
        for (const CardCase& card : c.cards) {
            SCOPED_TRACE(card.title);
            EXPECT_EQ(pressed(tree, card.title), card.sends);
            // Runs for each card, so it also fails when a second card looks selected. The
            // string_view makes this a comparison of characters, not of pointers.
            EXPECT_EQ(looks_selected(tree, card.title), std::string_view(card.title) == c.selected);
        }
    }
}

// Skip Setup belongs to the first step and Back to the later ones, so the two never appear as live
// buttons together. The last step swaps Next for Create Project, which sends WizardFinish.
TEST(OnboardingWizardView, FooterButtonsByStep) {
    const struct {
        const char* name;
        std::uint8_t step;
        bool skip;
        bool back;
        const char* primary;
        Message primary_sends;
    } cases[] = {
        {"first", 1, true, false, "Next", msg::WizardNext{}},
        {"middle", 3, false, true, "Next", msg::WizardNext{}},
        {"fourth", 4, false, true, "Next", msg::WizardNext{}},
        {"last", 5, false, true, "Create Project", msg::WizardFinish{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree = view_of({.step = c.step});
        EXPECT_EQ(pressed(tree, "Skip Setup"),
                  c.skip ? std::optional<Message>(msg::WizardDismiss{}) : std::nullopt);
        EXPECT_EQ(pressed(tree, "Back"),
                  c.back ? std::optional<Message>(msg::WizardBack{}) : std::nullopt);
        EXPECT_EQ(pressed(tree, c.primary), c.primary_sends);
        // Finding the primary button doesn't prove that Next is gone on the last step, so its
        // absence is checked too.
        EXPECT_EQ(tree.has_text("Next"), c.step < 5);
        // Every button that sends something is a footer button or an answer.
        EXPECT_FALSE(pressed(&tree.root()));
    }
}

TEST(OnboardingWizardView, PreviewChipsFollowTheAnswer) {
    const std::vector<std::string> agents{"Claude Code", "Codex", "Gemini"};
    const std::vector<std::string> labels{"Frontend", "Backend",       "Bug",
                                          "Feature",  "Documentation", "Refactor"};
    const struct {
        const char* name;
        WizardState wizard;
        const std::vector<std::string>* chips;  // null: none shown
    } cases[] = {
        {"agents_yes", {.step = 2}, &agents},
        {"agents_no", {.step = 2, .use_default_assignees = false}, nullptr},
        {"labels_yes", {.step = 4}, &labels},
        {"labels_no", {.step = 4, .use_default_labels = false}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree = view_of(c.wizard);
        // Both lists are checked in every case, and the comparison is by address. With agents_yes
        // the agent names must be present and the label names absent; a null pointer equals
        // neither list, so all names must be absent.
        for (const auto* list : {&agents, &labels})
            for (const std::string& chip : *list) {
                // "Bug" is also no card title, so every name is only ever a chip.
                EXPECT_EQ(tree.has_text(chip), list == c.chips) << chip;
            }
    }
}

// An empty string and null differ here: with 90 days the four buttons are shown but none is
// selected, whereas null means that the mode hides them.
TEST(OnboardingWizardView, DayButtonsOnlyForArchivingAfterDays) {
    const struct {
        const char* name;
        ArchiveMode mode;
        std::uint32_t days;
        const char* selected;  // null: no buttons
    } cases[] = {
        {"default_fourteen", ArchiveMode::AutoAfterDays, 14, "14"},
        {"thirty", ArchiveMode::AutoAfterDays, 30, "30"},
        {"days_outside_the_choices", ArchiveMode::AutoAfterDays, 90, ""},
        {"manual_hides_them", ArchiveMode::Manual, 30, nullptr},
        {"on_completion_hides_them", ArchiveMode::OnCompletion, 14, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree = view_of({.step = 3, .archive_mode = c.mode, .archive_days = c.days});
        // These are the offered choices. With 30 days stored, the button "30" must look selected
        // and 7, 14 and 60 must not, though all four can be pressed.
        for (std::int32_t days : {7, 14, 30, 60}) {
            const std::string label = std::to_string(days);
            SCOPED_TRACE(label);
            if (!c.selected) {
                EXPECT_FALSE(tree.has_text(label));
                continue;
            }
            EXPECT_EQ(pressed(tree, label), Message{msg::WizardArchiveDaysSelected{days}});
            EXPECT_EQ(looks_selected(tree, label), label == c.selected);
        }
    }
}

TEST(OnboardingWizardView, GitNoteOnTheLastStepOnly) {
    const char* const note =
        " AI agents like Claude Code can read your tasks from .varnolith/ when it's committed.";
    for (std::uint8_t step = 1; step <= wizard_last_step; ++step) {
        SCOPED_TRACE(step);
        // Both answers are tried on each step, because the note depends on the step and not on the
        // gitignore choice.
        for (bool use_gitignore : {true, false})
            EXPECT_EQ(view_of({.step = step, .use_gitignore = use_gitignore}).has_text(note),
                      step == wizard_last_step);
    }
}

// There are two fallbacks. A text that isn't six bytes long after its leading hashes becomes grey
// 0.5 as a whole, so "#FFF" isn't expanded. With six bytes, each pair is read separately and an
// unreadable one becomes 128/255 in its own channel: "#ZZ0000" keeps green and blue at 0. A plus
// sign before a digit is accepted, so "+F" is 15, but a minus sign isn't. "ééé" passes the length
// check as three characters of two bytes, then fails in each pair.
TEST(WizardHexColour, ReadsPairsAndFallsBackToGrey) {
    constexpr float unreadable = 128 / 255.0f;
    const struct {
        const char* name;
        const char* text;
        ui::Color colour;
    } cases[] = {
        {"plain", "#61AFEF", ui::Color::from_hex(0x61AFEF)},
        {"no_hash", "98c379", ui::Color::from_hex(0x98C379)},
        {"many_hashes", "##E06C75", ui::Color::from_hex(0xE06C75)},
        {"bad_pair", "#ZZ0000", {unreadable, 0, 0, 1}},
        {"sign_and_digit", "#+F0000", {15 / 255.0f, 0, 0, 1}},
        {"minus_sign", "#-F0000", {unreadable, 0, 0, 1}},
        {"short", "#FFF", {0.5f, 0.5f, 0.5f, 1}},
        {"long", "#FFFFFFF", {0.5f, 0.5f, 0.5f, 1}},
        {"empty", "", {0.5f, 0.5f, 0.5f, 1}},
        {"six_bytes_not_six_characters", "#ééé", {unreadable, unreadable, unreadable, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wizard_hex_colour(c.text), c.colour);
    }
}

}  // namespace
}  // namespace varnolith::test
