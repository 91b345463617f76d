#pragma once

// The New Project dialog: name, ID prefix, default view and the folder the project goes into.

#include <string>
#include <string_view>

#include "app/message/message.hpp"
#include "app/state/project_forms.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

// A folder's text as the dialog shows it: up to 40 bytes whole, a longer one as "..." and its
// last 37 bytes, the cut moved forward to the next character boundary.
std::string shortened_folder_text(std::string_view text);

// The whole dialog layer; a press on it outside the dialog's own controls closes the dialog.
ui::Element<Message> project_modal_view(const ProjectModalState& form, TextSize size);

}  // namespace varnolith
