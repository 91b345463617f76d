/*
 * Changes one field, label, link or relation of a stored item at a time. The setters share one
 * path: the target ID, the item kinds the change is meant for and a callback go to change_item,
 * the callback edits the record it is given and returns whether there is something to write, and
 * the ChangeResult decides if a success notice follows. The exceptions wrap that path: a channel
 * move first compares file paths, a dependency makes two such changes on two items, and adding a
 * link takes its data from the editor inputs held in App.
 */
#include "app/update/item_field_changes.hpp"

#include <algorithm>
#include <utility>

#include "app/message/notifications.hpp"
#include "app/state/flow_records.hpp"
#include "app/state/item_locate.hpp"
#include "app/tasks/task_support.hpp"
#include "app/update/editor_groups.hpp"
#include "app/update/item_changes.hpp"
#include "models/text_helpers.hpp"
#include "storage/beneath.hpp"
#include "storage/paths.hpp"

namespace varnolith {
namespace {

constexpr ItemType issue_kind = ItemType::Issue;
constexpr ItemType bug_kind = ItemType::Bug;
constexpr ItemType epic_kind = ItemType::Epic;

// Turns the outcome of a change into what the user sees. Only Saved shows the notice; for the
// other results this adds no message, so a caller that needs one must show it itself, as the
// channel move does from inside its callback. The task returned is empty either way.
Task with_notice(App& app, const UpdateContext& ctx, ChangeResult result, std::string notice) {
    if (result == ChangeResult::Saved) notify(app, ctx, std::move(notice), ToastLevel::Success);
    return Task::none();
}

// The notice of a title or description save arrives as its own message.
Task with_follow_up_notice(ChangeResult result, std::string notice) {
    // Here the notice is returned as a ready task holding a ShowToast message, so it is shown only
    // if the caller runs the returned task. Dropping that task loses the notice but not the
    // change.
    if (result != ChangeResult::Saved) return Task::none();
    return tasks::ready_task(msg::ShowToast{std::move(notice), ToastLevel::Success});
}

// Makes blank input and no input the same thing: " a " gives "a", while "" and "   " give no
// value. The view points into the caller's text, so the result is copied into a string of its own.
std::optional<std::string> trimmed_or_none(std::string_view input) {
    const std::string_view trimmed = trim_unicode(input);
    if (trimmed.empty()) return std::nullopt;
    return std::string(trimmed);
}

// Falls back to the raw ID when no loaded channel has it, so a message built from this still names
// a target.
std::string channel_name(const App& app, const std::string& channel_id) {
    const Channel* channel = find_channel_by_id(app.channels, channel_id);
    return channel ? channel->name : channel_id;
}

bool contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

Task set_item_priority(App& app, const UpdateContext& ctx, const std::string& id,
                       std::optional<Priority> priority) {
    // The callback is generic because it is compiled for the different record types. Returning
    // true asks for the write even if the new priority equals the old one; an empty optional
    // clears the field.
    auto result = change_item(app, ctx, id, {issue_kind, epic_kind, bug_kind}, [&](auto& item) {
        item.workflow.priority = priority;
        return true;
    });
    return with_notice(app, ctx, result, "Priority updated");
}

Task set_item_assignee(App& app, const UpdateContext& ctx, const std::string& id,
                       std::optional<std::string> assignee_id) {
    auto result = change_item(app, ctx, id, {issue_kind, bug_kind}, [&](auto& item) {
        // The list of kinds is a runtime value, so the callback has to compile for record types
        // outside it too. The requires test drops the assignment for a record without this field,
        // where a plain assignment would not build. The sprint, epic, resolution and effort
        // setters guard their fields in the same way.
        if constexpr (requires { item.people.assignee_id; }) item.people.assignee_id = assignee_id;
        return true;
    });
    return with_notice(app, ctx, result, "Assignee updated");
}

Task set_item_reporter(App& app, const UpdateContext& ctx, const std::string& id,
                       std::optional<std::string> reporter_id) {
    // No requires guard is needed, since the field is assigned for all three kinds and a record
    // type lacking it would stop the build.
    auto result = change_item(app, ctx, id, {epic_kind, issue_kind, bug_kind}, [&](auto& item) {
        item.people.reporter_id = reporter_id;
        return true;
    });
    return with_notice(app, ctx, result, "Reporter updated");
}

Task set_item_sprint(App& app, const UpdateContext& ctx, const std::string& id,
                     std::optional<std::string> sprint_id) {
    auto result = change_item(app, ctx, id, {issue_kind, bug_kind}, [&](auto& item) {
        if constexpr (requires { item.relationships.sprint_id; })
            item.relationships.sprint_id = sprint_id;
        return true;
    });
    return with_notice(app, ctx, result, "Sprint updated");
}

Task set_item_epic(App& app, const UpdateContext& ctx, const std::string& id,
                   std::optional<std::string> epic_id) {
    // Only issues are named here: an issue can belong to an epic, while bugs and epics are not
    // offered the change.
    auto result = change_item(app, ctx, id, {issue_kind}, [&](auto& item) {
        if constexpr (requires { item.relationships.epic_id; })
            item.relationships.epic_id = epic_id;
        return true;
    });
    return with_notice(app, ctx, result, "Epic updated");
}

Task set_item_resolution(App& app, const UpdateContext& ctx, const std::string& id,
                         std::optional<Resolution> resolution) {
    auto result = change_item(app, ctx, id, {issue_kind, bug_kind}, [&](auto& item) {
        if constexpr (requires { item.workflow.resolution; }) item.workflow.resolution = resolution;
        return true;
    });
    return with_notice(app, ctx, result, "Resolution updated");
}

Task set_item_effort(App& app, const UpdateContext& ctx, const std::string& id,
                     std::optional<EstimatedEffort> effort) {
    auto result = change_item(app, ctx, id, {issue_kind}, [&](auto& item) {
        if constexpr (requires { item.scheduling.estimated_effort; })
            item.scheduling.estimated_effort = effort;
        return true;
    });
    return with_notice(app, ctx, result, "Effort updated");
}

// The write moves the file: it lands in the new channel's folder and the old one goes.
Task move_item_to_channel(App& app, const UpdateContext& ctx, const std::string& id,
                          std::string channel_id) {
    // Both paths are worked out inside the callback, because the current channel and the kind's
    // folder are known only once the record and its type are.
    std::optional<std::filesystem::path> old_file, new_file;
    auto result = change_item(app, ctx, id, {issue_kind, bug_kind, epic_kind}, [&](auto& item) {
        using Item = std::decay_t<decltype(item)>;
        // Needs an open project, as the optional is dereferenced without a test.
        const std::filesystem::path data = *open_data_folder(app);
        // Builds data folder, channel folder, kind folder and file name in that order, so issue
        // X-7 ends in "issues/X-7.yaml". Taking an optional lets one helper serve the item's
        // current channel, which may be unset, and the plain ID of the target.
        const auto file_in = [&](const std::optional<std::string>& channel) {
            return data / channel_folder_for(app.channels, channel) / ItemKind<Item>::folder /
                   (id + ".yaml");
        };
        // The item's own file is the one in its channel's folder; only a file kept elsewhere
        // by hand is looked for in every channel.
        old_file = file_in(item.relationships.channel_id);
        if (!item_file_exists(*old_file))
            old_file = locate_item_file(data, ItemKind<Item>::folder, id);
        // Uses the same helper as the old path, so a move to the channel the item is already in
        // gives two equal paths. The check below then passes over the item's own file instead of
        // reporting it as a clash.
        new_file = file_in(channel_id);
        // Another item's file of the same ID there would be overwritten, and ours kept too.
        if (new_file != old_file && item_file_exists(*new_file)) {
            notify(app, ctx,
                   "An item with ID " + id + " already exists in " + channel_name(app, channel_id),
                   ToastLevel::Error);
            // Stops before the channel is assigned, so the record keeps its old channel and the
            // error above is the only message from this function.
            return false;
        }
        // Must come after both paths are set. Assigned earlier, the old path would be built from
        // the new channel too, the two would match whenever a file stood there, and another item's
        // file would no longer be noticed.
        item.relationships.channel_id = channel_id;
        return true;
    });
    return with_notice(app, ctx, result, "Moved to new channel");
}

Task add_item_label(App& app, const UpdateContext& ctx, const std::string& id,
                    const std::string& label_id) {
    auto result = change_item(app, ctx, id, {issue_kind, epic_kind, bug_kind}, [&](auto& item) {
        // Keeps labels free of duplicates: an add of a label the item already has changes nothing
        // and asks for no write.
        if (contains(item.labels, label_id)) return false;
        item.labels.push_back(label_id);
        return true;
    });
    return with_notice(app, ctx, result, "Label added");
}

Task remove_item_label(App& app, const UpdateContext& ctx, const std::string& id,
                       const std::string& label_id) {
    auto result = change_item(app, ctx, id, {issue_kind, epic_kind, bug_kind}, [&](auto& item) {
        // Erases every entry equal to the ID, so a list that holds a label twice, for instance
        // after an edit by hand, loses both. An absent label leaves the list as it was.
        std::erase(item.labels, label_id);
        return true;
    });
    return with_notice(app, ctx, result, "Label removed");
}

Task save_item_title(App& app, const UpdateContext& ctx, const std::string& id, std::string title) {
    // Trimming is used only for this test. The title is stored as typed, so " Fix login " keeps
    // its outer spaces while "   " is refused before change_item is called.
    if (trim_unicode(title).empty()) {
        notify(app, ctx, "Title is required", ToastLevel::Error);
        return Task::none();
    }
    auto result = change_item(app, ctx, id, {issue_kind, bug_kind, epic_kind}, [&](auto& item) {
        item.title = title;
        return true;
    });
    return with_follow_up_notice(result, "Title updated");
}

Task save_item_description(App& app, const UpdateContext& ctx, const std::string& id,
                           std::optional<std::string> description) {
    auto result = change_item(app, ctx, id, {issue_kind, bug_kind, epic_kind}, [&](auto& item) {
        // An empty optional removes the description. Unlike the title, it has no blank check here,
        // so text made only of spaces is stored as given.
        item.description = description;
        return true;
    });
    return with_follow_up_notice(result, "Description updated");
}

namespace {

// From the editor's inputs, as "Keep My Changes" puts them too.
Task save_editor_group(App& app, const UpdateContext& ctx, const std::string& id, EditorGroup group,
                       std::initializer_list<ItemType> order, std::string notice) {
    // The group chooses which inputs put_editor_group copies into the record. The callback always
    // returns true, so saving a group asks for a write even when its inputs were not touched.
    auto result = change_item(app, ctx, id, order, [&](auto& item) {
        put_editor_group(app, group, item);
        return true;
    });
    return with_notice(app, ctx, result, std::move(notice));
}

}  // namespace

Task save_additional_details(App& app, const UpdateContext& ctx, const std::string& id) {
    return save_editor_group(app, ctx, id, EditorGroup::Details, {issue_kind, bug_kind},
                             "Additional details saved");
}

Task save_environment(App& app, const UpdateContext& ctx, const std::string& id) {
    // Only bugs are named for this group, where the other two groups take issues as well.
    return save_editor_group(app, ctx, id, EditorGroup::Environment, {bug_kind},
                             "Environment saved");
}

Task save_ai_agent_support(App& app, const UpdateContext& ctx, const std::string& id) {
    return save_editor_group(app, ctx, id, EditorGroup::Support, {issue_kind, bug_kind},
                             "AI agent support saved");
}

namespace {

enum class Side { Blocks, BlockedBy };

// Returns a reference into the record, so an edit of the result changes the item itself. A copy
// here would make the adds and removes of change_side have no effect.
std::vector<std::string>& side_list(auto& item, Side side) {
    return side == Side::Blocks ? item.relationships.blocks : item.relationships.blocked_by;
}

// One side of a relation: an add leaves a side that already lists the ID alone, a remove writes
// its side whether or not the ID was there.
ChangeResult change_side(App& app, const UpdateContext& ctx, const std::string& id, Side side,
                         const std::string& other, bool add) {
    return change_item(app, ctx, id, {issue_kind, bug_kind}, [&](auto& item) {
        // Record types without relation lists still have to compile, and take the branch that
        // changes nothing. The test looks at blocked_by alone, so a type that has it must have
        // blocks as well, because side_list names both.
        if constexpr (requires { item.relationships.blocked_by; }) {
            std::vector<std::string>& list = side_list(item, side);
            if (!add) {
                std::erase(list, other);
                return true;
            }
            // Makes an add repeatable: with "B" already in the list, a second add of "B" leaves
            // one entry.
            if (contains(list, other)) return false;
            list.push_back(other);
            return true;
        } else {
            return false;
        }
    });
}

Task change_dependency(App& app, const UpdateContext& ctx, const std::string& id,
                       const std::string& other_id, Side side, bool add) {
    // The item the user is working on is changed first, and its result decides whether the other
    // item is touched. With these three results the function ends without a success notice; any
    // other result goes on to the second side.
    const ChangeResult first = change_side(app, ctx, id, side, other_id, add);
    // The other side is written only beside this one: a relation half on disk names nothing.
    if (first == ChangeResult::NoProject || first == ChangeResult::Conflict ||
        first == ChangeResult::NotWritten)
        return Task::none();
    // The mirror entry goes in the opposite list with the IDs swapped. For "A blocks B", A.blocks
    // gets B and then B.blocked_by gets A; a removal takes both entries out along the same route.
    const Side other_side = side == Side::Blocks ? Side::BlockedBy : Side::Blocks;
    (void)change_side(app, ctx, other_id, other_side, id, add);
    notify(app, ctx, add ? "Dependency added" : "Dependency removed", ToastLevel::Success);
    return Task::none();
}

}  // namespace

Task add_blocks_dependency(App& app, const UpdateContext& ctx, const std::string& id,
                           const std::string& other_id) {
    return change_dependency(app, ctx, id, other_id, Side::Blocks, true);
}
Task remove_blocks_dependency(App& app, const UpdateContext& ctx, const std::string& id,
                              const std::string& other_id) {
    return change_dependency(app, ctx, id, other_id, Side::Blocks, false);
}
Task add_blocked_by_dependency(App& app, const UpdateContext& ctx, const std::string& id,
                               const std::string& other_id) {
    return change_dependency(app, ctx, id, other_id, Side::BlockedBy, true);
}
Task remove_blocked_by_dependency(App& app, const UpdateContext& ctx, const std::string& id,
                                  const std::string& other_id) {
    return change_dependency(app, ctx, id, other_id, Side::BlockedBy, false);
}

Task add_external_link(App& app, const UpdateContext& ctx, const std::string& id) {
    // The address comes from the editor's input rather than a parameter. A blank one ends the call
    // silently, with the inputs left as they are.
    const std::optional<std::string> url = trimmed_or_none(app.editor_link_url);
    if (!url) return Task::none();
    // The link owns copies of the trimmed text, so it does not depend on the inputs that are
    // cleared further down. A blank title becomes no title rather than an empty string.
    const ExternalLink link{.link_type = app.editor_link_type,
                            .url = *url,
                            .title = trimmed_or_none(app.editor_link_title)};
    auto result = change_item(app, ctx, id, {issue_kind, bug_kind, epic_kind}, [&](auto& item) {
        item.external_links.push_back(link);
        return true;
    });
    // After NoProject or Conflict the typed values stay, so the user can try again without
    // retyping. Any other result empties the inputs and sets the type back to Other, ready for the
    // next link.
    if (result != ChangeResult::NoProject && result != ChangeResult::Conflict) {
        app.editor_link_type = LinkType::Other;
        app.editor_link_url.clear();
        app.editor_link_title.clear();
    }
    return with_notice(app, ctx, result, "Link added");
}

Task remove_external_link(App& app, const UpdateContext& ctx, const std::string& id,
                          std::size_t position) {
    auto result = change_item(app, ctx, id, {issue_kind, bug_kind, epic_kind}, [&](auto& item) {
        // The position counts from zero and may be stale by the time it arrives, for example if
        // the list shrank after it was drawn. With two links only 0 and 1 are valid; erasing at 2
        // or beyond would be undefined behaviour.
        if (position < item.external_links.size())
            item.external_links.erase(item.external_links.begin() +
                                      static_cast<std::ptrdiff_t>(position));
        return true;
    });
    return with_notice(app, ctx, result, "Link removed");
}

}  // namespace varnolith
