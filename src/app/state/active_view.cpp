#include "app/state/active_view.hpp"

namespace varnolith {

namespace {
// Both enumerations list the same ten views in the same order; a new one must be added to both.
static_assert(static_cast<int>(ActiveView::Dashboard) == static_cast<int>(ViewMode::Dashboard));
static_assert(static_cast<int>(ActiveView::Terminals) == static_cast<int>(ViewMode::Agent));
}  // namespace

ActiveView active_view_from_view_mode(ViewMode mode) {
    return static_cast<ActiveView>(static_cast<std::uint8_t>(mode));
}

ViewMode view_mode_from_active_view(ActiveView view) {
    return static_cast<ViewMode>(static_cast<std::uint8_t>(view));
}

ActiveView view_after_dashboard(std::optional<ActiveView> remembered,
                                std::optional<ViewMode> project_default) {
    if (remembered) return *remembered;
    if (project_default) return active_view_from_view_mode(*project_default);
    return ActiveView::List;
}

}  // namespace varnolith
