/*
 * Handles the messages for archiving, completing and purging items and for the settings behind
 * them. A request arm only opens a confirm dialog that carries the confirmed message; that message
 * has its own arm, which hides the dialog and acts. If an unsaved draft would be lost, the request
 * first asks about it and carries a copy of itself with the discard flag set, which passes the
 * check the second time. Settings are changed in memory before they are written.
 */
#include <memory>

#include "app/message/archiving.hpp"
#include "app/state/app.hpp"
#include "app/state/effective_statuses.hpp"
#include "app/update/archive_moves.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/change_item_status.hpp"
#include "app/update/context.hpp"
#include "app/update/editor_draft.hpp"
#include "app/update/inherited_lists.hpp"
#include "app/update/item_removal.hpp"
#include "app/update/project_file.hpp"
#include "models/builtin_defaults.hpp"
#include "storage/app_data_store.hpp"
#include "storage/layout.hpp"

namespace varnolith::update {
namespace {

// The dialog keeps the whole message to send on confirmation, item ID included, so the answer
// applies to the item that was asked about even if something else is open by then.
void ask(App& app, std::string title, std::string question, Message on_confirm) {
    show_confirm_dialog(app.confirm_dialog, std::move(title), std::move(question),
                        std::make_shared<const Message>(std::move(on_confirm)));
}

// Writes project.yaml when the project has a folder; a failure is shown. True when written.
bool save_project(App& app, const UpdateContext& ctx) {
    // Without a folder this returns false and shows nothing, so a caller that reports success on
    // true stays silent too.
    if (!app.project_path) return false;
    auto saved = save_project_file(app, data_folder(*app.project_path));
    if (!saved)
        notify(app, ctx, "Failed to save project: " + saved.error().display(), ToastLevel::Error);
    return saved.has_value();
}

// Archiving the item open in the editor closes it, and Mark Complete closes it whatever it
// shows: a draft there is asked about first.
Task on(App& app, msg::ArchiveItemRequested m, const UpdateContext&) {
    if (!m.discard_unsaved && app.editing_item_id == m.item_id && has_unsaved_editor_changes(app)) {
        // The ID is moved out of `m` here, so this branch must return before the code below reads
        // it.
        ask_to_discard_editor_changes(app, msg::ArchiveItemRequested{std::move(m.item_id), true});
        return Task::none();
    }
    const std::string title = item_title_for_confirm(app, m.item_id);
    ask(app, "Archive Item",
        "Are you sure you want to archive \"" + title +
            "\"? The item will be moved to the archive folder.",
        msg::ArchiveItemConfirmed{m.item_id});
    return Task::none();
}

Task on(App& app, msg::ArchiveItemConfirmed m, const UpdateContext& ctx) {
    // The dialog goes first, so it is closed whatever comes of the archiving, even when the ID no
    // longer exists.
    hide_confirm_dialog(app.confirm_dialog);
    archive_item(app, ctx, m.item_id);
    return Task::none();
}

Task on(App& app, msg::MarkCompleteRequested m, const UpdateContext&) {
    if (!m.discard_unsaved && has_unsaved_editor_changes(app)) {
        ask_to_discard_editor_changes(app, msg::MarkCompleteRequested{std::move(m.item_id), true});
        return Task::none();
    }
    const std::string title = item_title_for_confirm(app, m.item_id);
    ask(app, "Mark as Complete", "Mark \"" + title + "\" as complete?",
        msg::MarkCompleteConfirmed{m.item_id});
    return Task::none();
}

Task on(App& app, msg::MarkCompleteConfirmed m, const UpdateContext& ctx) {
    hide_confirm_dialog(app.confirm_dialog);
    // The editor closes before a status is looked for, so it is closed even when none is defined.
    // Any draft in it was asked about in `MarkCompleteRequested`.
    app.editing_item_id.reset();
    // The status is chosen now and not when the question was asked, so a change to the statuses in
    // between counts.
    const std::optional<std::string> status = default_complete_status(effective_statuses(app));
    if (!status) {
        notify(app, ctx,
               "No completed status is defined. Please configure a status with 'Is Completed' "
               "enabled.",
               ToastLevel::Error);
        return Task::none();
    }
    change_item_status(app, ctx, m.item_id, *status);
    return Task::none();
}

Task on(App& app, msg::SetGlobalDefaultCompleteStatus m, const UpdateContext& ctx) {
    // A refused status ID ends here, before anything is stored.
    if (auto set = set_default_complete_status(app.global_statuses, std::move(m.status_id)); !set) {
        notify(app, ctx, "Failed to set default complete status: " + set.error(),
               ToastLevel::Error);
        return Task::none();
    }
    // The result is held back so that `save_statuses_and_refresh` runs even when this store
    // failed; the failure is shown afterwards.
    auto stored = set_global_statuses(app.global_statuses);
    save_statuses_and_refresh(app);
    if (!stored) notify(app, ctx, "Failed to save: " + stored.error().display(), ToastLevel::Error);
    return Task::none();
}

Task on(App& app, msg::SetProjectDefaultCompleteStatus m, const UpdateContext& ctx) {
    if (!app.project) return Task::none();
    // Only a project with its own status list has a default to set here. Without one the ID is not
    // used, and the project is still saved.
    if (auto& own = app.project->settings.statuses) {
        if (auto set = set_default_complete_status(*own, std::move(m.status_id)); !set) {
            notify(app, ctx, "Failed to set default complete status: " + set.error(),
                   ToastLevel::Error);
            return Task::none();
        }
    }
    save_project(app, ctx);
    return Task::none();
}

Task on(App& app, msg::SetAutoArchiveOnComplete m, const UpdateContext& ctx) {
    if (!app.project) return Task::none();
    app.project->settings.auto_archive_on_complete = m.enabled;
    // `save_project` shows its own failure, so only success needs a message here, and a project
    // without a folder gets neither.
    if (save_project(app, ctx))
        notify(app, ctx,
               m.enabled ? "Auto-archive on complete enabled" : "Auto-archive on complete disabled",
               ToastLevel::Success);
    return Task::none();
}

Task on(App& app, msg::AutoArchiveDaysChanged m, const UpdateContext& ctx) {
    if (!app.project) return Task::none();
    // Text that does not parse clears the setting: "30" stores 30, while an empty field or "30d"
    // stores none. "0" is stored as 0, which `auto_archive_completed` treats as unset.
    app.project->settings.auto_archive_after_days = parse_archive_days(m.text);
    save_project(app, ctx);
    return Task::none();
}

Task on(App& app, msg::PurgeArchivedRequested, const UpdateContext&) {
    ask(app, "Purge Archived Items",
        "Are you sure you want to permanently delete ALL archived items? This cannot be undone.",
        msg::PurgeArchivedConfirmed{});
    return Task::none();
}

Task on(App& app, msg::PurgeArchivedConfirmed, const UpdateContext& ctx) {
    // This arm is reached through the question in `PurgeArchivedRequested`; the purge itself asks
    // nothing more.
    hide_confirm_dialog(app.confirm_dialog);
    purge_archived_items(app, ctx);
    return Task::none();
}

Task on(App& app, msg::RunAutoArchiveNow, const UpdateContext& ctx) {
    // Runs without a question, and reports by itself when no number of days is set.
    auto_archive_completed(app, ctx);
    return Task::none();
}

}  // namespace

// The type of the struct held by `message` picks the `on` overload. The struct is moved out, so
// `message` must not be read again once a task is returned; none means the message belongs to
// another area and was left alone.
std::optional<Task> area(AreaTag<msg::archiving::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::archiving::Any>(message,
                                           [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
