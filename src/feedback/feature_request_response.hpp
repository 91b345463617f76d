#pragma once

// The feedback service's reply: an object with success, message, reference_id and error, or an
// array holding them in that order.

#include <optional>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace varnolith::feedback {

struct FeatureRequestResponse {
    bool success = false;
    std::string message;
    std::optional<std::string> reference_id;  // read, never shown
    std::optional<std::string> error;

    bool operator==(const FeatureRequestResponse&) const = default;
};

// Refuses a body that is not one such value: a repeated key, a value of the wrong type (null
// only stands for a missing reference_id or error), more than four array elements, or anything
// after the value.
Result<FeatureRequestResponse, std::string> read_feature_request_response(std::string_view body);

}  // namespace varnolith::feedback
