/*
 * Checks both ends of the feature request exchange: the JSON text built from the form fields, and
 * the reading of the server's reply into a response or a refusal. Both tests are tables whose rows
 * are independent of each other.
 */
#include <gtest/gtest.h>

#include <string>

#include "feedback/feature_request.hpp"
#include "feedback/feature_request_response.hpp"

namespace varnolith::feedback {
namespace {

TEST(FeatureRequestBody, KeysInOrderWithOptionalOnesLeftOutOnlyWhenEmpty) {
    // A description of white space alone is left out, as is an empty name, but an empty email is
    // still sent as "". Text that is kept is not trimmed: " Dark mode " keeps its spaces. The
    // version macro is joined to the raw strings around it at compile time.
    const struct {
        const char* name;
        std::string title, description, user_name, email;
        std::string json;
    } cases[] = {
        {"everything", " Dark mode ", "  Please\n", "Ada", "ada@example.org",
         R"({"title":" Dark mode ","description":"  Please\n","name":"Ada","email":"ada@example.org","platform":"linux","app_version":")" VARNOLITH_VERSION
         R"("})"},
        {"blank_description_and_no_name", "Dark mode", " \n\t\n", "", "",
         R"({"title":"Dark mode","email":"","platform":"linux","app_version":")" VARNOLITH_VERSION
         R"("})"},
        {"empty_description", "T", "", "Bo", "b@x",
         R"({"title":"T","name":"Bo","email":"b@x","platform":"linux","app_version":")" VARNOLITH_VERSION
         R"("})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The JSON is compared as text, so the order of the keys counts as well as their values.
        EXPECT_EQ(feature_request_json(
                      build_feature_request(c.title, c.description, c.user_name, c.email)),
                  c.json);
    }
}

TEST(FeatureRequestReply, ReadsObjectsAndArraysAndRefusesWhatIsNotAReply) {
    using R = FeatureRequestResponse;
    // An array is read by position as success, message, reference id and error. `[false]` leaves
    // the rest at their defaults, while a fifth element is refused. Null is accepted for the
    // reference id and the error but not for success or message. A repeated key is refused even
    // when the key itself would be ignored, and so is anything but white space after the first
    // value.
    const struct {
        const char* name;
        std::string body;
        std::optional<R> read;  // none: refused
    } cases[] = {
        {"success", R"({"success":true,"message":"Thanks","reference_id":"FR-9"})",
         R{true, "Thanks", "FR-9", std::nullopt}},
        {"any_key_order_and_extra_keys",
         R"({"extra":{"a":[1,{"b":null}]},"error":"No","message":"m","success":false})",
         R{false, "m", std::nullopt, "No"}},
        {"missing_keys_take_defaults", "{}", R{}},
        {"null_optional_keys", R"({"success":true,"reference_id":null,"error":null})",
         R{true, "", std::nullopt, std::nullopt}},
        {"array_by_position", R"([true,"ok",null,"e"])", R{true, "ok", std::nullopt, "e"}},
        {"short_array", R"([false])", R{}},
        {"surrounding_white_space", " \n{\"success\":true}\n", R{true, "", {}, {}}},
        {"repeated_key", R"({"success":true,"success":false})", std::nullopt},
        {"repeated_ignored_key", R"({"x":1,"x":2})", std::nullopt},
        {"success_not_bool", R"({"success":"true"})", std::nullopt},
        {"success_null", R"({"success":null})", std::nullopt},
        {"message_null", R"({"message":null})", std::nullopt},
        {"message_number", R"({"message":3})", std::nullopt},
        {"error_object", R"({"error":{}})", std::nullopt},
        {"reference_id_number", R"({"reference_id":7})", std::nullopt},
        {"array_too_long", R"([true,"m",null,null,1])", std::nullopt},
        {"array_wrong_type", R"(["yes"])", std::nullopt},
        {"scalar", "true", std::nullopt},
        {"empty", "", std::nullopt},
        {"not_json", "<html>Bad gateway</html>", std::nullopt},
        {"trailing_text", R"({"success":true} x)", std::nullopt},
        {"two_values", R"({}{})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = read_feature_request_response(c.body);
        // The error is read only when there is no value, so the failure text can be built for
        // either outcome.
        ASSERT_EQ(read.has_value(), c.read.has_value()) << (read ? "" : read.error());
        // Rows that expect a refusal have no response to compare.
        if (read) {
            EXPECT_EQ(*read, *c.read);
        }
    }
}

}  // namespace
}  // namespace varnolith::feedback
