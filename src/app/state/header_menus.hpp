#pragma once

namespace varnolith {

struct App;

// Closes the header's six dropdown menus (project, new item, completion, group-by, filter,
// sort); the channel menu has its own flag.
void close_header_menus(App& app);

}  // namespace varnolith
