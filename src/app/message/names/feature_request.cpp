// The names of the feature-request messages, for printed views.

#include "app/message/feature_request.hpp"
#include "app/message/names/editor_action.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Gives the feature-request messages their printed form. Success and failure list the same two
// fields, text and generation, so only the name at the start of the line tells them apart.
VARNOLITH_NAME(msg::OpenFeatureRequest)
VARNOLITH_NAME(msg::CloseFeatureRequest)
VARNOLITH_NAME(msg::FeatureRequestTitleChanged, text)
VARNOLITH_NAME(msg::FeatureRequestDescriptionEdited, action)
VARNOLITH_NAME(msg::SubmitFeatureRequest)
VARNOLITH_NAME(msg::FeatureRequestSucceeded, text, generation)
VARNOLITH_NAME(msg::FeatureRequestFailed, text, generation)

VARNOLITH_NAME_AREA(msg::feature_request::Any)

}  // namespace varnolith::names
