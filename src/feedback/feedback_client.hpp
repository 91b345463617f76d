#pragma once

// Posts a feature request to the feedback service and reads its reply. Blocks the calling
// thread for at most the time limit; run it off the interface thread.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "feedback/feature_request.hpp"

namespace varnolith::feedback {

struct ClientLimits {
    std::chrono::milliseconds whole_request{10'000};
    std::size_t max_body = 64 * 1024;  // a longer reply is not a reply of this service
};

// What the dialog shows: the service's message on success, else the text of the failure.
struct SubmitOutcome {
    bool succeeded = false;
    std::string text;

    bool operator==(const SubmitOutcome&) const = default;
};

inline constexpr std::string_view timed_out_text = "Request timed out";
inline constexpr std::string_view invalid_reply_text = "Invalid response from server";

SubmitOutcome submit_feature_request(const FeatureRequest& request, const std::string& url,
                                     const ClientLimits& limits = {});

}  // namespace varnolith::feedback
