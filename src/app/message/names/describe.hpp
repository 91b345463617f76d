#pragma once

// A message as one line of text: its variant's name and payload, `OpenRecentProject{index=4}`.

#include <string>
#include <string_view>
#include <vector>

#include "app/message/message.hpp"

namespace varnolith::names {

std::string describe(const Message& message);

// The name of every variant of every area, as `describe` starts its line.
std::vector<std::string_view> message_names();

}  // namespace varnolith::names
