#pragma once

// A feature request as it is sent to the feedback service: one JSON object, keys in a fixed
// order, optional keys left out rather than sent empty.

#include <optional>
#include <string>

namespace varnolith::feedback {

struct FeatureRequest {
    std::string title;                       // as typed, not trimmed
    std::optional<std::string> description;  // the whole text; absent when only white space
    std::optional<std::string> name;         // absent when the user has no name set
    std::string email;                       // sent even when empty
    std::string platform;
    std::string app_version;

    bool operator==(const FeatureRequest&) const = default;
};

// The request of a dialog: what was typed and the user's settings, on this platform and version.
FeatureRequest build_feature_request(std::string title, std::string description,
                                     std::string user_name, std::string user_email);

// Compact JSON: title, description, name, email, platform, app_version.
std::string feature_request_json(const FeatureRequest& request);

}  // namespace varnolith::feedback
