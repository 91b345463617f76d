/*
 * Sets a step's flag through a pointer to member, so the same two functions serve any boolean
 * step, and marking a finished step again costs no store.
 */
#include "app/update/checklist.hpp"

#include "app/state/app.hpp"
#include "storage/app_data_store.hpp"

namespace varnolith {

void set_checklist_step(App& app, bool GettingStartedState::*step) {
    if (app.getting_started) (*app.getting_started).*step = true;
    app.onboarding.getting_started.*step = true;
    (void)set_onboarding_state(app.onboarding);
}

void mark_checklist_step(App& app, bool GettingStartedState::*step) {
    if (!app.getting_started || (*app.getting_started).*step) return;
    set_checklist_step(app, step);
}

}  // namespace varnolith
