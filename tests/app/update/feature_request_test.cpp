// The feature-request dialog against a feedback service on this machine.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/message/feature_request.hpp"
#include "loopback_http_server.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

// Points the client at `server` for the test's lifetime.
class ServiceAt {
public:
    // The variable belongs to the whole process, and the last argument, 1, replaces a value that
    // is already set, so a setting from the developer's own shell cannot send a test elsewhere.
    explicit ServiceAt(const LoopbackHttpServer& server) {
        ::setenv("VARNOLITH_FEEDBACK_URL", server.base().c_str(), 1);
    }
    // Each test declares this object after its server, so the variable is gone before the server
    // stops.
    ~ServiceAt() { ::unsetenv("VARNOLITH_FEEDBACK_URL"); }
    // A copy would unset the variable when it is destroyed, while the original still relies on it.
    ServiceAt(const ServiceAt&) = delete;
    ServiceAt& operator=(const ServiceAt&) = delete;
};

std::vector<std::string> toast_texts(const App& app) {
    std::vector<std::string> texts;
    for (const Toast& t : app.toasts) texts.push_back(t.text);
    return texts;
}

struct FeatureRequestTest : ::testing::Test {
    // Opening empties the title and the editor, so the insertion at offset 0 leaves the text
    // exactly "Details", even when a test fills the dialog twice.
    void fill(const std::string& title) {
        d.run(msg::OpenFeatureRequest{});
        d.run(msg::FeatureRequestTitleChanged{title});
        d.run(msg::FeatureRequestDescriptionEdited{ui::editor::Edit{0, 0, "Details"}});
    }
    Driver d;
};

TEST_F(FeatureRequestTest, ASuccessClosesTheDialogWithTheServicesMessage) {
    LoopbackHttpServer server(
        {ScriptedReply{http_reply(200, "OK", R"({"success":true,"message":"Thanks!"})")}});
    const ServiceAt service(server);
    d.app.user_email = "ada@example.org";
    fill(" Dark mode ");
    d.run(msg::SubmitFeatureRequest{});

    EXPECT_FALSE(d.app.feature_request_form.visible);
    EXPECT_FALSE(d.app.feature_request_form.submitting);
    EXPECT_EQ(toast_texts(d.app), std::vector<std::string>{"Thanks!"});
    ASSERT_EQ(server.requests().size(), 1u);
    // The title goes out with its outer blanks, and the description gains a final newline that the
    // editor's own text lacks. The fragment ends in a comma, so more fields follow that this test
    // leaves open.
    EXPECT_NE(server.requests()[0].find(R"({"title":" Dark mode ","description":"Details\n",)"
                                        R"("email":"ada@example.org","platform":"linux",)"),
              std::string::npos)
        << server.requests()[0];
}

TEST_F(FeatureRequestTest, ARefusalStaysInTheDialogAndReopeningStartsEmpty) {
    LoopbackHttpServer server({ScriptedReply{
        http_reply(400, "Bad Request", R"({"success":false,"error":"Title too long"})")}});
    const ServiceAt service(server);
    fill("Dark mode");
    d.run(msg::SubmitFeatureRequest{});
    // A reference, so the checks after closing and reopening see the live form and not a snapshot.
    const FeatureRequestForm& form = d.app.feature_request_form;
    EXPECT_TRUE(form.visible);
    EXPECT_FALSE(form.submitting);
    EXPECT_EQ(form.error, "Title too long");
    EXPECT_EQ(form.title, "Dark mode");
    EXPECT_EQ(d.app.feature_request_editor.text(), "Details");
    EXPECT_TRUE(d.app.toasts.empty());

    d.run(msg::CloseFeatureRequest{});
    EXPECT_EQ(form.title, "Dark mode") << "closing keeps the title";
    d.run(msg::OpenFeatureRequest{});
    // Comparing with a default form that is merely visible also covers the error and the
    // submitting flag, not just the title.
    FeatureRequestForm fresh;
    fresh.visible = true;
    EXPECT_EQ(form, fresh);
    EXPECT_EQ(d.app.feature_request_editor.text(), "");
}

// Closing does not cancel a request: its answer still comes, but only the newest request may
// change the dialog. A success was received by the service, so its notice still shows.
TEST_F(FeatureRequestTest, AnOlderAnswerArrivingLastLeavesTheNewerSubmissionAlone) {
    LoopbackHttpServer server(
        {ScriptedReply{http_reply(200, "OK", R"({"success":true,"message":"First"})")},
         ScriptedReply{http_reply(200, "OK", R"({"success":false,"message":"Second"})")}});
    const ServiceAt service(server);
    fill("One");
    // The update marks the form as submitting and hands back the task; nothing is sent until
    // run_task. That lets two submissions overlap, with the replies going out in the order the
    // tasks are run.
    Task first = app_update(d.app, msg::SubmitFeatureRequest{}, d.clock);
    d.run(msg::CloseFeatureRequest{});
    fill("Two");
    Task second = app_update(d.app, msg::SubmitFeatureRequest{}, d.clock);
    ASSERT_TRUE(d.app.feature_request_form.submitting);

    d.run_task(std::move(first));
    EXPECT_TRUE(d.app.feature_request_form.visible);
    EXPECT_TRUE(d.app.feature_request_form.submitting) << "no second press while it is on its way";
    EXPECT_EQ(toast_texts(d.app), std::vector<std::string>{"First"});

    d.run_task(std::move(second));
    EXPECT_FALSE(d.app.feature_request_form.submitting);
    // The status is 200 here, yet success is false, so the answer counts as a refusal and its
    // message becomes the dialog's error.
    EXPECT_EQ(d.app.feature_request_form.error, "Second");

    // A failure of an older request is dropped.
    d.run(msg::FeatureRequestFailed{"late", d.app.feature_request_generation - 1});
    // The generation one below the current one marks the failure as older; had it been accepted,
    // the error would read "late".
    EXPECT_EQ(d.app.feature_request_form.error, "Second");
}

}  // namespace
}  // namespace varnolith::test
