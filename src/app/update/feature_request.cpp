/*
 * Runs the feature request dialog, from opening it to the answer of the request sent. Submitting
 * hands the title and the editor's text to a task together with a generation number, and the
 * answer comes back carrying a number to compare. Opening and submitting both raise the counter,
 * so the answer to an earlier submission no longer matches and cannot touch the form now shown.
 */
#include <utility>

#include "app/message/feature_request.hpp"
#include "app/state/app.hpp"
#include "app/state/editor_text.hpp"
#include "app/tasks/feedback_tasks.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"

namespace varnolith::update {
namespace {

using Ctx = UpdateContext;

Task on(App& app, msg::OpenFeatureRequest, const Ctx&) {
    // Raised on opening too: a request sent as 4 that answers after the dialog was reopened meets
    // 5, so it neither closes the new form nor puts its error there.
    ++app.feature_request_generation;
    reset_feature_request_form(app.feature_request_form);
    // The description lives in its own editor outside the form, so it is emptied separately.
    app.feature_request_editor = ui::EditorContent();
    return Task::none();
}

Task on(App& app, msg::CloseFeatureRequest, const Ctx&) {
    close_feature_request_form(app.feature_request_form);
    return Task::none();
}

Task on(App& app, msg::FeatureRequestTitleChanged m, const Ctx&) {
    app.feature_request_form.title = std::move(m.text);
    return Task::none();
}

Task on(App& app, msg::FeatureRequestDescriptionEdited m, const Ctx&) {
    app.feature_request_editor.apply(m.action);
    return Task::none();
}

Task on(App& app, msg::SubmitFeatureRequest, const Ctx&) {
    FeatureRequestForm& form = app.feature_request_form;
    form.submitting = true;
    form.error.reset();
    const std::uint64_t generation = ++app.feature_request_generation;
    return tasks::submit_feature_request_task(
        feedback::build_feature_request(form.title, editor_text(app.feature_request_editor),
                                        app.user_name, app.user_email),
        generation);
}

// An older request's success still arrived at the service, so it is still announced; it leaves
// the dialog of a newer one alone.
Task on(App& app, msg::FeatureRequestSucceeded m, const Ctx& ctx) {
    if (m.generation == app.feature_request_generation) {
        app.feature_request_form.submitting = false;
        close_feature_request_form(app.feature_request_form);
    }
    notify(app, ctx, std::move(m.text), ToastLevel::Success);
    return Task::none();
}

Task on(App& app, msg::FeatureRequestFailed m, const Ctx&) {
    // A late failure is dropped without a toast, unlike a late success.
    if (m.generation != app.feature_request_generation) return Task::none();
    app.feature_request_form.submitting = false;
    app.feature_request_form.error = std::move(m.text);
    return Task::none();
}

}  // namespace

std::optional<Task> area(AreaTag<msg::feature_request::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::feature_request::Any>(
        message, [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
