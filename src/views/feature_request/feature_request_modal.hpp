#pragma once

// The "Request a Feature" dialog: a title, an optional description, and the answer's error.

#include "app/message/message.hpp"
#include "app/state/item_forms.hpp"
#include "models/enums.hpp"
#include "ui/editor_content.hpp"
#include "ui/element.hpp"

namespace varnolith {

// An empty element while the form is closed.
ui::Element<Message> feature_request_modal(const FeatureRequestForm& form,
                                           const ui::EditorContent& description, TextSize size);

}  // namespace varnolith
