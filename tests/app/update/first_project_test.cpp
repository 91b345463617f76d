// A new user's way to a first project, message by message as the window sends them, with the
// folder picker answered in place of the user.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/message/new_project.hpp"
#include "app/message/onboarding.hpp"
#include "app/message/project_opening.hpp"
#include "app/tasks/project_tasks.hpp"
#include "file_helpers.hpp"
#include "storage/app_data_store.hpp"
#include "storage/project_creation.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

struct FirstProject : testing::Test {
    TempDir dir;
    Driver d;
    std::vector<runtime::DialogRequest> asked;

    // Every folder dialog answers with `folder`, and is remembered.
    void pick(const std::filesystem::path& folder) {
        // The folder is captured by value because the answer is given later, when a dialog is
        // requested. Requests are stored in the fixture so that tests can count them and read
        // their titles.
        d.runner.answer_dialogs([this, folder](const runtime::DialogRequest& request) {
            asked.push_back(request);
            return std::vector<std::filesystem::path>{folder};
        });
    }
};

TEST_F(FirstProject, TheWizardsAnswersCarryThroughTheDialogIntoTheNewProject) {
    const auto repo = dir / "shop";
    // An empty .git folder is enough for the folder to count as a repository, which brings the
    // ignore question into play.
    std::filesystem::create_directories(repo / ".git");

    d.run_task(tasks::load_app_data_task());
    // The wizard appears because the stored application data does not yet mark it as completed.
    ASSERT_TRUE(d.app.onboarding_wizard);
    // Four WizardNext messages lead from step 1 to step 5. The two in a row pass a page without
    // answering it, so that page keeps its default.
    for (Message m :
         std::vector<Message>{msg::WizardThemeSelected{ThemeMode::Dark}, msg::WizardNext{},
                              msg::WizardAgentPresetsSelected{false}, msg::WizardNext{},
                              msg::WizardArchiveModeSelected{ArchiveMode::AutoAfterDays},
                              msg::WizardArchiveDaysSelected{30}, msg::WizardNext{},
                              msg::WizardNext{}, msg::WizardGitignoreSelected{false}})
        d.run(std::move(m));
    ASSERT_EQ(d.app.onboarding_wizard->step, 5);
    d.run(msg::WizardFinish{});

    EXPECT_FALSE(d.app.onboarding_wizard);
    EXPECT_EQ(d.app.theme, ThemeMode::Dark);
    ASSERT_TRUE(d.app.new_project_open);
    // A reference to the live form, so the folder and the ignore answer checked after the picker
    // are the current ones.
    const ProjectModalState& form = d.app.project_modal;
    EXPECT_EQ(form.archive_mode, ArchiveMode::AutoAfterDays);
    EXPECT_EQ(form.archive_days, 30u);
    EXPECT_FALSE(form.add_to_gitignore);
    // Read back from storage and not from the application state, since only the stored mark keeps
    // the wizard away at the next start.
    EXPECT_TRUE(load_app_data()->onboarding.wizard_completed);

    pick(repo);
    d.run(msg::ChooseNewProjectFolder{});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, runtime::DialogRequest::Kind::ChooseFolder);
    EXPECT_EQ(asked[0].title, "Select Project Folder");
    EXPECT_EQ(form.folder, repo);
    EXPECT_FALSE(form.add_to_gitignore);  // a repository shows the box; the answer stays

    d.run(msg::NewProjectNameChanged{"Shop"});
    // Planted so that the check below proves that creating a project clears an old error.
    d.app.last_error = "an earlier failure";
    d.run(msg::CreateProject{});

    ASSERT_TRUE(d.app.project);
    EXPECT_FALSE(d.app.new_project_open);
    EXPECT_FALSE(d.app.project_loading);
    EXPECT_FALSE(d.app.last_error);
    EXPECT_EQ(d.app.project_path, repo);
    // No prefix was entered: it comes from the name, where "Shop" gives "SHO".
    EXPECT_EQ(d.app.project->project.prefix, "SHO");
    // The wizard's 30 days went through the dialog into the project's settings. Archiving after
    // days and archiving on completion are separate settings, and only the first is on.
    EXPECT_EQ(d.app.project->settings.auto_archive_after_days, 30u);
    EXPECT_FALSE(d.app.project->settings.auto_archive_on_complete);
    EXPECT_FALSE(std::filesystem::exists(repo / ".gitignore"));  // kept in git, as answered
    // The new project also joins the list of known projects.
    ASSERT_EQ(d.app.projects.size(), 1u);
    EXPECT_EQ(d.app.projects[0].path, repo);
}

TEST_F(FirstProject, SkippingStillLeadsToTheDialogAndAProject) {
    const auto folder = dir / "notes";
    std::filesystem::create_directories(folder);
    d.run_task(tasks::load_app_data_task());
    ASSERT_TRUE(d.app.onboarding_wizard);
    d.run(msg::WizardDismiss{});
    EXPECT_FALSE(d.app.onboarding_wizard);
    ASSERT_TRUE(d.app.new_project_open);
    // The expected form is built by the same reset from default onboarding data, so skipping the
    // wizard must leave no half-given answers in the dialog.
    EXPECT_EQ(d.app.project_modal, [] {
        ProjectModalState reset;
        reset_project_modal(reset, OnboardingData{});
        return reset;
    }());

    pick(folder);
    d.run(msg::ChooseNewProjectFolder{});
    d.run(msg::NewProjectNameChanged{"Notes"});
    d.run(msg::CreateProject{});
    ASSERT_TRUE(d.app.project);
    EXPECT_EQ(d.app.project_path, folder);
    EXPECT_FALSE(std::filesystem::exists(folder / ".gitignore"));  // not a repository

    // A second Driver begins with fresh state and shares only what was stored, so it stands for
    // the next start. Skipping must be remembered just like finishing.
    Driver next_start;
    next_start.run_task(tasks::load_app_data_task());
    EXPECT_FALSE(next_start.app.onboarding_wizard);
}

// A folder without a project is refused through the same picker; the opening tests show it.
TEST_F(FirstProject, AnExistingProjectOpensThroughThePicker) {
    const auto existing = dir / "existing";
    ASSERT_TRUE(create_project(existing, "Existing", "EX", ViewMode::List));
    pick(existing);
    // Opening, like creating, must clear an error left from before.
    d.app.last_error = "an earlier failure";
    d.run(msg::OpenExistingProject{});
    ASSERT_TRUE(d.app.project);
    EXPECT_EQ(d.app.project->project.name, "Existing");
    EXPECT_FALSE(d.app.last_error);
    EXPECT_FALSE(d.app.project_loading);
    // One message leads to one dialog, with the same title as when choosing the folder for a new
    // project.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Select Project Folder");
}

}  // namespace
}  // namespace varnolith::test
