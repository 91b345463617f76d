#pragma once

// What closing the window would lose, asked about before it closes.

#include <string>
#include <vector>

namespace varnolith {

struct App;

// One line for each thing that closing now would lose, in the order they are listed; empty when
// nothing would be.
std::vector<std::string> what_closing_loses(const App& app);

}  // namespace varnolith
