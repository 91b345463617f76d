/*
 * Sends a feature request on the blocking pool and answers with a success or failure message that
 * carries the outcome's text and the caller's generation.
 */
#include "app/tasks/feedback_tasks.hpp"

#include <exception>
#include <utility>

#include "app/message/feature_request.hpp"
#include "app/tasks/task_support.hpp"
#include "feedback/feedback_address.hpp"
#include "feedback/feedback_client.hpp"

namespace varnolith::tasks {

Task submit_feature_request_task(feedback::FeatureRequest request, std::uint64_t generation) {
    return Task::blocking([request = std::move(request), generation] {
        feedback::SubmitOutcome outcome;
        try {
            // The address is worked out inside the try block, so an exception from that step
            // becomes a failed outcome just like one from the request itself.
            outcome = feedback::submit_feature_request(
                request, feedback::feature_request_url(feedback::configured_feedback_base()));
        } catch (...) {
            outcome = {false, join_error_text("Task error", std::current_exception())};
        }
        if (outcome.succeeded)
            return Message{msg::FeatureRequestSucceeded{std::move(outcome.text), generation}};
        return Message{msg::FeatureRequestFailed{std::move(outcome.text), generation}};
    });
}

}  // namespace varnolith::tasks
