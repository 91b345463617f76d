#pragma once

// The one dialog drawn over the base: the first open one in a fixed order.

#include <optional>

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

// None while no dialog that has a view is open.
std::optional<ui::Element<Message>> modal_layer(const App& app);
// Whether `modal_layer` draws a dialog, without building it.
bool modal_shown(const App& app);

}  // namespace varnolith
