#pragma once

// Sending a feature request: the HTTP request runs on the blocking pool and answers once.

#include <cstdint>

#include "app/update/update.hpp"
#include "feedback/feature_request.hpp"

namespace varnolith::tasks {

// Answers msg::FeatureRequestSucceeded or msg::FeatureRequestFailed with `generation`. The
// service address is read when the task runs.
Task submit_feature_request_task(feedback::FeatureRequest request, std::uint64_t generation);

}  // namespace varnolith::tasks
