#pragma once

// The template form: name, shell command, colour and type of a new or an edited template.

#include "app/message/message.hpp"
#include "app/state/terminal_forms.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> template_edit_modal(const TemplateForm& form, TextSize size);

}  // namespace varnolith
