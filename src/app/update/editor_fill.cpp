/*
 * Copies an item into the editor's inputs and keeps the base, the version that edits are judged
 * against, in step with them. Opening an item prefers the file's version over the listed copy,
 * fills the groups from it and then records its file and time. For an item already open,
 * take_disk_version refills the groups without edits and moves the base, and sync_editor_marks
 * moves the loaded time and the file path. The inputs, the base and the marks all live in App.
 */
#include "app/update/editor_fill.hpp"

#include <system_error>

#include "app/state/app.hpp"
#include "app/state/item_locate.hpp"
#include "app/update/conflict_check.hpp"
#include "app/update/editor_marks.hpp"
#include "app/update/item_changes.hpp"

namespace varnolith {
namespace {

ui::EditorContent editor_of(const std::optional<std::string>& text) {
    return ui::EditorContent(text.value_or(""));
}

// Sets the path and the time together once every step has succeeded; on a failure both stay as
// they were.
void find_editor_file(App& app, const WorkItem& item) {
    const auto data = open_data_folder(app);
    if (!data) return;
    const std::string_view folder = with_item_kind(work_item_type(item), [](auto type) {
        return ItemKind<typename decltype(type)::type>::folder;
    });
    const auto file = locate_item_file(*data, folder, work_item_id(item));
    if (!file) return;
    // The file may vanish after it was located; the error code turns that into a plain return in
    // place of an exception.
    std::error_code ec;
    const auto modified = std::filesystem::last_write_time(*file, ec);
    if (ec) return;
    app.editor_file_path = *file;
    app.editor_file_modified = modified;
}

// The item as its file holds it now, listed in place of the kept copy: the editor must not start
// from a copy older than the file time it keeps.
std::optional<WorkItem> list_file_version(App& app, const WorkItem& listed) {
    const auto data = open_data_folder(app);
    if (!data) return std::nullopt;
    FoundItemFile found = find_item_file_any_kind(app, *data, work_item_id(listed), true);
    // A file with the same ID but of another kind is not this item, so the listed copy is kept.
    if (!found.item || found.item->index() != listed.index()) return std::nullopt;
    std::visit(
        [&](const auto& disk) {
            using Item = std::decay_t<decltype(disk)>;
            if (Item* copy = find_item(ItemKind<Item>::list(app), disk.id)) *copy = disk;
        },
        *found.item);
    return found.item;
}

}  // namespace

void fill_editor_group(App& app, EditorGroup group, const WorkItem& item) {
    std::visit(
        [&](const auto& i) {
            // These stay empty for a kind without the fields, so its inputs are blanked and show
            // nothing of the item open before.
            AdditionalDetails details;
            AiAgentSupport support;
            Environment environment;
            std::optional<std::string> completion_requirements;
            if constexpr (requires { i.requirements; })
                completion_requirements = i.requirements.completion_requirements;
            // One test covers both blocks: a kind with ai_agent_support must have
            // additional_details too, or this does not compile.
            if constexpr (requires { i.ai_agent_support; }) {
                details = i.additional_details.value_or(AdditionalDetails{});
                support = i.ai_agent_support.value_or(AiAgentSupport{});
            }
            if constexpr (requires { i.bug_details; })
                environment = i.bug_details.environment.value_or(Environment{});
            switch (group) {
                case EditorGroup::Title:
                    app.editor_title = i.title;
                    app.editor_title_loaded = i.title;
                    return;
                case EditorGroup::Description:
                    app.editor_description_loaded = i.description.value_or("");
                    app.editor_description_editor = editor_of(i.description);
                    return;
                case EditorGroup::Details:
                    app.editor_user_journeys_editor = editor_of(details.user_journeys);
                    app.editor_key_requirements_editor = editor_of(details.key_requirements);
                    app.editor_notes_editor = editor_of(details.notes);
                    app.editor_completion_requirements_editor = editor_of(completion_requirements);
                    return;
                case EditorGroup::Support:
                    app.editor_supporting_info_editor = editor_of(support.prompt_context);
                    app.editor_agent_notes_editor = editor_of(support.implementation_notes);
                    app.editor_skills = support.recommended_skills;
                    app.editor_skill_input.clear();
                    return;
                case EditorGroup::Environment:
                    app.editor_env_os = environment.os.value_or("");
                    app.editor_env_browser = environment.browser.value_or("");
                    app.editor_env_device = environment.device.value_or("");
                    app.editor_env_app_version = environment.app_version.value_or("");
                    return;
            }
        },
        item);
}

void restore_external_version(App& app, const WorkItem& item) {
    for (EditorGroup group : editor_groups) fill_editor_group(app, group, item);
    app.editor_base = item;
}

void take_disk_version(App& app, const WorkItem& disk) {
    // The edit test compares with the old base, so the base is replaced after the loop. With notes
    // "a" in the base, "b" typed and "c" on disk, the input keeps "b" and the base becomes "c";
    // had the disk held "b", the notes would no longer count as edited.
    for (EditorGroup group : editor_groups)
        if (!editor_group_edited(app, group)) fill_editor_group(app, group, disk);
    app.editor_base = disk;
    // The saved copies follow the disk even where the input keeps the user's text.
    app.editor_title_loaded = work_item_title(disk);
    app.editor_description_loaded =
        std::visit([](const auto& i) { return i.description.value_or(""); }, disk);
}

void sync_editor_marks(App& app, const WorkItem& disk) {
    app.editor_loaded_at = std::visit([](const auto& i) { return i.timestamps.updated_at; }, disk);
    if (const auto data = open_data_folder(app)) {
        const std::string_view folder = with_item_kind(work_item_type(disk), [](auto type) {
            return ItemKind<typename decltype(type)::type>::folder;
        });
        // If no file is found, the earlier path stays.
        if (auto file = locate_item_file(*data, folder, work_item_id(disk)))
            app.editor_file_path = std::move(file);
    }
    refresh_after_save(app);
}

void rebase_editor(App& app) {
    if (!app.editing_item_id) return;
    if (const auto listed = find_work_item(app, *app.editing_item_id))
        take_disk_version(app, *listed);
}

void open_item_in_editor(App& app, std::string_view id) {
    // Has to run before the ID is replaced below; opening the same item again skips it.
    if (app.editing_item_id != id) forget_item_deleted_outside(app);
    if (std::optional<WorkItem> item = find_work_item(app, id)) {
        if (auto disk = list_file_version(app, *item)) item = std::move(disk);
        restore_external_version(app, *item);
        app.editor_loaded_at =
            std::visit([](const auto& i) { return i.timestamps.updated_at; }, *item);
        app.conflict.reset();
        // find_editor_file leaves both alone when it fails, so without these resets the last
        // item's file would stay attached.
        app.editor_file_modified.reset();
        app.editor_file_path.reset();
        find_editor_file(app, *item);
    } else {
        // Without a base no group counts as edited, so text left in the inputs from another item
        // is not taken for a change.
        app.editor_base.reset();
    }
    app.editing_item_id = std::string(id);
    app.expanded_row_item_id.reset();  // the row's menu closes with it
}

}  // namespace varnolith
