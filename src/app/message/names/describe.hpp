#pragma once

// A message as one line of text: its variant's name and payload, `OpenRecentProject{index=4}`.

#include <string>

#include "app/message/message.hpp"

namespace varnolith::names {

std::string describe(const Message& message);

}  // namespace varnolith::names
