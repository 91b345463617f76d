/*
 * Follows the new project dialog from opening to the created project on disk, then the project
 * settings action that adds the hidden folder to .gitignore. Form messages change
 * d.app.project_modal; CreateProject closes the dialog and returns a task that does the disk work
 * and answers with ProjectLoaded, for success and failure alike. Tests that need to see that task
 * use apply and run it themselves, while the others let the driver carry everything through.
 * Several tables reuse one folder between cases, so they clean it at the start of each pass.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/message/new_project.hpp"
#include "app/message/notifications.hpp"
#include "app/message/project_opening.hpp"
#include "app/message/project_settings.hpp"
#include "file_helpers.hpp"
#include "storage/project_loader.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

// Applies the message alone and hands back its task unrun.
Task apply(Driver& d, Message m) { return app_update(d.app, std::move(m), d.clock); }

// A dialog open on a folder chosen through the picker.
void open_on_folder(Driver& d, const std::filesystem::path& folder) {
    // Opening resets the form, so the folder has to be picked after it.
    d.run(msg::OpenNewProjectForm{});
    d.run(msg::NewProjectFolderPicked{folder});
}

TEST(NewProjectDialog, OpeningResetsTheFormAndClosingKeepsIt) {
    Driver d;
    // These values must differ from the defaults, or the comparison with a fresh ProjectModalState
    // below would prove nothing.
    d.app.project_modal.name = "left over";
    d.app.project_modal.archive_mode = ArchiveMode::OnCompletion;
    d.app.new_menu_open = true;
    d.run(msg::OpenNewProjectForm{});
    EXPECT_TRUE(d.app.new_project_open);
    // Comparing the whole struct also covers the fields this test leaves alone. It holds because
    // no onboarding answer is recorded here; such an answer would change where the gitignore box
    // starts.
    EXPECT_EQ(d.app.project_modal, ProjectModalState{});
    EXPECT_TRUE(d.app.new_menu_open);  // the header menus are not touched

    d.run(msg::NewProjectNameChanged{"Kept"});
    d.run(msg::NewProjectDefaultViewSelected{ViewMode::Board});
    d.run(msg::NewProjectGitignoreToggled{false});
    d.run(msg::CloseNewProjectDialog{});
    EXPECT_FALSE(d.app.new_project_open);
    EXPECT_EQ(d.app.project_modal.name, "Kept");
    EXPECT_EQ(d.app.project_modal.default_view, ViewMode::Board);
    EXPECT_FALSE(d.app.project_modal.add_to_gitignore);
    // Editing and closing the form asks nothing of the system, not even a folder dialog.
    EXPECT_EQ(d.runner.effects().size(), 0u);
}

TEST(NewProjectDialog, ThePrefixFollowsTheNameUntilTheUserTypesOne) {
    struct Step {
        const char* what;
        Message message;
        std::string prefix;
    };
    // The steps share one form, so their order matters. The suggestion is the first three letters
    // of the name in upper case, skipping digits and spaces: "2024 q3 plan" gives Q, P, L. With
    // fewer than two letters it falls back to "PQ". A typed prefix stays through later name
    // changes unless it is empty or equals the current suggestion, as "qpl" does once upper-cased;
    // then the next name replaces it.
    const Step steps[] = {
        {"one letter is too short", msg::NewProjectNameChanged{"A"}, "PQ"},
        {"two letters", msg::NewProjectNameChanged{"Al"}, "AL"},
        {"three letters", msg::NewProjectNameChanged{"Alp"}, "ALP"},
        {"more letters", msg::NewProjectNameChanged{"Alpha"}, "ALP"},
        {"typed in lower case", msg::NewProjectPrefixChanged{"xy"}, "XY"},
        {"the user's prefix stays", msg::NewProjectNameChanged{"Beta"}, "XY"},
        {"cleared", msg::NewProjectPrefixChanged{""}, ""},
        {"follows again", msg::NewProjectNameChanged{"Gamma"}, "GAM"},
        {"digits only", msg::NewProjectNameChanged{"2024"}, "PQ"},
        {"follows from PQ", msg::NewProjectNameChanged{"2024 q3 plan"}, "QPL"},
        {"typed equal to the suggestion", msg::NewProjectPrefixChanged{"qpl"}, "QPL"},
        {"so it follows", msg::NewProjectNameChanged{"Delta"}, "DEL"},
        {"upper-cased beyond ASCII", msg::NewProjectPrefixChanged{"zo\xC3\xAB"}, "ZO\xC3\x8B"},
    };
    Driver d;
    d.run(msg::OpenNewProjectForm{});
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        d.run(step.message);
        EXPECT_EQ(d.app.project_modal.id_prefix, step.prefix);
    }
    // The last step changed only the prefix, so the name is still the one from the step before.
    EXPECT_EQ(d.app.project_modal.name, "Delta");
}

TEST(NewProjectDialog, WhatThePickedFolderTells) {
    TempDir dir;
    const auto repo = dir / "repo";
    const auto worktree = dir / "worktree";  // a git worktree has a .git file
    const auto plain = dir / "plain";
    const auto taken = dir / "taken";
    std::filesystem::create_directories(repo / ".git");
    // Having a .git entry is enough: the place this file names does not exist, and the folder
    // still counts as a repository.
    write_file(worktree / ".git", "gitdir: elsewhere\n");
    std::filesystem::create_directories(plain);
    // An empty hidden folder already marks the place as holding a project; no project file is
    // needed.
    std::filesystem::create_directories(taken / ".varnolith");
    const struct {
        std::filesystem::path folder;
        bool git;
        bool has_project;
    } cases[] = {
        {repo, true, false},
        {worktree, true, false},
        {plain, false, false},
        {taken, false, true},
        {dir / "not-yet-made", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.string());
        Driver d;
        open_on_folder(d, c.folder);
        const ProjectModalState& form = d.app.project_modal;
        // A folder that does not exist yet is accepted as well, since creating the project makes
        // it.
        EXPECT_EQ(form.folder, c.folder);
        EXPECT_EQ(form.folder_is_git_repo, c.git);
        // The box follows the repository check only because no onboarding answer is recorded in
        // this test.
        EXPECT_EQ(form.add_to_gitignore, c.git);
        EXPECT_EQ(form.folder_has_project, c.has_project);
    }
}

TEST(NewProjectDialog, CancellingThePickerClearsTheFolderAndTheGitignoreBox) {
    TempDir dir;
    std::filesystem::create_directories(dir / "repo" / ".git");
    Driver d;
    d.run(msg::OpenNewProjectForm{});
    d.runner.answer_dialogs([&](const runtime::DialogRequest&) {
        return std::vector<std::filesystem::path>{dir / "repo"};
    });
    d.run(msg::ChooseNewProjectFolder{});
    ASSERT_EQ(d.runner.effects().size(), 1u);
    // std::get throws if the recorded effect is of another kind, which also fails the test.
    EXPECT_EQ(std::get<runtime::DialogRequest>(d.runner.effects()[0]).kind,
              runtime::DialogRequest::Kind::ChooseFolder);
    EXPECT_EQ(d.app.project_modal.folder, dir / "repo");
    EXPECT_TRUE(d.app.project_modal.add_to_gitignore);

    d.runner.answer_dialogs({});  // cancelled
    d.run(msg::ChooseNewProjectFolder{});
    // Cancelling is not neutral: it replaces the earlier choice with none and clears what had been
    // learnt from that folder.
    EXPECT_EQ(d.app.project_modal.folder, std::nullopt);
    EXPECT_FALSE(d.app.project_modal.folder_is_git_repo);
    EXPECT_FALSE(d.app.project_modal.add_to_gitignore);
    EXPECT_FALSE(d.app.project_modal.folder_has_project);
}

TEST(NewProjectDialog, AnIncompleteFormCreatesNothing) {
    TempDir dir;
    std::filesystem::create_directories(dir / "taken" / ".varnolith");
    // Each case breaks one condition and keeps the rest valid, so a refusal can be put down to
    // that condition. The prefix cases cover values that would not be plain names in a path.
    const struct {
        const char* what;
        std::string name;
        std::optional<std::filesystem::path> folder;
        std::string prefix = {};  // empty: the one that follows the name
    } cases[] = {
        {"no name", "", dir / "a"},
        {"spaces only", " \t ", dir / "a"},
        {"no folder", "Name", std::nullopt},
        {"folder holds a project", "Name", dir / "taken"},
        {"prefix with a slash", "Name", dir / "a", "a/b"},
        {"prefix of dots", "Name", dir / "a", ".."},
        {"prefix with a leading dot", "Name", dir / "a", ".x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Driver d;
        d.run(msg::OpenNewProjectForm{});
        if (c.folder) d.run(msg::NewProjectFolderPicked{c.folder});
        d.run(msg::NewProjectNameChanged{c.name});
        // Sent after the name, because a name change could replace the prefix with a new
        // suggestion.
        if (!c.prefix.empty()) d.run(msg::NewProjectPrefixChanged{c.prefix});
        // The message is applied alone so that a returned task can be seen; letting the driver run
        // it would hide the difference between no work and failed work.
        EXPECT_TRUE(apply(d, msg::CreateProject{}).is_none());
        EXPECT_TRUE(d.app.new_project_open);
        EXPECT_FALSE(d.app.project_loading);
    }
    // Several cases picked this folder, which nobody made beforehand, so its absence shows that
    // none of them reached the disk.
    EXPECT_FALSE(std::filesystem::exists(dir / "a"));
}

// Takes the project out of the single ProjectLoaded answer, or records a failure and returns null.
// ASSERT macros need a function that returns void, so EXPECT is used with early returns, and
// callers stop on null with their own ASSERT_NE.
std::shared_ptr<ProjectData> loaded_data(const std::vector<Message>& answers) {
    EXPECT_EQ(answers.size(), 1u);
    if (answers.size() != 1) return nullptr;
    const auto* loaded = answers[0].get_if<msg::ProjectLoaded>();
    EXPECT_NE(loaded, nullptr);
    if (!loaded) return nullptr;
    // The streamed part is evaluated only when the check fails, so error() is not read from a
    // result that holds a value.
    EXPECT_TRUE(loaded->result.has_value()) << loaded->result.error();
    return loaded->result.value_or(nullptr);
}

TEST(NewProjectDialog, CreateMakesRegistersAndLoadsTheProject) {
    TempDir dir;
    const auto repo = dir / "code" / "deep";
    std::filesystem::create_directories(repo / ".git");
    Driver d;
    open_on_folder(d, repo);
    d.app.project_modal.archive_mode = ArchiveMode::AutoAfterDays;  // as the wizard leaves it
    // Days count only with the AutoAfterDays mode: the project ends up with 30 in
    // auto_archive_after_days and with archiving on completion off.
    d.app.project_modal.archive_days = 30;
    d.run(msg::NewProjectNameChanged{"  Deep Work "});
    d.run(msg::NewProjectPrefixChanged{""});
    d.run(msg::NewProjectDefaultViewSelected{ViewMode::Board});

    // The dialog closes and the loading flag is set at once, before the task has touched the disk.
    Task task = apply(d, msg::CreateProject{});
    EXPECT_FALSE(d.app.new_project_open);
    EXPECT_TRUE(d.app.project_loading);
    // Creating the project is file work, so it is handed over as a blocking task instead of
    // holding up the update.
    EXPECT_NE(task.as<Task::Blocking>(), nullptr);
    auto data = loaded_data(d.runner.run(std::move(task)));
    ASSERT_NE(data, nullptr);

    EXPECT_EQ(data->path, repo);
    EXPECT_EQ(data->project.project.name, "  Deep Work ");  // as typed
    EXPECT_EQ(data->project.project.prefix, "DEE");         // the suggestion for an empty prefix
    EXPECT_EQ(data->project.settings.default_view_mode, ViewMode::Board);
    EXPECT_FALSE(data->project.settings.auto_archive_on_complete);
    EXPECT_EQ(data->project.settings.auto_archive_after_days, 30u);
    ASSERT_EQ(data->channels.size(), 1u);
    EXPECT_EQ(data->channels[0].id, "default");
    // These counts pin the labels and assignees a new project starts with; changing the defaults
    // means changing them here.
    EXPECT_EQ(data->labels.size(), 14u);
    EXPECT_EQ(data->assignees.size(), 3u);

    // An exact listing, so a file or folder added to the layout of a new project has to be added
    // here too.
    EXPECT_EQ(folder_names(repo / ".varnolith"),
              (std::vector<std::string>{"assignees.yaml", "channels.yaml", "default", "labels.yaml",
                                        "project.yaml", "sprints.yaml"}));
    EXPECT_EQ(folder_names(repo / ".varnolith" / "default"),
              (std::vector<std::string>{"attachments", "bugs", "epics", "flows", "issues",
                                        "knowledge", "notes"}));
    // There was no .gitignore before, so the one line is the whole file.
    EXPECT_EQ(file_text(repo / ".gitignore"), ".varnolith/\n");
    // The list of known projects is kept in the home folder, here the one that belongs to the
    // TempDir.
    EXPECT_NE(file_text(dir.home() / ".varnolith" / "projects.yaml").find(repo.string()),
              std::string::npos);
}

TEST(NewProjectDialog, TheGitignoreLineNeedsARepositoryAndTheBox) {
    TempDir dir;
    std::filesystem::create_directories(dir / "repo" / ".git");
    const struct {
        const char* what;
        std::filesystem::path folder;
        bool box;
        bool written;
    } cases[] = {
        {"repository, box ticked", dir / "repo", true, true},
        {"repository, box cleared", dir / "repo", false, false},
        {"plain folder, box ticked", dir / "plain", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Two cases share dir / "repo". A leftover .varnolith would make the next creation refuse
        // the folder, and a leftover .gitignore would look as if the cleared box had written it.
        // Both calls accept a path that does not exist.
        std::filesystem::remove_all(c.folder / ".varnolith");
        std::filesystem::remove(c.folder / ".gitignore");
        Driver d;
        open_on_folder(d, c.folder);
        d.run(msg::NewProjectNameChanged{"Name"});
        // Set after the folder is picked, because picking a folder sets the box itself.
        d.run(msg::NewProjectGitignoreToggled{c.box});
        ASSERT_NE(loaded_data(d.runner.run(apply(d, msg::CreateProject{}))), nullptr);
        EXPECT_EQ(std::filesystem::exists(c.folder / ".gitignore"), c.written);
    }
}

// The onboarding's "keep in git" answer is where the box starts, whichever way the dialog opens;
// finding a repository only shows the box.
TEST(NewProjectDialog, TheRecordedGitignoreAnswerIsTheBoxsStartingValue) {
    TempDir dir;
    std::filesystem::create_directories(dir / "repo" / ".git");
    const struct {
        const char* what;
        std::optional<bool> answer;
        Message opening;
        bool box;
    } cases[] = {
        {"no_answer_ticks_it_for_a_repository", std::nullopt, msg::OpenNewProjectForm{}, true},
        {"answered_no", false, msg::OpenNewProjectForm{}, false},
        {"answered_no_from_the_header", false, msg::ShowNewProjectDialog{}, false},
        {"answered_yes", true, msg::ShowNewProjectDialog{}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases create in the same repository, so the traces of the previous one have to go
        // first.
        std::filesystem::remove_all(dir / "repo" / ".varnolith");
        std::filesystem::remove(dir / "repo" / ".gitignore");
        Driver d;
        // Without an answer the wizard responses stay unset, which is a different state from an
        // answer of no.
        if (c.answer) {
            WizardResponses answers;
            answers.use_gitignore = *c.answer;
            d.app.onboarding.wizard_responses = answers;
        }
        d.run(c.opening);
        // Before any folder is picked the box already shows the recorded answer, or ticked when
        // there is none.
        EXPECT_EQ(d.app.project_modal.add_to_gitignore, c.answer.value_or(true));
        // A cancelled pick clears the box, so the next pick has to take its value from the
        // recorded answer and not from what the box last showed.
        d.run(msg::NewProjectFolderPicked{std::nullopt});  // a cancelled pick first
        d.run(msg::NewProjectFolderPicked{dir / "repo"});
        EXPECT_TRUE(d.app.project_modal.folder_is_git_repo);
        EXPECT_EQ(d.app.project_modal.add_to_gitignore, c.box);
        d.run(msg::NewProjectNameChanged{"Name"});
        ASSERT_NE(loaded_data(d.runner.run(apply(d, msg::CreateProject{}))), nullptr);
        EXPECT_EQ(std::filesystem::exists(dir / "repo" / ".gitignore"), c.box);
    }
}

TEST(NewProjectDialog, CreationFailuresComeBackAsTheErrorText) {
    TempDir dir;
    // A plain file where a folder is needed: making "sub" below it fails with ENOTDIR, which is
    // error 20 on Linux, and the expected text includes that number.
    write_file(dir / "file", "");
    std::filesystem::create_directories(dir / "repo" / ".git");
    // The byte E9 followed by a line break is not valid UTF-8, so the file cannot be read as text.
    write_file(dir / "repo" / ".gitignore", "caf\xe9\n");
    const struct {
        const char* what;
        std::filesystem::path folder;
        // Runs between picking and creating. The form has then already found the folder free, so
        // the creation has to look again for itself.
        std::function<void()> after_picking;
        std::string error;
    } cases[] = {
        {"a project appeared after the folder was picked", dir / "late",
         [&] { std::filesystem::create_directories(dir / "late" / ".varnolith"); },
         "invalid project structure: Project already exists at " +
             (dir / "late" / ".varnolith").string()},
        {"the folder cannot be made", dir / "file" / "sub", [] {}, "Not a directory (os error 20)"},
        {".gitignore is not text", dir / "repo", [] {}, "stream did not contain valid UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Driver d;
        open_on_folder(d, c.folder);
        d.run(msg::NewProjectNameChanged{"Name"});
        c.after_picking();
        auto answers = d.runner.run(apply(d, msg::CreateProject{}));
        ASSERT_EQ(answers.size(), 1u);
        const auto* loaded = answers[0].get_if<msg::ProjectLoaded>();
        ASSERT_NE(loaded, nullptr);
        ASSERT_FALSE(loaded->result.has_value());
        EXPECT_EQ(loaded->result.error(), c.error);
    }
    // A file that could not be read as text is left byte for byte as it was.
    EXPECT_EQ(file_text(dir / "repo" / ".gitignore"), "caf\xe9\n");
}

TEST(ProjectSettingsGitignore, AddsTheLineAndSaysSoThroughAFollowUp) {
    TempDir dir;
    // No line break at the end: the new entry has to be put on its own line, not joined to
    // "node_modules".
    write_file(dir / "p" / ".gitignore", "node_modules");
    Driver d;
    d.run(msg::AddHiddenFolderToGitignore{});  // no project open
    // Only the message itself was applied; without a project there is neither a task nor a
    // follow-up.
    EXPECT_EQ(d.runner.applied().size(), 1u);

    d.app.project_path = dir / "p";
    d.run(msg::AddHiddenFolderToGitignore{});
    EXPECT_EQ(file_text(dir / "p" / ".gitignore"), "node_modules\n.varnolith/\n");
    const auto& applied = d.runner.applied();
    // In order: the attempt without a project, the second attempt, GitignoreUpdated with the
    // result, and the ShowToast it leads to.
    ASSERT_EQ(applied.size(), 4u);
    EXPECT_NE(applied[2].get_if<msg::GitignoreUpdated>(), nullptr);
    ASSERT_NE(applied[3].get_if<msg::ShowToast>(), nullptr);  // its own pass, not within the arm
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_EQ(d.app.toasts[0].text, "Added .varnolith/ to .gitignore");
    EXPECT_EQ(d.app.toasts[0].level, ToastLevel::Success);
}

TEST(ProjectSettingsGitignore, AFailureIsShownWithItsText) {
    TempDir dir;
    write_file(dir / "p" / ".gitignore", "caf\xe9\n");
    Driver d;
    d.app.project_path = dir / "p";
    d.run(msg::AddHiddenFolderToGitignore{});
    EXPECT_EQ(file_text(dir / "p" / ".gitignore"), "caf\xe9\n");
    ASSERT_EQ(d.app.toasts.size(), 1u);
    // The settings action puts "I/O error: " before the reason, while project creation reports the
    // same reason without it.
    EXPECT_EQ(d.app.toasts[0].text,
              "Failed to update .gitignore: I/O error: stream did not contain valid UTF-8");
    EXPECT_EQ(d.app.toasts[0].level, ToastLevel::Error);
}

}  // namespace
}  // namespace varnolith::test
