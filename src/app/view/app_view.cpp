#include "app/view/app_view.hpp"

namespace varnolith {

ui::Element<Message> app_view(const App& app) {
    // Stands until the root view lands: names the open project, if any.
    return ui::container<Message>(
        ui::text(app.project ? app.project->project.name : std::string("Varnolith")));
}

}  // namespace varnolith
