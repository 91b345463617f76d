/*
 * Message values for the feature-request dialog, from opening it and editing its two fields to
 * submitting and receiving success or failure. The submit message is empty, so the title and
 * description must already have been collected from the edit messages.
 */
#pragma once

// The feature-request dialog and the answer of its request.

#include <cstdint>
#include <string>
#include <variant>

#include "ui/editor_content.hpp"

namespace varnolith::msg {

struct OpenFeatureRequest {
    bool operator==(const OpenFeatureRequest&) const = default;
};
struct CloseFeatureRequest {
    bool operator==(const CloseFeatureRequest&) const = default;
};
struct FeatureRequestTitleChanged {
    std::string text;
    friend bool operator==(const FeatureRequestTitleChanged&,
                           const FeatureRequestTitleChanged&) = default;
};
struct FeatureRequestDescriptionEdited {
    // An edit to apply to the current description, not its full text; skipping or reordering these
    // can leave a different result.
    ui::EditorAction action;
    bool operator==(const FeatureRequestDescriptionEdited&) const = default;
};
struct SubmitFeatureRequest {
    bool operator==(const SubmitFeatureRequest&) const = default;
};
// The answers carry the generation their request was started in: only the newest may change
// the dialog.
struct FeatureRequestSucceeded {
    std::string text;
    // If request 1 is still running when request 2 starts, an answer carrying 1 is stale even if
    // it arrives last.
    std::uint64_t generation = 0;
    friend bool operator==(const FeatureRequestSucceeded&,
                           const FeatureRequestSucceeded&) = default;
};
struct FeatureRequestFailed {
    std::string text;
    std::uint64_t generation = 0;
    friend bool operator==(const FeatureRequestFailed&, const FeatureRequestFailed&) = default;
};

namespace feature_request {
using Any = std::variant<OpenFeatureRequest, CloseFeatureRequest, FeatureRequestTitleChanged,
                         FeatureRequestDescriptionEdited, SubmitFeatureRequest,
                         FeatureRequestSucceeded, FeatureRequestFailed>;
}

}  // namespace varnolith::msg
