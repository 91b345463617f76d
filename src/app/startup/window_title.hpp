#pragma once

// What the window shows of the state besides the view: its title and its theme.

#include <string>

#include "ui/theme/theme.hpp"

namespace varnolith {

struct App;

// "{name} - Varnolith" while a project is open, the name as stored; "Varnolith" without one.
std::string window_title(const App& app);

// The toolkit theme of the same kind as `App.theme`.
ui::ThemeKind window_theme(const App& app);

}  // namespace varnolith
