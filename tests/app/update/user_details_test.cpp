/*
 * Checks that the user's name and email are kept in the app state as they are typed and saved to
 * `projects.yaml` by background tasks. Most steps go through `Driver`, which runs each save to its
 * end. Where the moment or order of the write matters, the tests call `app_update` themselves and
 * hold the returned tasks. The file is the only link between two runs of the app.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/message/global_settings.hpp"
#include "app/tasks/project_tasks.hpp"
#include "file_helpers.hpp"
#include "storage/app_data_store.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

// `load_app_data` takes no path, so these tests depend on the temporary home being the one it
// reads from.
struct UserDetails : testing::Test {
    TempDir dir;
    Driver d;

    std::filesystem::path projects_yaml() const {
        return dir.home() / ".varnolith" / "projects.yaml";
    }
    // A failed read is reported as a test failure, and empty data is returned so that the caller's
    // checks can go on.
    AppDataFile stored() const {
        auto data = load_app_data();
        EXPECT_TRUE(data.has_value()) << data.error().display();
        return data ? *data : AppDataFile{};
    }
};

TEST_F(UserDetails, EachKeystrokeKeepsTheTextAndSavesBothInTheBackground) {
    Task first = app_update(d.app, msg::UserNameChanged{"Mara"}, d.clock);
    EXPECT_EQ(d.app.user_name, "Mara");
    EXPECT_NE(first.as<Task::Blocking>(), nullptr) << "the file is written off the main thread";
    EXPECT_FALSE(std::filesystem::exists(projects_yaml())) << "written before the task ran";
    d.run_task(std::move(first));
    d.run(msg::UserEmailChanged{"mara@example.org"});
    EXPECT_EQ(d.app.user_email, "mara@example.org");
    EXPECT_EQ(stored().user_name, "Mara");
    EXPECT_EQ(stored().user_email, "mara@example.org");

    d.run(msg::UserNameChanged{""});
    EXPECT_EQ(stored().user_name, "");
    // An empty name is left out of the file, and the missing key reads back as an empty string.
    EXPECT_EQ(file_text(projects_yaml()).find("user_name"), std::string::npos);
    EXPECT_TRUE(d.app.toasts.empty());
}

TEST_F(UserDetails, AnEarlierKeystrokesSaveThatLandsLastDoesNotWin) {
    Task first = app_update(d.app, msg::UserNameChanged{"Mar"}, d.clock);
    Task second = app_update(d.app, msg::UserNameChanged{"Mara"}, d.clock);
    // The save for "Mara" lands first. The older one for "Mar" then has to be skipped, quietly and
    // without a toast.
    d.run_task(std::move(second));
    d.run_task(std::move(first));
    EXPECT_EQ(stored().user_name, "Mara");
    EXPECT_TRUE(d.app.toasts.empty());
}

TEST_F(UserDetails, TheDetailsComeBackWithTheApplicationData) {
    d.run(msg::UserNameChanged{"Mara Quist"});
    d.run(msg::UserEmailChanged{"mara@example.org"});
    Driver next_run;
    next_run.run_task(tasks::load_app_data_task());
    EXPECT_EQ(next_run.app.user_name, "Mara Quist");
    EXPECT_EQ(next_run.app.user_email, "mara@example.org");
}

TEST_F(UserDetails, AFailedSaveIsShownOnceAndTheTypedTextStays) {
    const std::string damaged = "onboarding: {}\n";  // no project list: never overwritten
    write_file(projects_yaml(), damaged);
    // Both saves fail, but the second adds no toast while the first error is still showing. The
    // typed text is kept although it was never stored.
    d.run(msg::UserNameChanged{"M"});
    d.run(msg::UserNameChanged{"Ma"});
    EXPECT_EQ(d.app.user_name, "Ma");
    ASSERT_EQ(d.app.toasts.size(), 1u) << "one error for a run of failing keystrokes";
    EXPECT_EQ(d.app.toasts[0].level, ToastLevel::Error);
    EXPECT_TRUE(d.app.toasts[0].text.starts_with("Failed to save: ")) << d.app.toasts[0].text;
    EXPECT_EQ(file_text(projects_yaml()), damaged);

    // Once that error has gone, a new failure is shown again.
    d.app.toasts.clear();
    // The email shares this rule with the name: whether to show an error depends on what is on
    // screen, not on which field failed.
    d.run(msg::UserEmailChanged{"m@"});
    EXPECT_EQ(d.app.toasts.size(), 1u);
}

}  // namespace
}  // namespace varnolith::test
