#pragma once

// Lays the overlays over the base, bottom to top: one dialog, the confirmation, the conflict,
// Project Not Found, the notifications, the Getting Started checklist and the onboarding wizard.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> with_overlays(ui::Element<Message> base, const App& app);

}  // namespace varnolith
