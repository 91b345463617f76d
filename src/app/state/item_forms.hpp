#pragma once

// The forms of the create-item and feature-request dialogs. Their multi-line texts live beside
// them in `App` as editor contents.

#include <optional>
#include <string>
#include <vector>

#include "models/enums.hpp"

namespace varnolith {

struct CreateItemForm {
    ItemType kind = ItemType::Issue;
    std::string title;  // as typed; creation checks it trimmed but stores it untrimmed
    std::optional<Priority> priority;
    std::optional<EstimatedEffort> effort;  // issues only
    std::vector<std::string> labels;        // issues only, in the order chosen
    std::optional<std::string> assignee;    // an assignee's alias
    std::optional<std::string> reporter;    // an assignee's alias
    std::optional<std::string> sprint;
    std::optional<std::string> epic;  // issues only
    std::optional<std::string> channel;
    std::optional<std::string> status;  // preset status, issues only
    std::string expected_behaviour;     // bugs only
    std::string actual_behaviour;       // bugs only

    bool operator==(const CreateItemForm&) const = default;
};

// Every field back to its empty value, kind issue.
void reset_create_item_form_default(CreateItemForm& form);
// Sets the kind and clears what that kind does not use; other fields are kept.
void reset_create_item_form(CreateItemForm& form, ItemType kind);
void reset_create_item_form_with_status(CreateItemForm& form, std::string status_id);

struct FeatureRequestForm {
    std::string title;
    std::optional<std::string> error;  // the last failure, shown inside the dialog
    bool visible = false;
    bool submitting = false;  // a request is on its way: Submit is disabled

    bool operator==(const FeatureRequestForm&) const = default;
};

// Opens the form empty.
void reset_feature_request_form(FeatureRequestForm& form);
// Closes the form; the typed title is kept for the next opening.
void close_feature_request_form(FeatureRequestForm& form);

}  // namespace varnolith
