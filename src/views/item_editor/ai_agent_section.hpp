#pragma once

// The item editor's "AI Agent Support" section for issues and bugs: the prompt context, the
// recommended skills and the implementation notes, saved together.

#include <string>

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> ai_agent_section(const App& app, const std::string& item_id);

}  // namespace varnolith
