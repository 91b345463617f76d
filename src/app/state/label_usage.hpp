#pragma once

// How many items carry a label: the label dialog shows it and the delete confirmation asks with it.

#include <cstddef>
#include <string_view>

namespace varnolith {

struct App;

// Epics, issues and bugs carrying the label id.
std::size_t items_labelled(const App& app, std::string_view label_id);

}  // namespace varnolith
