// The client against a server on this machine: what it sends, how it reads replies, and how
// each kind of failure is told apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "feedback/feedback_address.hpp"
#include "feedback/feedback_client.hpp"
#include "loopback_http_server.hpp"

namespace varnolith::feedback {
namespace {

using test::http_reply;
using test::LoopbackHttpServer;
using test::ScriptedReply;

// Every test that sends something uses this one request. The body check below serialises it again
// with feature_request_json, so it has to stay unchanged between sending and comparing.
const FeatureRequest request =
    build_feature_request("Dark mode", "Please", "Ada", "ada@example.org");

// Joins the server's base with the service path through feature_request_url, so these tests use
// the same address building as a configured service. Tests that must run into a time limit pass
// their own limits.
SubmitOutcome submit_to(const LoopbackHttpServer& server, ClientLimits limits = {}) {
    return submit_feature_request(request, feature_request_url(server.base()), limits);
}

TEST(FeedbackClient, RepliesAreJudgedByTheirBodyWhateverTheStatus) {
    // Spaces after a JSON value are legal, so in the too_long case only the length tells the reply
    // from an accepted one: 16 bytes of JSON plus 65 * 1024 = 66560 spaces.
    const std::string big(65 * 1024, ' ');
    const struct {
        const char* name;
        std::string reply;
        SubmitOutcome outcome;
    } cases[] = {
        {"accepted",
         http_reply(200, "OK", R"({"success":true,"message":"Thanks!"})"),
         {true, "Thanks!"}},
        {"accepted_without_message", http_reply(201, "Created", R"({"success":true})"), {true, ""}},
        {"refused_with_error",
         http_reply(400, "Bad Request",
                    R"({"success":false,"message":"m","error":"Title too long"})"),
         {false, "Title too long"}},
        {"refused_with_message_only",
         http_reply(200, "OK", R"({"message":"Later"})"),
         {false, "Later"}},
        {"empty_body", http_reply(200, "OK", ""), {false, "Invalid response from server"}},
        {"not_json",
         http_reply(502, "Bad Gateway", "<html/>"),
         {false, "Invalid response from server"}},
        {"too_long",
         http_reply(200, "OK", R"({"success":true})" + big),
         {false, "Invalid response from server"}},
        {"redirect_not_followed",
         "HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n",
         {false, "Invalid response from server"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second reply stands ready so that a followed redirect or a repeated send would be
        // answered and then show up as a second entry in requests().
        LoopbackHttpServer server(
            {ScriptedReply{c.reply}, ScriptedReply{http_reply(200, "OK", "{}")}});
        EXPECT_EQ(submit_to(server), c.outcome);
        EXPECT_EQ(server.requests().size(), 1u);
    }
}

TEST(FeedbackClient, SendsOnePostWithTheJsonBodyAndOnlyContentTypeAsItsOwnHeader) {
    LoopbackHttpServer server({ScriptedReply{http_reply(200, "OK", R"({"success":true})")}});
    // A failed send ends the test here, since the checks below need a recorded request.
    ASSERT_TRUE(submit_to(server).succeeded);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& r = requests[0];
    EXPECT_TRUE(r.starts_with("POST /api/v1/feedback/feature-request/ HTTP/1.1\r\n")) << r;
    // The blank line ends the headers, so this pins the whole body: exactly the JSON, with nothing
    // before or after it.
    EXPECT_TRUE(r.ends_with("\r\n\r\n" + feature_request_json(request))) << r;
    std::size_t content_types = 0;
    // Each search starts one character past the last hit, so a second Content-Type header, such as
    // a form type added by an HTTP library, would be counted as well.
    for (std::size_t at = r.find("Content-Type:"); at != std::string::npos;
         at = r.find("Content-Type:", at + 1))
        ++content_types;
    EXPECT_EQ(content_types, 1u);
    EXPECT_NE(r.find("Content-Type: application/json\r\n"), std::string::npos);
    // The colon is part of the search text, so a header such as Accept-Encoding would not match
    // here.
    EXPECT_EQ(r.find("Accept:"), std::string::npos);
    EXPECT_EQ(r.find("Expect:"), std::string::npos);
}

TEST(FeedbackClient, SilenceBeforeTheHeadIsATimeOutAndAStalledBodyABrokenReply) {
    // A limit of 200 ms keeps both stalls short, as each block has to wait for it to run out.
    const ClientLimits quick{std::chrono::milliseconds(200)};
    {
        LoopbackHttpServer server({ScriptedReply{"", true}});
        EXPECT_EQ(submit_to(server, quick), (SubmitOutcome{false, "Request timed out"}));
    }
    {
        // The head promises 100 bytes and only the 11 bytes of {"success": follow. Once a head has
        // arrived, running out of time counts as a broken reply and no longer as a time-out.
        LoopbackHttpServer server(
            {ScriptedReply{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"success\":", true}});
        EXPECT_EQ(submit_to(server, quick), (SubmitOutcome{false, "Invalid response from server"}));
    }
}

TEST(FeedbackClient, AddressesThatAreNotHttpsOrThisMachineAreRefusedBeforeConnecting) {
    const struct {
        std::string url;
        bool allowed;
    } cases[] = {
        {"https://feedback.example.org/api/", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.45.0.1/x", true},
        {"http://localhost:9/x", true},
        {"http://[::1]:9/x", true},
        {"http://example.invalid/x", false},
        {"http://10.0.0.1/x", false},
        {"http://128.0.0.1/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(check_feedback_address(c.url).has_value(), c.allowed);
    }
    // Names under .invalid never resolve, so a lookup would fail as well. The exact text shows
    // that the address check gave the answer before any lookup.
    EXPECT_EQ(submit_feature_request(request, "http://example.invalid/api/"),
              (SubmitOutcome{false, "Network error: insecure address"}));
}

TEST(FeedbackClient, TheServiceAddressIsTheSettingJoinedWithThePath) {
    // An absent setting and an empty one both give the built-in host. Slashes at the end of a
    // setting are dropped before the path is added, so "//" does not end up doubled in the
    // address.
    EXPECT_EQ(feature_request_url(std::nullopt),
              "https://varnolith.invalid/api/v1/feedback/feature-request/");
    EXPECT_EQ(feature_request_url("https://fb.example.org//"),
              "https://fb.example.org/api/v1/feedback/feature-request/");
    EXPECT_EQ(feature_request_url(""),
              "https://varnolith.invalid/api/v1/feedback/feature-request/");
}

TEST(FeedbackClient, ARefusedConnectionIsANetworkErrorWithTheClientsText) {
    int port = 0;
    {
        // The server lives only long enough to be given a port. It is destroyed at the end of the
        // block, before the request goes out, so that nothing should be listening there.
        LoopbackHttpServer gone({});
        // The last colon is the one before the port; the first belongs to "http:".
        port = std::stoi(gone.base().substr(gone.base().rfind(':') + 1));
    }
    const SubmitOutcome outcome =
        submit_feature_request(request, "http://127.0.0.1:" + std::to_string(port) + "/api/");
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_TRUE(outcome.text.starts_with("Network error: ")) << outcome.text;
    // The wording after the prefix differs between systems, so the test asks only that there is
    // some.
    EXPECT_GT(outcome.text.size(), std::string("Network error: ").size());
}

}  // namespace
}  // namespace varnolith::feedback
