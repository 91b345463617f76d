/*
 * Turns Escape and Enter into messages for the onboarding wizard.
 */
#include "app/update/wizard_keys.hpp"

#include "app/message/onboarding.hpp"
#include "app/state/app.hpp"

namespace varnolith {

std::optional<Message> wizard_escape_message(const App& app) {
    if (!app.onboarding_wizard) return std::nullopt;
    return Message{msg::WizardDismiss{}};
}

std::optional<Message> wizard_enter_message(const App& app) {
    if (!app.onboarding_wizard) return std::nullopt;
    // Below the last step Enter moves on; at it, or past it, Enter finishes.
    if (app.onboarding_wizard->step < wizard_last_step) return Message{msg::WizardNext{}};
    return Message{msg::WizardFinish{}};
}

}  // namespace varnolith
