#pragma once

// The first-run wizard: five questions before the first project is made.

#include <cstdint>
#include <string>

#include "app/message/message.hpp"
#include "app/state/project_forms.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

// The whole wizard layer; its backdrop takes presses and does nothing with them.
ui::Element<Message> onboarding_wizard_view(const WizardState& wizard, TextSize size);

// One full-width answer: a radio mark, the title and the subtitle; pressing it sends `message`.
ui::Element<Message> wizard_option_card(std::string title, std::string subtitle, bool selected,
                                        Message message, std::uint16_t title_size,
                                        std::uint16_t subtitle_size);

}  // namespace varnolith
