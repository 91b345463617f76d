/*
 * Handles the messages about channels and flows: an `on` overload updates App and returns the task
 * for the disk work, if there is some. `area` passes a message to the overload for its type.
 * Saving and deleting take two steps: one message starts the task, and a Saved or Deleted message
 * later brings the outcome. Channels are then reloaded from disk, while flows are patched in
 * memory from the returned result. The project settings and the flow counter differ, as they are
 * written inside the handler itself.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/message/channels.hpp"
#include "app/state/app.hpp"
#include "app/state/flow_records.hpp"
#include "app/state/header_menus.hpp"
#include "app/tasks/channel_tasks.hpp"
#include "app/tasks/flow_tasks.hpp"
#include "app/tasks/item_tasks.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "app/update/item_kinds.hpp"
#include "app/update/project_file.hpp"
#include "models/text_helpers.hpp"
#include "storage/layout.hpp"

namespace varnolith::update {
namespace {

constexpr std::string_view load_failure_prefix = "Failed to load channels: ";

void notify_error(App& app, const UpdateContext& ctx, std::string_view action,
                  const std::string& error) {
    notify(app, ctx, std::string(action) + ": " + error, ToastLevel::Error);
}

// The list follows channels.yaml after every change.
Task reload_channels(const App& app) {
    // Needs a project path; without one the current list simply stays.
    if (!app.project_path) return Task::none();
    return tasks::load_channels_task(*app.project_path);
}

// Counts issues and bugs, the same two lists that release_flow_items goes through, so the number
// in the delete dialog covers the items that would be changed. An item without a flow has no id
// set and does not match.
std::size_t count_flow_items(const App& app, const std::string& flow_id) {
    auto names = [&](const auto& item) { return item.scheduling.flow.id == flow_id; };
    return static_cast<std::size_t>(std::count_if(app.issues.begin(), app.issues.end(), names) +
                                    std::count_if(app.bugs.begin(), app.bugs.end(), names));
}

// Once the flow file is gone, its items leave it on disk too, or a reload would find them naming
// a flow that no longer exists. `parent` stays.
Task release_flow_items(App& app, const std::string& flow_id, Timestamp now) {
    if (!app.project_path) return Task::none();
    const std::filesystem::path data = data_folder(*app.project_path);
    std::vector<Task> saves;
    auto release = [&](auto& items, auto save_task, ItemType kind) {
        for (auto& item : items) {
            if (item.scheduling.flow.id != flow_id) continue;
            // The copy still names the flow, so the save gets both sides of the change: the item
            // as it was and the item without a flow.
            const auto base = item;
            item.scheduling.flow.id.reset();
            item.timestamps.updated_at = now;
            // The write is queued while the task is being built, in list order, and not when the
            // save runs.
            saves.push_back(
                save_task(data, base, item, app.channels,
                          tasks::queue_item_write(app.item_write_order, kind, item.id)));
        }
    };
    release(app.issues, tasks::save_issue_task, ItemType::Issue);
    release(app.bugs, tasks::save_bug_task, ItemType::Bug);
    return Task::batch(std::move(saves));
}

// Moves the issue (first) or bug of that id into the flow, in memory, and saves it over its file
// as it is then.
template <class Item>
std::optional<Task> place_in_flow(App& app, const std::string& item_id,
                                  const std::optional<std::string>& flow_id, Timestamp now) {
    Item* item = find_item(ItemKind<Item>::list(app), item_id);
    // Empty means that no item of this kind has the id, which tells the caller to try the next
    // kind.
    if (!item) return std::nullopt;
    const Item base = *item;
    // An empty flow_id takes the item out of its flow.
    item->scheduling.flow.id = flow_id;
    item->timestamps.updated_at = now;
    return ItemKind<Item>::save_task(
        data_folder(*app.project_path), base, *item, app.channels,
        tasks::queue_item_write(app.item_write_order, ItemKind<Item>::type, item_id));
}

// A successful load replaces the whole list; a failed one leaves the previous channels in place
// and reports the error.
Task on(App& app, msg::ChannelsLoaded m, const UpdateContext& ctx) {
    if (m.result) {
        app.channels = std::move(*m.result);
        return Task::none();
    }
    std::string error = std::move(m.result).error();
    // An error that already starts with the prefix is shown as it is, so the words do not appear
    // twice.
    if (!std::string_view(error).starts_with(load_failure_prefix))
        error = std::string(load_failure_prefix) + error;
    notify(app, ctx, std::move(error), ToastLevel::Error);
    return Task::none();
}

// The saved channel is not put into the list here. The reload brings it in, so the list shows what
// the file holds.
Task on(App& app, msg::ChannelSaved m, const UpdateContext& ctx) {
    if (m.error) {
        notify_error(app, ctx, "Failed to save channel", *m.error);
        return Task::none();
    }
    notify(app, ctx, "Channel saved", ToastLevel::Success);
    return reload_channels(app);
}

// The toast comes before the reload has run; until then the list still holds the deleted channel.
Task on(App& app, msg::ChannelDeleted m, const UpdateContext& ctx) {
    if (m.error) {
        notify_error(app, ctx, "Failed to delete channel", *m.error);
        return Task::none();
    }
    notify(app, ctx, "Channel deleted", ToastLevel::Success);
    return reload_channels(app);
}

Task on(App& app, msg::OpenChannelMenu, const UpdateContext&) {
    // Closing comes first, so it cannot undo the flag set next.
    close_header_menus(app);
    app.channel_menu_open = true;
    return Task::none();
}

Task on(App& app, msg::SelectChannel m, const UpdateContext&) {
    app.selected_channel_id = std::move(m.channel_id);
    app.channel_menu_open = false;
    return Task::none();
}

// No id opens the form for a new channel, a known id opens it for that channel, and an unknown id
// just closes the menu.
Task on(App& app, msg::OpenChannelEditor m, const UpdateContext&) {
    app.channel_menu_open = false;
    if (!m.channel_id) {
        open_new_channel_form(app.channel_form);
    } else if (const Channel* channel = find_channel_by_id(app.channels, *m.channel_id)) {
        open_edit_channel_form(app.channel_form, *channel);
    }
    return Task::none();
}

Task on(App& app, msg::CloseChannelEditor, const UpdateContext&) {
    close_channel_form(app.channel_form);
    return Task::none();
}

Task on(App& app, msg::ChannelNameChanged m, const UpdateContext&) {
    app.channel_form.name = std::move(m.text);
    // The previewed id depends on the name, so it has to be refreshed after the new text is
    // stored.
    refresh_channel_id_preview(app.channel_form);
    return Task::none();
}

Task on(App& app, msg::ChannelDescriptionChanged m, const UpdateContext&) {
    app.channel_form.description = std::move(m.text);
    return Task::none();
}

Task on(App& app, msg::ChannelColourSelected m, const UpdateContext&) {
    app.channel_form.colour = std::move(m.colour);
    return Task::none();
}

Task on(App& app, msg::SaveChannel, const UpdateContext&) {
    // An invalid form stays open with its text, and nothing is saved.
    if (!channel_form_is_valid(app.channel_form, app.channels)) return Task::none();
    // The channel and the editing flag are both read before the form closes, since closing may
    // clear what they come from.
    Channel channel = build_channel_from_form(app.channel_form);
    const bool editing = app.channel_form.editing_id.has_value();
    close_channel_form(app.channel_form);
    if (!app.project_path) return Task::none();
    if (editing) return tasks::update_channel_task(*app.project_path, std::move(channel));
    return tasks::create_channel_task(*app.project_path, std::move(channel));
}

// Deletes nothing itself: the dialog holds a DeleteChannel message, and the work starts when that
// message arrives.
Task on(App& app, msg::DeleteChannelRequested m, const UpdateContext&) {
    const Channel* channel = find_channel_by_id(app.channels, m.channel_id);
    // An unlisted channel is shown by its id. This is a copy, so the id can be moved into the
    // pending message below.
    const std::string name = channel ? channel->name : m.channel_id;
    show_confirm_dialog_labelled(
        app.confirm_dialog, "Delete Channel", "Are you sure you want to delete \"" + name + "\"?",
        "All items, flows, notes and attachments of this channel will be permanently deleted.",
        std::make_shared<const Message>(msg::DeleteChannel{std::move(m.channel_id)}));
    return Task::none();
}

// The selection and the form are let go before the task runs, so they stay cleared even if the
// delete then fails. The channel list itself changes at the reload.
Task on(App& app, msg::DeleteChannel m, const UpdateContext&) {
    if (app.selected_channel_id == m.channel_id) app.selected_channel_id.reset();
    // Nothing is left for a form on the deleted channel to edit.
    if (app.channel_form.editing_id == m.channel_id) close_channel_form(app.channel_form);
    if (!app.project_path) return Task::none();
    return tasks::delete_channel_task(*app.project_path, std::move(m.channel_id), true);
}

// The setting changes in memory first and the project file is written straight after. When that
// write fails, the user is told and the new default stays in memory.
Task on(App& app, msg::SetDefaultChannel m, const UpdateContext& ctx) {
    if (!app.project) return Task::none();
    app.project->settings.default_channel_id = std::move(m.channel_id);
    if (!app.project_path) return Task::none();
    if (auto saved = save_project_file(app, data_folder(*app.project_path)); !saved)
        notify_error(app, ctx, "Failed to set default channel", saved.error().display());
    return Task::none();
}

// Does nothing on purpose: the message type still needs an overload to go to.
Task on(App&, msg::IgnoredSelection, const UpdateContext&) { return Task::none(); }

Task on(App& app, msg::OpenManageChannels, const UpdateContext&) {
    app.active_view = ActiveView::ManageChannels;
    app.channel_menu_open = false;
    return Task::none();
}

// A new form starts on the channel that default_flow_channel derives from the selected one and the
// list. An id with no matching flow leaves the form as it was.
Task on(App& app, msg::OpenFlowEditor m, const UpdateContext&) {
    if (!m.flow_id) {
        open_new_flow_form(app.flow_form,
                           default_flow_channel(app.selected_channel_id, app.channels));
    } else if (const Flow* flow = find_flow_by_id(app.flows, *m.flow_id)) {
        open_edit_flow_form(app.flow_form, *flow);
    }
    return Task::none();
}

Task on(App& app, msg::CloseFlowEditor, const UpdateContext&) {
    close_flow_form(app.flow_form);
    return Task::none();
}

Task on(App& app, msg::FlowNameChanged m, const UpdateContext&) {
    app.flow_form.name = std::move(m.text);
    return Task::none();
}

Task on(App& app, msg::FlowDescriptionChanged m, const UpdateContext&) {
    app.flow_form.description = std::move(m.text);
    return Task::none();
}

// The next flow id, once project.yaml holds the raised counter. A failed write is reported and
// leaves the counter raised in memory, so the next try takes the following number.
std::optional<std::string> take_flow_id(App& app, const std::filesystem::path& data,
                                        const UpdateContext& ctx) {
    if (!app.project) return std::nullopt;
    // Has to precede the raise, which the disk's counters could otherwise overwrite. If the
    // counter is 7 after this call, 8 is saved and the id is made from 8.
    take_disk_counters(app, data);
    app.project->counters.flow += 1;
    if (auto saved = save_project_file(app, data); !saved) {
        notify_error(app, ctx, "Failed to save project", saved.error().display());
        return std::nullopt;
    }
    return flow_id_for_counter(app.project->counters.flow);
}

// A new flow takes an id first; an edited one is rebuilt from the stored flow and the form.
// Nothing enters app.flows here, as that waits for FlowSaved.
Task on(App& app, msg::SaveFlow, const UpdateContext& ctx) {
    const FlowForm& form = app.flow_form;
    // A name of three spaces trims to nothing and stops the save, with the form left open.
    if (trim_unicode(form.name).empty() || !form.channel_id || !app.project_path)
        return Task::none();
    const std::filesystem::path data = data_folder(*app.project_path);
    // Kept as a value because `form` refers to app.flow_form, which is closed before the write
    // mode is chosen.
    const bool creating = !form.editing_id;
    Flow flow;
    if (creating) {
        auto id = take_flow_id(app, data, ctx);
        // Without an id the form stays open, so the typed text is kept for another try.
        if (!id) return Task::none();
        flow = build_new_flow(form, std::move(*id), ctx.clock.now());
    } else if (const Flow* stored = find_flow_by_id(app.flows, *form.editing_id)) {
        flow = edit_stored_flow(*stored, form, ctx.clock.now());
    } else {
        // The edited flow is no longer in the list, so the form alone has to supply it.
        flow = flow_from_form(form, ctx.clock.now());
    }
    close_flow_form(app.flow_form);
    // A new id must not replace a flow file someone else already made under it.
    return tasks::save_flow_task(data, std::move(flow), app.channels,
                                 creating ? WriteMode::CreateNew : WriteMode::Replace);
}

Task on(App& app, msg::FlowSaved m, const UpdateContext& ctx) {
    if (!m.result) {
        notify_error(app, ctx, "Failed to save flow", m.result.error());
        return Task::none();
    }
    Flow& saved = *m.result;
    // Matching by id lets an edited flow take its old place instead of being listed twice.
    if (auto index = flow_index_by_id(app.flows, saved.id))
        app.flows[*index] = std::move(saved);
    else
        push_flow(app.flows, std::move(saved));
    // Runs after both branches, so the list is in order again whichever one was taken.
    sort_flows_by_order(app.flows);
    notify(app, ctx, "Flow saved", ToastLevel::Success);
    return Task::none();
}

// Only asks. The count is taken as the dialog opens; the items to release are looked up afresh
// once the flow file is gone.
Task on(App& app, msg::DeleteFlowRequested m, const UpdateContext&) {
    const Flow* flow = find_flow_by_id(app.flows, m.flow_id);
    std::string message =
        "Are you sure you want to delete \"" + (flow ? flow->name : m.flow_id) + "\"?";
    // The id is copied and not moved, because the count below still reads it.
    auto pending = std::make_shared<const Message>(msg::DeleteFlow{m.flow_id});
    if (const std::size_t held = count_flow_items(app, m.flow_id); held > 0)
        show_confirm_dialog_labelled(
            app.confirm_dialog, "Delete Flow", std::move(message),
            "This flow holds " + std::to_string(held) + " item(s). They will leave the flow.",
            std::move(pending));
    else
        show_confirm_dialog(app.confirm_dialog, "Delete Flow", std::move(message),
                            std::move(pending));
    return Task::none();
}

// The items keep the flow until the file is gone: a failed delete leaves them as they were.
Task on(App& app, msg::DeleteFlow m, const UpdateContext&) {
    if (!app.project_path) return Task::none();
    return tasks::delete_flow_task(data_folder(*app.project_path), std::move(m.flow_id));
}

Task on(App& app, msg::FlowDeleted m, const UpdateContext& ctx) {
    if (!m.result) {
        notify_error(app, ctx, "Failed to delete flow", m.result.error());
        return Task::none();
    }
    // Refers into the message, so the result must stay there until the items have been released.
    const std::string& id = *m.result;
    std::erase_if(app.flows, [&](const Flow& flow) { return flow.id == id; });
    close_flow_form(app.flow_form);
    notify(app, ctx, "Flow deleted", ToastLevel::Success);
    return release_flow_items(app, id, ctx.clock.now());
}

// An issue is tried first and a bug only when no issue has the id; an id found in neither changes
// nothing. The path test has to come first, as place_in_flow uses the project path without one.
Task on(App& app, msg::AssignItemToFlow m, const UpdateContext& ctx) {
    if (!app.project_path) return Task::none();
    if (auto saved = place_in_flow<Issue>(app, m.item_id, m.flow_id, ctx.clock.now()))
        return std::move(*saved);
    if (auto saved = place_in_flow<Bug>(app, m.item_id, m.flow_id, ctx.clock.now()))
        return std::move(*saved);
    return Task::none();
}

}  // namespace

// The generic lambda leaves the choice to overload resolution: the concrete message type picks its
// `on`. The message is handed over by move, so its contents may be gone afterwards.
std::optional<Task> area(AreaTag<msg::channels::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::channels::Any>(message,
                                          [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
