// The names of the onboarding messages, for printed views.

#include "app/message/onboarding.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Enters the wizard, Getting Started and hint messages with their field names, matching the
// structs one for one. Three of the wizard's answers share the field name selected, so the type
// name is what tells them apart in print. The area line then takes the whole variant.
VARNOLITH_NAME(msg::WizardNext)
VARNOLITH_NAME(msg::WizardBack)
VARNOLITH_NAME(msg::WizardDismiss)
VARNOLITH_NAME(msg::WizardThemeSelected, theme)
VARNOLITH_NAME(msg::WizardArchiveModeSelected, mode)
VARNOLITH_NAME(msg::WizardArchiveDaysSelected, days)
VARNOLITH_NAME(msg::WizardAgentPresetsSelected, selected)
VARNOLITH_NAME(msg::WizardDefaultLabelsSelected, selected)
VARNOLITH_NAME(msg::WizardGitignoreSelected, selected)
VARNOLITH_NAME(msg::WizardFinish)
VARNOLITH_NAME(msg::DismissGettingStarted)
VARNOLITH_NAME(msg::MarkGettingStartedStep, step)
VARNOLITH_NAME(msg::MarkHintSeen, hint_id)
VARNOLITH_NAME(msg::MarkDefaultHintsSeen)

VARNOLITH_NAME_AREA(msg::onboarding::Any)

}  // namespace varnolith::names
