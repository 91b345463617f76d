/*
 * Exercises the first-run wizard, the getting-started checklist and the seen hints by running
 * messages and then comparing two places: the App in memory and projects.yaml read back from disk.
 * Wizard answers gather in onboarding_wizard; finishing spreads them over the theme, the global
 * lists, the onboarding record and the new project dialog, and saves them. Skipping saves only
 * that the wizard is completed. Table tests reuse one Driver for all their rows, so each row first
 * sets the state it depends on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/message/onboarding.hpp"
#include "app/update/wizard_keys.hpp"
#include "file_helpers.hpp"
#include "models/builtin_defaults.hpp"
#include "storage/app_data_store.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

// A first run: HOME is empty until a message writes projects.yaml.
struct Onboarding : testing::Test {
    // Declared before the Driver, so the directory exists when the Driver is built and, as members
    // are destroyed in reverse order, is still there when the Driver goes away.
    TempDir dir;
    Driver d;

    std::filesystem::path projects_yaml() const {
        return dir.home() / ".varnolith" / "projects.yaml";
    }
    // Loads from disk on each call, so it shows what was really saved and not what the App holds.
    // A failed load is recorded as a test failure and yields an empty AppDataFile, so the caller's
    // comparisons go on without touching a missing value.
    AppDataFile stored() const {
        auto file = load_app_data();
        EXPECT_TRUE(file.has_value()) << file.error().display();
        return file ? *file : AppDataFile{};
    }
    // Puts the whole wizard in place instead of sending one message per answer. Callers often
    // leave the step at its default, so finishing must not depend on standing at step 5.
    void finish(const WizardState& wizard) {
        d.app.onboarding_wizard = wizard;
        d.run(msg::WizardFinish{});
    }
};

TEST_F(Onboarding, TheWizardMovesBetweenItsFirstAndLastStep) {
    struct Case {
        const char* name;
        std::uint8_t from;
        Message message;
        std::uint8_t to;
    };
    // Steps run from 1 to 5 and both ends hold: next on 5 stays at 5, and back on 1 stays at 1
    // instead of reaching 0.
    const Case cases[] = {
        {"next from the first", 1, msg::WizardNext{}, 2},
        {"next to the last", 4, msg::WizardNext{}, 5},
        {"next on the last", 5, msg::WizardNext{}, 5},
        {"back from the last", 5, msg::WizardBack{}, 4},
        {"back to the first", 2, msg::WizardBack{}, 1},
        {"back on the first", 1, msg::WizardBack{}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d.app.onboarding_wizard = WizardState{.step = c.from};
        d.run(c.message);
        ASSERT_TRUE(d.app.onboarding_wizard);
        EXPECT_EQ(d.app.onboarding_wizard->step, c.to);
    }
    EXPECT_TRUE(d.runner.effects().empty());
}

TEST_F(Onboarding, AnswersChangeOnlyTheWizardAndOnlyWhileItIsShown) {
    struct Case {
        const char* name;
        Message message;
        WizardState expected;
    };
    // Each expected value is a default WizardState with at most one field changed, so comparing
    // the whole struct also catches an answer that leaks into another field. Zero days is a real
    // answer and is stored; -1 is ignored, which leaves the default days in place.
    const Case cases[] = {
        {"theme", msg::WizardThemeSelected{ThemeMode::Dark}, {.theme = ThemeMode::Dark}},
        {"archive mode",
         msg::WizardArchiveModeSelected{ArchiveMode::OnCompletion},
         {.archive_mode = ArchiveMode::OnCompletion}},
        {"archive days", msg::WizardArchiveDaysSelected{30}, {.archive_days = 30}},
        {"no archive days", msg::WizardArchiveDaysSelected{0}, {.archive_days = 0}},
        {"negative archive days", msg::WizardArchiveDaysSelected{-1}, {}},
        {"agent presets", msg::WizardAgentPresetsSelected{false}, {.use_default_assignees = false}},
        {"default labels", msg::WizardDefaultLabelsSelected{false}, {.use_default_labels = false}},
        {"gitignore", msg::WizardGitignoreSelected{false}, {.use_gitignore = false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d.app.onboarding_wizard = WizardState{};
        d.run(c.message);
        EXPECT_EQ(d.app.onboarding_wizard, c.expected);

        // The same message again with no wizard: it must not bring one into being.
        d.app.onboarding_wizard.reset();
        d.run(c.message);
        EXPECT_FALSE(d.app.onboarding_wizard);
    }
    EXPECT_EQ(d.app.theme, ThemeMode::Light);  // the application's theme waits for the finish
    // 8 cases, each sent with and without a wizard, make 16 messages, and none of them may have
    // created the file.
    EXPECT_FALSE(std::filesystem::exists(projects_yaml()));
}

TEST_F(Onboarding, FinishingAppliesEveryAnswerAndOpensTheNewProjectDialogWithThem) {
    // A leftover from an earlier use of the dialog. The comparison with a fresh form further down
    // fails if finishing only overwrites the archive and gitignore fields and keeps this name.
    d.app.project_modal.name = "left over";
    finish(WizardState{.step = 5,
                       .theme = ThemeMode::Dark,
                       .archive_mode = ArchiveMode::AutoAfterDays,
                       .archive_days = 30,
                       .use_gitignore = false});
    const AppDataFile file = stored();

    EXPECT_FALSE(d.app.onboarding_wizard);
    EXPECT_EQ(d.app.theme, ThemeMode::Dark);
    EXPECT_EQ(d.app.global_labels, default_label_set());
    EXPECT_EQ(d.app.global_assignees, default_agent_assignees());
    // The project step counts as done as soon as the wizard finishes, although the new project
    // dialog has only just been opened.
    const GettingStartedState started{.created_project = true};
    EXPECT_EQ(d.app.getting_started, started);
    // One value is compared with both the App and the file, so every field, the completion time
    // included, must survive being written and read back. The two use_default answers are not set
    // in the wizard above; true is their default.
    const OnboardingData expected{
        .wizard_completed = true,
        .wizard_completed_at = d.clock.now(),
        .wizard_responses = WizardResponses{.theme = ThemeMode::Dark,
                                            .use_default_assignees = true,
                                            .archive_mode = ArchiveMode::AutoAfterDays,
                                            .archive_days = 30,
                                            .use_default_labels = true,
                                            .use_gitignore = false},
        .getting_started = started,
        .seen_hints = {},
    };
    EXPECT_EQ(d.app.onboarding, expected);

    EXPECT_TRUE(d.app.new_project_open);
    // Starts from a default form and changes just the three fields the wizard has answers for, so
    // the rest of the dialog must be at its defaults.
    ProjectModalState form;
    form.add_to_gitignore = false;
    form.archive_mode = ArchiveMode::AutoAfterDays;
    form.archive_days = 30;
    EXPECT_EQ(d.app.project_modal, form);

    EXPECT_EQ(file.theme, ThemeMode::Dark);
    EXPECT_EQ(file.onboarding, expected);
    EXPECT_EQ(file.global_labels, default_label_set());
    EXPECT_EQ(file.global_assignees, default_agent_assignees());
    EXPECT_TRUE(d.runner.effects().empty());
}

TEST_F(Onboarding, ArchiveDaysAreRecordedOnlyForArchivingAfterDays) {
    struct Case {
        const char* name;
        ArchiveMode mode;
        std::optional<std::uint32_t> recorded;
    };
    // The wizard holds 30 days in each row, but the number means something only for AutoAfterDays;
    // for the other two modes the record must hold no value at all, not 30 or 0.
    const Case cases[] = {
        {"manual", ArchiveMode::Manual, std::nullopt},
        {"on completion", ArchiveMode::OnCompletion, std::nullopt},
        {"after days", ArchiveMode::AutoAfterDays, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finish(WizardState{.archive_mode = c.mode, .archive_days = 30});
        const AppDataFile file = stored();
        ASSERT_TRUE(d.app.onboarding.wizard_responses);
        EXPECT_EQ(d.app.onboarding.wizard_responses->archive_days, c.recorded);
        ASSERT_TRUE(file.onboarding.wizard_responses);
        EXPECT_EQ(file.onboarding.wizard_responses->archive_days, c.recorded);
        EXPECT_EQ(d.app.project_modal.archive_days, 30u);  // the dialog carries them anyway
    }
}

TEST_F(Onboarding, DefaultListsGoOnlyIntoEmptyGlobalLists) {
    const std::vector<Label> own_labels{new_label("mine", "Mine", "#123456")};
    const std::vector<Assignee> own_people{new_assignee("ann", "Ann", "ann")};
    struct Case {
        const char* name;
        bool answer;
        bool own_lists;
        // Defaults are added only when the answer is yes and the list is empty; lists the user
        // already has are neither replaced nor extended.
        bool defaults_added;
    };
    const Case cases[] = {
        {"yes with empty lists", true, false, true},
        {"yes with lists of their own", true, true, false},
        {"no with empty lists", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppDataFile before;
        if (c.own_lists) {
            before.global_labels = own_labels;
            before.global_assignees = own_people;
        }
        // Overwrites what the previous row saved, and the next lines give the App the same lists.
        // Without this the defaults added by the first row would still be there, and the "no" row
        // would not start empty.
        ASSERT_TRUE(save_app_data(before));
        d.app.global_labels = before.global_labels;
        d.app.global_assignees = before.global_assignees;

        finish(WizardState{.use_default_assignees = c.answer, .use_default_labels = c.answer});
        const AppDataFile file = stored();
        // When nothing is added the lists must equal those from before, which covers both the
        // user's own lists and the empty ones.
        const auto labels = c.defaults_added ? default_label_set() : before.global_labels;
        const auto people = c.defaults_added ? default_agent_assignees() : before.global_assignees;
        EXPECT_EQ(d.app.global_labels, labels);
        EXPECT_EQ(d.app.global_assignees, people);
        EXPECT_EQ(file.global_labels, labels);
        EXPECT_EQ(file.global_assignees, people);
    }
}

TEST_F(Onboarding, FinishingWithoutTheWizardOnlyOpensTheDialogWithItsDefaults) {
    // A value that is not the default, so the check below can tell a dialog that was reset from
    // one that was merely opened.
    d.app.project_modal.archive_mode = ArchiveMode::OnCompletion;
    d.run(msg::WizardFinish{});
    EXPECT_TRUE(d.app.new_project_open);
    EXPECT_EQ(d.app.project_modal, ProjectModalState{});
    EXPECT_EQ(d.app.onboarding, OnboardingData{});
    EXPECT_FALSE(d.app.getting_started);
    EXPECT_FALSE(std::filesystem::exists(projects_yaml()));
}

TEST_F(Onboarding, SkippingCompletesTheWizardWithoutRecordingItsAnswers) {
    AppDataFile before;
    before.theme = ThemeMode::Light;
    ASSERT_TRUE(save_app_data(before));
    // Answers chosen to differ from what must remain: if skipping applied them, the theme would
    // turn Dark and the dialog would carry AutoAfterDays and no gitignore entry.
    d.app.onboarding_wizard = WizardState{.step = 3,
                                          .theme = ThemeMode::Dark,
                                          .archive_mode = ArchiveMode::AutoAfterDays,
                                          .use_gitignore = false};
    d.run(msg::WizardDismiss{});

    EXPECT_FALSE(d.app.onboarding_wizard);
    EXPECT_EQ(d.app.theme, ThemeMode::Light);
    EXPECT_TRUE(d.app.global_labels.empty());
    EXPECT_TRUE(d.app.global_assignees.empty());
    const GettingStartedState started{.created_project = true};
    EXPECT_EQ(d.app.getting_started, started);
    const OnboardingData expected{.wizard_completed = true,
                                  .wizard_completed_at = d.clock.now(),
                                  .wizard_responses = std::nullopt,
                                  .getting_started = started,
                                  .seen_hints = {}};
    EXPECT_EQ(d.app.onboarding, expected);
    EXPECT_TRUE(d.app.new_project_open);
    EXPECT_EQ(d.app.project_modal, ProjectModalState{});

    // Compares the whole file: the onboarding record may change and everything else must be as it
    // was saved before the skip.
    AppDataFile after = before;
    after.onboarding = expected;
    EXPECT_EQ(stored(), after);
}

// Escape and Enter while the wizard is shown: the messages they become, applied.
TEST_F(Onboarding, EscapeSkipsAndEnterAdvancesOrFinishesTheShownWizard) {
    // With no wizard shown neither key yields a message. The later calls dereference the result
    // directly, which is valid only because a wizard has been set by then.
    EXPECT_FALSE(wizard_escape_message(d.app));
    EXPECT_FALSE(wizard_enter_message(d.app));

    d.app.onboarding_wizard = WizardState{.step = 4};
    d.run(*wizard_enter_message(d.app));
    ASSERT_TRUE(d.app.onboarding_wizard);
    EXPECT_EQ(d.app.onboarding_wizard->step, 5);

    // The wizard now stands at step 5, so the same key yields the finishing message instead of the
    // next step. The recorded responses distinguish finishing from skipping, since both complete
    // the wizard and open the dialog.
    d.run(*wizard_enter_message(d.app));
    EXPECT_FALSE(d.app.onboarding_wizard);
    EXPECT_TRUE(d.app.onboarding.wizard_responses);
    EXPECT_TRUE(d.app.new_project_open);

    // Clears the responses recorded by the first half, which could otherwise still be there when
    // the last check expects none. projects.yaml is not removed.
    d.app = App{};
    d.app.onboarding_wizard = WizardState{.step = 2};
    d.run(*wizard_escape_message(d.app));
    EXPECT_FALSE(d.app.onboarding_wizard);
    EXPECT_TRUE(d.app.onboarding.wizard_completed);
    EXPECT_FALSE(d.app.onboarding.wizard_responses);
}

TEST_F(Onboarding, ChecklistStepsAreMarkedWhetherOrNotTheChecklistIsShown) {
    using Flag = bool GettingStartedState::*;
    struct Case {
        const char* name;
        std::uint8_t step;
        // A pointer to member, so one loop can set and compare a different bool for each step
        // number.
        Flag flag;
    };
    const Case cases[] = {
        {"created project", 0, &GettingStartedState::created_project},
        {"created task", 1, &GettingStartedState::created_task},
        {"visited board", 2, &GettingStartedState::visited_board},
        {"visited settings", 3, &GettingStartedState::visited_settings},
    };
    const struct {
        const char* name;
        std::optional<GettingStartedState> checklist;
    } shown[] = {
        {"live", GettingStartedState{}},
        {"dismissed", GettingStartedState{.dismissed = true}},
        {"absent", std::nullopt},
    };
    for (const auto& s : shown) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.name) + ", " + c.name);
            d.app.getting_started = s.checklist;
            // Empties the record so that a flag marked by an earlier row cannot show up in this
            // one.
            d.app.onboarding = OnboardingData{};
            d.run(msg::MarkGettingStartedStep{c.step});

            GettingStartedState marked;
            // Member access binds tighter than the pointer-to-member operator, so this reads as
            // marked.*(c.flag).
            marked.*c.flag = true;
            EXPECT_EQ(d.app.onboarding.getting_started, marked);
            // The file still holds the flag from the previous row, so equality here means that
            // saving replaces the stored checklist with the App's instead of merging the two.
            EXPECT_EQ(stored().onboarding.getting_started, marked);
            if (s.checklist) {
                // Built from the checklist shown, so a dismissed one must stay dismissed while its
                // step is marked. An absent checklist stays absent, yet the record above is still
                // updated.
                GettingStartedState expected = *s.checklist;
                expected.*c.flag = true;
                EXPECT_EQ(d.app.getting_started, expected);
            } else {
                EXPECT_FALSE(d.app.getting_started);
            }
        }
    }
}

TEST_F(Onboarding, AStepNumberPastTheChecklistChangesNothing) {
    d.app.getting_started = GettingStartedState{};
    d.run(msg::MarkGettingStartedStep{4});
    // Valid steps are 0 to 3. 4 is the first one past them and 255 the largest a std::uint8_t can
    // hold, so neither end may reach a flag.
    d.run(msg::MarkGettingStartedStep{255});
    EXPECT_EQ(d.app.getting_started, GettingStartedState{});
    EXPECT_EQ(d.app.onboarding, OnboardingData{});
    EXPECT_FALSE(std::filesystem::exists(projects_yaml()));
}

TEST_F(Onboarding, DismissingTheChecklistIsRememberedOnlyWhileItIsSet) {
    d.run(msg::DismissGettingStarted{});
    EXPECT_FALSE(d.app.onboarding.getting_started.dismissed);
    EXPECT_FALSE(std::filesystem::exists(projects_yaml()));

    // Progress is put in both the live checklist and the record, so the checks show that
    // dismissing adds its flag and keeps the steps already done.
    const GettingStartedState progress{.created_project = true, .visited_board = true};
    d.app.getting_started = progress;
    d.app.onboarding.getting_started = progress;
    d.run(msg::DismissGettingStarted{});
    GettingStartedState dismissed = progress;
    dismissed.dismissed = true;
    EXPECT_EQ(d.app.getting_started, dismissed);
    EXPECT_EQ(d.app.onboarding.getting_started, dismissed);
    EXPECT_EQ(stored().onboarding.getting_started, dismissed);
}

TEST_F(Onboarding, HintsAreAddedOnceInTheOrderFirstSeen) {
    d.run(msg::MarkHintSeen{"list_view_intro"});
    d.run(msg::MarkHintSeen{"list_view_intro"});
    EXPECT_EQ(stored().onboarding.seen_hints, std::vector<std::string>{"list_view_intro"});

    // The default hints go in after the one already seen, and the second run finds them all
    // present, so the list stays at three entries.
    d.run(msg::MarkDefaultHintsSeen{});
    d.run(msg::MarkDefaultHintsSeen{});
    const std::vector<std::string> hints{"list_view_intro", "board_view_intro", "settings_intro"};
    EXPECT_EQ(d.app.onboarding.seen_hints, hints);
    EXPECT_EQ(stored().onboarding.seen_hints, hints);
}

// A projects.yaml that cannot be read is never overwritten, and the answers still take effect
// for this run.
TEST_F(Onboarding, AnUnreadableProjectsFileIsLeftAloneWhileTheStateMovesOn) {
    write_file(projects_yaml(), "projects: [unclosed\n");
    finish(WizardState{.theme = ThemeMode::Dark});
    // The raw text is compared because stored() would fail on this file and record a test failure.
    EXPECT_EQ(file_text(projects_yaml()), "projects: [unclosed\n");
    EXPECT_EQ(d.app.theme, ThemeMode::Dark);
    EXPECT_TRUE(d.app.onboarding.wizard_completed);
    EXPECT_EQ(d.app.global_labels, default_label_set());
    EXPECT_TRUE(d.app.new_project_open);
}

}  // namespace
}  // namespace varnolith::test
