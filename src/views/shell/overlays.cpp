/*
 * Puts the page and its overlays into a fixed list of keyed slots and hands them to layer_stack. A
 * slot gets either a built layer or none, depending on the state, but the slot itself is there on
 * every pass. Later slots are drawn above earlier ones, so the confirmation covers the dialog that
 * asked for it and the wizard covers the rest.
 */
#include "views/shell/overlays.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "views/item_editor/conflict_dialog.hpp"
#include "views/onboarding/getting_started_checklist.hpp"
#include "views/onboarding/wizard.hpp"
#include "views/projects/project_not_found_view.hpp"
#include "views/shell/confirm_dialog_view.hpp"
#include "views/shell/layer_slots.hpp"
#include "views/shell/modal_layer.hpp"
#include "views/shell/toast_stack.hpp"

namespace varnolith {
namespace {

// Takes a function and not a finished element, so a hidden layer is not built. The builders below
// rely on this: some dereference optional state that is set just while their layer is shown.
template <class Build>
std::optional<ui::Element<Message>> when(bool shown, Build build) {
    if (!shown) return std::nullopt;
    return build();
}

}  // namespace

ui::Element<Message> with_overlays(ui::Element<Message> base, const App& app) {
    // One slot per layer, always, in this order: a layer that comes or goes must not move the
    // others, or the widgets under it are built anew and lose what the user left in them.
    std::vector<LayerSlot> layers;
    layers.push_back({"page", std::move(base)});
    layers.push_back({"modal", modal_layer(app)});
    layers.push_back({"confirm", when(app.confirm_dialog.visible, [&] {
                          return confirm_dialog_view(app.confirm_dialog, app.text_size);
                      })});
    layers.push_back({"conflict", when(bool(app.conflict), [&] {
                          return conflict_dialog(*app.conflict, app.text_size);
                      })});
    layers.push_back({"project-not-found", when(app.project_not_found.visible, [&] {
                          return project_not_found_view(app.project_not_found, app.text_size);
                      })});
    layers.push_back({"toasts", when(!app.toasts.empty(), [&] {
                          return toast_stack(app.toasts, app.text_size, toast_placement(app));
                      })});
    // checklist_shown must be false while `getting_started` is unset, because the builder
    // dereferences it.
    layers.push_back({"checklist", when(checklist_shown(app.getting_started), [&] {
                          return getting_started_checklist(*app.getting_started, app.text_size);
                      })});
    layers.push_back({"wizard", when(bool(app.onboarding_wizard), [&] {
                          return onboarding_wizard_view(*app.onboarding_wizard, app.text_size);
                      })});
    return layer_stack(std::move(layers));
}

}  // namespace varnolith
