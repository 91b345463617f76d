/*
 * Builds a feature request from the typed text and the user's settings, then renders it as the
 * JSON body to post. Which keys are left out is decided while building; the rendering only follows
 * the empty optionals.
 */
#include "feedback/feature_request.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "models/text_helpers.hpp"

namespace varnolith::feedback {

FeatureRequest build_feature_request(std::string title, std::string description,
                                     std::string user_name, std::string user_email) {
    FeatureRequest request;
    request.title = std::move(title);
    // Trimming is only the test: "  hi " is kept with its spaces, while " \n" leaves the
    // description absent.
    if (!trim_unicode(description).empty()) request.description = std::move(description);
    if (!user_name.empty()) request.name = std::move(user_name);
    request.email = std::move(user_email);
    request.platform = "linux";
    request.app_version = VARNOLITH_VERSION;
    return request;
}

std::string feature_request_json(const FeatureRequest& request) {
    // The ordered type keeps insertion order; plain json would sort the keys and put app_version
    // first.
    nlohmann::ordered_json body;
    body["title"] = request.title;
    if (request.description) body["description"] = *request.description;
    if (request.name) body["name"] = *request.name;
    body["email"] = request.email;
    body["platform"] = request.platform;
    body["app_version"] = request.app_version;
    // Replace, not throw, on bytes that are not UTF-8: a typed text is UTF-8, a setting may not be.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace varnolith::feedback
