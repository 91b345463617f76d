/*
 * Runs the first-start wizard and the getting-started checklist that follows it. Wizard messages
 * edit the optional `app.onboarding_wizard`; finishing or dismissing empties it, marks onboarding
 * complete and opens the new project dialog, and finishing also applies the choices to the theme,
 * the global lists and the dialog's form. The checklist lives twice, in `app.getting_started` for
 * this run and in `app.onboarding` for storage, so handlers here that set it directly change both
 * before they write.
 */
#include <array>
#include <optional>
#include <utility>

#include "app/message/onboarding.hpp"
#include "app/state/app.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/checklist.hpp"
#include "app/update/context.hpp"
#include "models/builtin_defaults.hpp"
#include "storage/app_data_store.hpp"

// Every projects.yaml write here drops its error: onboarding is a nicety and the state changes
// for this run anyway.

namespace varnolith::update {
namespace {

// The checklist's flags in the order of the step numbers its senders use.
constexpr std::array<bool GettingStartedState::*, 4> checklist_steps{
    &GettingStartedState::created_project, &GettingStartedState::created_task,
    &GettingStartedState::visited_board, &GettingStartedState::visited_settings};

WizardResponses responses_of(const WizardState& wizard) {
    // The day count is recorded only for the mode that uses it: with 30 days chosen and any other
    // mode, the stored answer holds no number.
    const bool after_days = wizard.archive_mode == ArchiveMode::AutoAfterDays;
    return WizardResponses{
        .theme = wizard.theme,
        .use_default_assignees = wizard.use_default_assignees,
        .archive_mode = wizard.archive_mode,
        .archive_days = after_days ? std::optional(wizard.archive_days) : std::nullopt,
        .use_default_labels = wizard.use_default_labels,
        .use_gitignore = wizard.use_gitignore,
    };
}

// Marks the wizard done and starts the checklist with the project about to be created ticked,
// then stores the onboarding block.
void complete_wizard(App& app, const UpdateContext& ctx) {
    app.onboarding.wizard_completed = true;
    app.onboarding.wizard_completed_at = ctx.clock.now();
    const GettingStartedState checklist{.created_project = true};
    app.getting_started = checklist;
    // The stored copy must be set before the write below, or the file would get the checklist as
    // it was before.
    app.onboarding.getting_started = checklist;
    (void)set_onboarding_state(app.onboarding);
}

// A default list goes only into an empty one: the user's own entries are never replaced.
template <class List, class Setter>
void add_defaults_if_empty(List& list, List defaults, Setter setter) {
    // The setter is skipped too, so a list with entries causes no write.
    if (!list.empty()) return;
    list = std::move(defaults);
    (void)setter(list);
}

// Returns the form so that a caller can put its own values over the ones the reset gave it. The
// reset reads `app.onboarding`, so both ways out of the wizard update that first.
ProjectModalState& open_new_project_dialog(App& app) {
    app.new_project_open = true;
    reset_project_modal(app.project_modal, app.onboarding);
    return app.project_modal;
}

// The wizard's choices while it is shown; a choice made without it changes nothing.
template <class Change>
Task change_wizard(App& app, Change change) {
    if (app.onboarding_wizard) change(*app.onboarding_wizard);
    return Task::none();
}

Task on(App& app, msg::WizardNext, const UpdateContext&) {
    return change_wizard(app, [](WizardState& w) {
        // Next on the last step stays there; leaving the wizard takes `WizardFinish` or
        // `WizardDismiss`.
        if (w.step < wizard_last_step) ++w.step;
    });
}

Task on(App& app, msg::WizardBack, const UpdateContext&) {
    return change_wizard(app, [](WizardState& w) {
        // Steps count from 1, so Back on the first step stays put.
        if (w.step > 1) --w.step;
    });
}

// Dismissing counts as completing: the wizard is marked done and the checklist starts, but the
// choices made so far are dropped, and neither the theme nor the recorded responses change.
Task on(App& app, msg::WizardDismiss, const UpdateContext& ctx) {
    app.onboarding_wizard.reset();
    complete_wizard(app, ctx);
    open_new_project_dialog(app);
    return Task::none();
}

Task on(App& app, msg::WizardThemeSelected m, const UpdateContext&) {
    return change_wizard(app, [&m](WizardState& w) { w.theme = m.theme; });
}

Task on(App& app, msg::WizardArchiveModeSelected m, const UpdateContext&) {
    return change_wizard(app, [&m](WizardState& w) { w.archive_mode = m.mode; });
}

Task on(App& app, msg::WizardArchiveDaysSelected m, const UpdateContext&) {
    return change_wizard(app, [&m](WizardState& w) {
        // A negative count keeps the previous value; cast to unsigned, -1 would become 4294967295.
        if (m.days >= 0) w.archive_days = static_cast<std::uint32_t>(m.days);
    });
}

Task on(App& app, msg::WizardAgentPresetsSelected m, const UpdateContext&) {
    return change_wizard(app, [&m](WizardState& w) { w.use_default_assignees = m.selected; });
}

Task on(App& app, msg::WizardDefaultLabelsSelected m, const UpdateContext&) {
    return change_wizard(app, [&m](WizardState& w) { w.use_default_labels = m.selected; });
}

Task on(App& app, msg::WizardGitignoreSelected m, const UpdateContext&) {
    return change_wizard(app, [&m](WizardState& w) { w.use_gitignore = m.selected; });
}

Task on(App& app, msg::WizardFinish, const UpdateContext& ctx) {
    // Without a wizard there are no choices to apply, so this only opens the dialog and leaves the
    // onboarding state as it is.
    if (!app.onboarding_wizard) {
        open_new_project_dialog(app);
        return Task::none();
    }
    // Moves the choices into a local value and closes the wizard in one step; the rest of the
    // handler works from that value.
    const WizardState wizard = *std::exchange(app.onboarding_wizard, std::nullopt);
    app.theme = wizard.theme;
    (void)set_app_theme(wizard.theme);
    // Must come before `complete_wizard`, whose write stores the whole onboarding block, these
    // responses included.
    app.onboarding.wizard_responses = responses_of(wizard);
    if (wizard.use_default_labels)
        add_defaults_if_empty(app.global_labels, default_label_set(), set_global_labels);
    if (wizard.use_default_assignees)
        add_defaults_if_empty(app.global_assignees, default_agent_assignees(),
                              set_global_assignees);
    complete_wizard(app, ctx);

    // The wizard's values go in after the dialog's reset, which would otherwise overwrite them.
    // The day count is passed on whatever the mode, unlike in the recorded responses.
    ProjectModalState& form = open_new_project_dialog(app);
    form.add_to_gitignore = wizard.use_gitignore;
    form.archive_mode = wizard.archive_mode;
    form.archive_days = wizard.archive_days;
    return Task::none();
}

Task on(App& app, msg::DismissGettingStarted, const UpdateContext&) {
    // With no checklist in this run there is nothing to dismiss, and nothing is written.
    if (!app.getting_started) return Task::none();
    app.getting_started->dismissed = true;
    app.onboarding.getting_started.dismissed = true;
    (void)set_onboarding_state(app.onboarding);
    return Task::none();
}

// A step number no sender uses changes nothing.
Task on(App& app, msg::MarkGettingStartedStep m, const UpdateContext&) {
    // The number indexes `checklist_steps` from zero: step 2 ticks `visited_board`, and step 4 is
    // already out of range.
    if (m.step < checklist_steps.size()) set_checklist_step(app, checklist_steps[m.step]);
    return Task::none();
}

Task on(App& app, msg::MarkHintSeen m, const UpdateContext&) {
    // A hint already in the list is not added twice, though the block is still written.
    push_if_absent(app.onboarding.seen_hints, std::move(m.hint_id));
    (void)set_onboarding_state(app.onboarding);
    return Task::none();
}

Task on(App& app, msg::MarkDefaultHintsSeen, const UpdateContext&) {
    for (const char* hint : {"board_view_intro", "list_view_intro", "settings_intro"})
        push_if_absent(app.onboarding.seen_hints, hint);
    (void)set_onboarding_state(app.onboarding);
    return Task::none();
}

}  // namespace

std::optional<Task> area(AreaTag<msg::onboarding::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::onboarding::Any>(message,
                                            [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
