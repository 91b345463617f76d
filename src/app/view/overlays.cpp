/*
 * Gathers whatever is open into a list of layers over a base page. The push order is the stacking
 * order, from the modal at the bottom to the wizard on top, so a confirmation lies above the
 * dialog below it.
 */
#include "app/view/overlays.hpp"

#include <utility>
#include <vector>

#include "app/view/confirm_dialog_view.hpp"
#include "app/view/conflict_dialog.hpp"
#include "app/view/getting_started_checklist.hpp"
#include "app/view/modal_layer.hpp"
#include "app/view/project_not_found_view.hpp"
#include "app/view/toast_stack.hpp"
#include "app/view/view_slots.hpp"

namespace varnolith {

ui::Element<Message> with_overlays(ui::Element<Message> base, const App& app) {
    std::vector<ui::Element<Message>> layers;
    if (auto modal = modal_layer(app)) layers.push_back(std::move(*modal));
    if (app.confirm_dialog.visible)
        layers.push_back(confirm_dialog_view(app.confirm_dialog, app.text_size));
    if (app.conflict) layers.push_back(conflict_dialog(*app.conflict, app.text_size));
    if (app.project_not_found.visible)
        layers.push_back(project_not_found_view(app.project_not_found, app.text_size));
    if (!app.toasts.empty())
        layers.push_back(toast_stack(app.toasts, app.text_size, toast_placement(app)));
    if (checklist_shown(app.getting_started))
        layers.push_back(getting_started_checklist(*app.getting_started, app.text_size));
    // The slot returns an optional of its own, so its result is tested before it is moved in.
    if (app.onboarding_wizard)
        if (auto wizard = slots::onboarding_wizard(app)) layers.push_back(std::move(*wizard));
    // With nothing open the page goes back without a stack around it.
    if (layers.empty()) return base;
    // The base goes in at the front because the first layer lies lowest.
    layers.insert(layers.begin(), std::move(base));
    return ui::stack<Message>(std::move(layers));
}

}  // namespace varnolith
