#pragma once

// Lists the open project's packs again as a new request; nothing without a project.

#include "app/update/update.hpp"

namespace varnolith {
struct App;
}

namespace varnolith::update {

Task reload_knowledge_packs(App& app);

}  // namespace varnolith::update
