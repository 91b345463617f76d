#include "app/update/inherited_lists.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/state/app.hpp"
#include "models/metadata.hpp"
#include "models/writers/list_writers.hpp"
#include "models/writers/status_writer.hpp"
#include "storage/beneath.hpp"
#include "storage/document_files.hpp"
#include "storage/layout.hpp"
#include "storage/list_files.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;

// One list a project can inherit: its file, the file its own list waits in, and their helpers.
template <class Item>
struct InheritedList {
    std::string_view file_name;
    std::string_view own_file_name;
    Result<std::vector<Item>, StorageError> (*load)(const fs::path&);
    Result<void, StorageError> (*save)(const fs::path&, const std::vector<Item>&);
    Result<std::vector<Item>, StorageError> (*load_own)(const fs::path&);
    Result<void, StorageError> (*save_own)(const fs::path&, const std::vector<Item>&);
    yaml::YamlText (*to_yaml)(const std::vector<Item>&);
};

const InheritedList<Label> labels_list{
    "labels.yaml",
    own_labels_file_name,
    load_labels,
    save_labels,
    load_own_labels,
    save_own_labels,
    [](const std::vector<Label>& labels) {
        return labels_file_to_yaml({default_metadata_header(), labels});
    }};

const InheritedList<Assignee> assignees_list{
    "assignees.yaml",
    own_assignees_file_name,
    load_assignees,
    save_assignees,
    load_own_assignees,
    save_own_assignees,
    [](const std::vector<Assignee>& assignees) {
        return assignees_file_to_yaml({default_metadata_header(), assignees});
    }};

bool file_exists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec)) && !ec;
}

template <class Item>
bool holds(const std::vector<Item>& list, const Item& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// Adds to the kept copy whatever the project's file holds that the global list lacks, so no
// entry of the project's own is ever only in a file about to be replaced. False when that could
// not be made sure of. The first copy takes the whole file: the project's list as it was.
template <class Item>
bool keep_own_entries(const InheritedList<Item>& list, const fs::path& folder,
                      const std::vector<Item>& global) {
    auto current = list.load(folder);
    if (!current) return false;  // a file that cannot be read is left as it is
    std::vector<Item> extra;
    for (const Item& entry : *current)
        if (!holds(global, entry)) extra.push_back(entry);
    if (extra.empty()) return true;
    if (!file_exists(folder / list.own_file_name))
        return list.save_own(folder, *current).has_value();
    auto own = list.load_own(folder);
    if (!own) return false;
    const std::size_t before = own->size();
    for (Item& entry : extra)
        if (!holds(*own, entry)) own->push_back(std::move(entry));
    return own->size() == before || list.save_own(folder, *own).has_value();
}

// Every write here comes back from the project watcher as an outside change whose handling calls
// `save_statuses_and_refresh` again; rewriting an unchanged file would go round forever.
bool already_holds(const fs::path& file, const yaml::YamlText& text) {
    if (!text) return true;  // nothing to write
    auto on_disk = read_document_text(file);
    return on_disk && *on_disk == *text;
}

template <class Item>
void write_inherited(const InheritedList<Item>& list, const fs::path& folder,
                     const std::vector<Item>& global) {
    const yaml::YamlText text = list.to_yaml(global);
    const fs::path file = folder / list.file_name;
    if (already_holds(file, text) || !keep_own_entries(list, folder, global)) return;
    static_cast<void>(save_document_beneath(folder, list.file_name, text));
}

// The shown file is read as it is now, not as last reported: an entry an agent wrote a moment
// ago joins the kept list rather than being overwritten by it.
template <class Item>
std::optional<std::vector<Item>> restore(const InheritedList<Item>& list, const fs::path& folder,
                                         const std::vector<Item>& global) {
    auto shown = list.load(folder);
    const fs::path own_file = folder / list.own_file_name;
    if (file_exists(own_file)) {
        if (auto own = list.load_own(folder)) {
            // A shown file that cannot be read is left as it is, and so is the kept copy.
            if (!shown) return std::move(*own);
            for (Item& entry : *shown)
                if (!holds(global, entry) && !holds(*own, entry)) own->push_back(std::move(entry));
            // The kept copy goes only once its list is back in place.
            if (list.save(folder, *own))
                static_cast<void>(remove_file_beneath(folder, list.own_file_name));
            return std::move(*own);
        }
    }
    if (!shown) return std::nullopt;
    return std::move(*shown);
}

}  // namespace

void save_statuses_and_refresh(App& app) {
    if (!app.project) return;
    const ProjectSettings& settings = app.project->settings;
    std::optional<fs::path> folder;
    if (app.project_path) folder = data_folder(*app.project_path);

    if (settings.inherit_assignees) {
        app.assignees = app.global_assignees;
        if (folder) write_inherited(assignees_list, *folder, app.assignees);
    }
    if (settings.inherit_labels) {
        app.labels = app.global_labels;
        if (folder) write_inherited(labels_list, *folder, app.labels);
    }
    if (!folder || !settings.inherit_statuses) return;
    StatusConfig statuses = app.global_statuses;
    if (!statuses.varnolith) statuses.varnolith = default_metadata_header();
    const yaml::YamlText text = status_config_to_yaml(statuses);
    const fs::path file = *folder / "statuses.yaml";
    if (!already_holds(file, text))
        static_cast<void>(save_document_beneath(*folder, "statuses.yaml", text));
}

void restore_own_labels(App& app) {
    if (!app.project_path) return;
    if (auto own = restore(labels_list, data_folder(*app.project_path), app.global_labels))
        app.labels = std::move(*own);
}

void restore_own_assignees(App& app) {
    if (!app.project_path) return;
    if (auto own = restore(assignees_list, data_folder(*app.project_path), app.global_assignees))
        app.assignees = std::move(*own);
}

}  // namespace varnolith
