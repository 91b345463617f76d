/*
 * Resets the two dialog forms in place, from a full reset to clearing only the fields that do not
 * fit a chosen kind.
 */
#include "app/state/item_forms.hpp"

#include <utility>

namespace varnolith {

// Assigning a new form applies the defaults of the struct, so a field added there is covered too.
void reset_create_item_form_default(CreateItemForm& form) { form = CreateItemForm{}; }

void reset_create_item_form(CreateItemForm& form, ItemType kind) {
    // Values such as title and sprint survive a change of kind, but an effort chosen for an issue
    // is gone after switching to bug and back.
    form.kind = kind;
    switch (kind) {
        case ItemType::Epic:
            form.assignee.reset();
            form.labels.clear();
            form.epic.reset();
            form.effort.reset();
            form.expected_behaviour.clear();
            form.actual_behaviour.clear();
            break;
        case ItemType::Issue:
            form.expected_behaviour.clear();
            form.actual_behaviour.clear();
            break;
        case ItemType::Bug:
            form.labels.clear();
            form.epic.reset();
            form.effort.reset();
            break;
    }
}

void reset_create_item_form_with_status(CreateItemForm& form, std::string status_id) {
    // Call this after a full reset, which would clear the status again.
    form.status = std::move(status_id);
}

void reset_feature_request_form(FeatureRequestForm& form) {
    form.visible = true;
    form.submitting = false;
    form.title.clear();
    form.error.reset();
}

void close_feature_request_form(FeatureRequestForm& form) {
    form.visible = false;
    form.submitting = false;
    form.error.reset();
}

}  // namespace varnolith
