#include "app/update/conflict_check.hpp"

#include <system_error>

#include "app/state/app.hpp"
#include "app/state/editor_text.hpp"
#include "app/update/item_kinds.hpp"
#include "app/update/item_locate.hpp"
#include "models/text_helpers.hpp"

namespace varnolith {
namespace {

constexpr std::string_view arrow = " \u2192 ";

// At most 50 bytes are shown whole; longer texts keep 47 bytes, cut back to a character start.
std::string shorten(std::string_view text) {
    if (text.size() <= 50) return std::string(text);
    return std::string(cut_at_char_start(text, 47)) + "...";
}

std::string quoted_change(std::string_view field, std::string_view mine, std::string_view theirs) {
    return std::string(field) + ": \"" + std::string(mine) + "\"" + std::string(arrow) + "\"" +
           std::string(theirs) + "\"";
}

std::string plain_change(std::string_view field, std::string_view mine, std::string_view theirs) {
    return std::string(field) + ": " + std::string(mine) + std::string(arrow) + std::string(theirs);
}

std::string priority_text(const std::optional<Priority>& priority) {
    if (!priority) return "None";
    switch (*priority) {
        case Priority::Low:
            return "Low";
        case Priority::Medium:
            return "Medium";
        case Priority::High:
            return "High";
        case Priority::Critical:
            break;
    }
    return "Critical";
}

const std::string& status_of(const WorkItem& item) {
    return std::visit([](const auto& i) -> const std::string& { return i.workflow.status; }, item);
}

std::optional<Priority> priority_of(const WorkItem& item) {
    return std::visit([](const auto& i) { return i.workflow.priority; }, item);
}

// Epics have no assignee.
std::optional<std::string> assignee_of(const WorkItem& item) {
    return std::visit(
        [](const auto& i) -> std::optional<std::string> {
            if constexpr (requires { i.people.assignee_id; })
                return i.people.assignee_id;
            else
                return std::nullopt;
        },
        item);
}

const std::optional<std::string>& description_of(const WorkItem& item) {
    return std::visit(
        [](const auto& i) -> const std::optional<std::string>& { return i.description; }, item);
}

Timestamp updated_at_of(const WorkItem& item) {
    return std::visit([](const auto& i) { return i.timestamps.updated_at; }, item);
}

template <class Item>
std::optional<WorkItem> read_as_work_item(const std::filesystem::path& file) {
    auto item = ItemKind<Item>::load(file);
    if (!item) return std::nullopt;
    return WorkItem{std::move(*item)};
}

}  // namespace

FoundItemFile find_item_file_any_kind(const std::filesystem::path& data_folder,
                                      std::string_view item_id, bool readable_only) {
    const std::string name = std::string(item_id) + ".yaml";
    for (const std::string& folder : channel_folders_or_none(data_folder)) {
        const std::filesystem::path base = data_folder / folder;
        const std::pair<std::filesystem::path,
                        std::optional<WorkItem> (*)(const std::filesystem::path&)>
            candidates[] = {{base / "issues" / name, read_as_work_item<Issue>},
                            {base / "bugs" / name, read_as_work_item<Bug>},
                            {base / "epics" / name, read_as_work_item<Epic>}};
        for (const auto& [file, read] : candidates) {
            if (!item_file_exists(file)) continue;
            auto item = read(file);
            if (item || !readable_only) return {true, std::move(item)};
        }
    }
    return {};
}

std::vector<std::string> describe_item_changes(const App& app, const WorkItem& external) {
    std::vector<std::string> lines;
    if (app.editor_title != work_item_title(external))
        lines.push_back(quoted_change("Title", app.editor_title, work_item_title(external)));
    const std::string theirs = description_of(external).value_or("");
    // As a save would store it, so an untouched editor matches an absent description.
    const std::string mine = editor_field_value(app.editor_description_editor).value_or("");
    if (mine != theirs)
        lines.push_back(quoted_change("Description", shorten(mine), shorten(theirs)));

    const std::optional<WorkItem> own =
        app.editing_item_id ? find_work_item(app, *app.editing_item_id) : std::nullopt;
    if (own) {
        if (status_of(*own) != status_of(external))
            lines.push_back(plain_change("Status", status_of(*own), status_of(external)));
        const auto my_assignee = assignee_of(*own), their_assignee = assignee_of(external);
        if (my_assignee != their_assignee)
            lines.push_back(plain_change("Assignee", my_assignee.value_or("Unassigned"),
                                         their_assignee.value_or("Unassigned")));
        if (priority_of(*own) != priority_of(external))
            lines.push_back(plain_change("Priority", priority_text(priority_of(*own)),
                                         priority_text(priority_of(external))));
    }
    if (lines.empty()) lines.emplace_back("Item was modified externally (metadata changed).");
    return lines;
}

void raise_conflict(App& app, const WorkItem& external) {
    app.conflict = ConflictState{.item_id = work_item_id(external),
                                 .changes = describe_item_changes(app, external),
                                 .external = external,
                                 .external_updated_at = updated_at_of(external)};
}

bool check_external_modification(App& app, std::string_view item_id,
                                 const std::filesystem::path& data_folder, Timestamp now) {
    if (app.editing_item_id != item_id) return false;
    if (app.conflict) return true;
    if (!app.editor_file_modified || !app.editor_file_path) {
        if (!app.editor_loaded_at) return false;
        const FoundItemFile found = find_item_file_any_kind(data_folder, item_id, false);
        if (!found.item || updated_at_of(*found.item) <= *app.editor_loaded_at) return false;
        raise_conflict(app, *found.item);
        return true;
    }
    std::error_code ec;
    const auto modified = std::filesystem::last_write_time(*app.editor_file_path, ec);
    if (ec || modified <= *app.editor_file_modified) return false;
    const FoundItemFile found = find_item_file_any_kind(data_folder, item_id, true);
    if (found.item) {
        raise_conflict(app, *found.item);
        return true;
    }
    app.conflict = ConflictState{.item_id = std::string(item_id),
                                 .changes = {"File was modified externally."},
                                 .external = std::nullopt,
                                 .external_updated_at = now};
    return true;
}

}  // namespace varnolith
