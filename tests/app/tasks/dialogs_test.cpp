/*
 * Checks that a dialog task turns the choice into one message, and that run_joined turns an
 * exception into an error text. The runner takes the place of real dialogs: it records each
 * request as an effect and answers with the paths the test supplies, or with none before
 * answer_dialogs is called.
 */
#include "app/tasks/dialogs.hpp"

#include <gtest/gtest.h>

#include "app/message/notifications.hpp"
#include "app/runtime/sync_runner.hpp"
#include "app/tasks/task_support.hpp"

namespace varnolith::tasks {
namespace {

// The answer names the chosen path in a notification, or says the dialog was cancelled.
Message answer(std::optional<std::filesystem::path> path) {
    return Message{msg::ShowToast{path ? path->string() : "cancelled"}};
}

// The message must hold a ShowToast, as the pointer is used unchecked.
std::string text_of(const Message& m) { return m.get_if<msg::ShowToast>()->text; }

TEST(DialogTasks, AnswerWithTheFirstChosenPathOrNone) {
    runtime::SyncRunner<Message> runner;
    auto cancelled = runner.run(pick_folder_dialog(answer));
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(text_of(cancelled[0]), "cancelled");

    // Two paths come back although one is wanted: the task must pass on the first, "/tmp/a".
    runner.answer_dialogs([](const runtime::DialogRequest&) {
        return std::vector<std::filesystem::path>{"/tmp/a", "/tmp/b"};
    });
    auto chosen = runner.run(pick_file_dialog(answer));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(text_of(chosen[0]), "/tmp/a");

    // Effects add up over both runs, so index 0 is the cancelled folder dialog and index 1 the
    // file dialog.
    ASSERT_EQ(runner.effects().size(), 2u);
    EXPECT_EQ(std::get<runtime::DialogRequest>(runner.effects()[0]).kind,
              runtime::DialogRequest::Kind::ChooseFolder);
    EXPECT_EQ(std::get<runtime::DialogRequest>(runner.effects()[1]).kind,
              runtime::DialogRequest::Kind::OpenFile);
}

TEST(TaskSupport, JoinFailureBecomesTheErrorText) {
    // The lambda needs its return type spelled out because it only throws. The error joins the
    // given label and the exception's text with a colon.
    auto failed = run_joined([]() -> Result<int, std::string> { throw std::runtime_error("boom"); },
                             "Task error");
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error(), "Task error: boom");
    auto fine = run_joined([]() -> Result<int, std::string> { return 3; }, "Task error");
    EXPECT_EQ(*fine, 3);
}

}  // namespace
}  // namespace varnolith::tasks
