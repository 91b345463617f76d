#pragma once

// The names of one area's messages, found by the area's `Any`: each names file defines its area's.

#include <string>

#include "app/message/message.hpp"

namespace varnolith::names {

// Appends the message's name and payload when it holds one of the area's variants.
template <class Area>
bool describe_area(const Message& message, std::string& out);

}  // namespace varnolith::names
