// The feature request through a real X server, to a feedback service on this machine: the
// status bar's button opens the dialog, a typed title and "Submit Request" reach the service,
// and its answer shows as a notification.

#include <gtest/gtest.h>

#include <string>

#include "app_under_x.hpp"
#include "loopback_http_server.hpp"

namespace varnolith {
namespace {

using test::shows;
using test::xdotool;

using FeedbackUnderX = test::AppUnderX;

TEST_F(FeedbackUnderX, RequestAFeatureSendsTheTypedTitleAndShowsTheAnswer) {
    test::LoopbackHttpServer service({test::ScriptedReply{
        test::http_reply(200, "OK", R"({"success":true,"message":"Thanks!"})")}});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VARNOLITH_FEEDBACK_URL", QString::fromStdString(service.base()));
    ASSERT_TRUE(start_shown(env)) << shown;
    ASSERT_TRUE(dump_until([](const std::string& t) { return shows(t, "Request a Feature"); }));

    ASSERT_TRUE(click_element("Request a Feature")) << shown;
    ASSERT_TRUE(dump_until([](const std::string& t) { return shows(t, "Feature Title"); }))
        << shown;
    ASSERT_TRUE(click_element("What feature would you like?")) << shown;
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "Saved filters"}));
    ASSERT_TRUE(dump_until([](const std::string& t) {
        return t.find("value=\"Saved filters\"") != std::string::npos;
    })) << shown;
    ASSERT_TRUE(click_element("Submit Request")) << shown;
    EXPECT_TRUE(dump_until([](const std::string& t) {
        return shows(t, "Thanks!") && !shows(t, "Feature Title");
    })) << shown;
    ASSERT_EQ(service.requests().size(), 1u);
    EXPECT_NE(service.requests()[0].find(R"({"title":"Saved filters","email":"")"),
              std::string::npos)
        << service.requests()[0];
}

}  // namespace
}  // namespace varnolith
