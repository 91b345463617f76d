#pragma once

// The names of one area's messages, found by the area's `Any`: each names file defines its area's.

#include <string>
#include <string_view>
#include <vector>

#include "app/message/message.hpp"

namespace varnolith::names {

// Appends the message's name and payload when it holds one of the area's variants.
template <class Area>
bool describe_area(const Message& message, std::string& out);

// Appends the names of the area's variants, in the order of its `Any`.
template <class Area>
void append_area_names(std::vector<std::string_view>& names);

}  // namespace varnolith::names
