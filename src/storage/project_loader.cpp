#include "storage/project_loader.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "storage/channels.hpp"
#include "storage/document_files.hpp"
#include "storage/file_batch.hpp"
#include "storage/flow_files.hpp"
#include "storage/item_documents.hpp"
#include "storage/layout.hpp"
#include "storage/list_files.hpp"
#include "storage/project_config.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;

// The id of the first channel whose alias is the folder's name.
std::optional<std::string> folder_channel_id(const std::vector<Channel>& channels,
                                             const std::string& folder) {
    const auto it = std::find_if(channels.begin(), channels.end(),
                                 [&](const Channel& c) { return c.alias == folder; });
    if (it == channels.end()) return std::nullopt;
    return it->id;
}

bool exists_quietly(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::status(path, ec));
}

// Hidden names are what outside tools save through before renaming over the real file.
bool is_yaml_file_name(const fs::path& entry) {
    return entry.extension() == ".yaml" && !entry.filename().native().starts_with('.');
}

// The ".yaml" entries of a folder in listing order; none when it cannot be listed to the end.
std::optional<std::vector<fs::path>> yaml_entries(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec))
        if (is_yaml_file_name(it->path())) files.push_back(it->path());
    if (ec) return std::nullopt;
    return files;
}

template <class Value, class Document>
Result<Value, StorageError> part_of(Result<Document, StorageError> document,
                                    Value Document::*member) {
    if (!document) return Unexpected{std::move(document).error()};
    return std::move((*document).*member);
}

template <class Item>
struct ItemKind {
    const char* folder;
    const char* word;
    ReadFile<Item> read;  // the document's item; its header is dropped
};

constexpr ItemKind<Epic> epic_kind{"epics", "epic", [](const fs::path& file) {
                                       return part_of(load_epic_file(file), &EpicFile::epic);
                                   }};
constexpr ItemKind<Issue> issue_kind{"issues", "issue", [](const fs::path& file) {
                                         return part_of(load_issue_file(file), &IssueFile::issue);
                                     }};
constexpr ItemKind<Bug> bug_kind{"bugs", "bug", [](const fs::path& file) {
                                     return part_of(load_bug_file(file), &BugFile::bug);
                                 }};

// Calls `visit(index, channel id of the file's folder)` for every file, in discovery order.
template <class Value, class Visit>
void for_each_file(const FileBatch<Value>& batch, const std::vector<Channel>& channels,
                   Visit visit) {
    std::size_t index = 0;
    for (const FolderFiles& folder : batch.folders()) {
        const std::optional<std::string> id = folder_channel_id(channels, folder.folder);
        for (const std::size_t end = index + folder.count; index < end; ++index) visit(index, id);
    }
}

// False when a flows folder could not be listed: the flow list would be partial, so none is
// shown. The folders listed before it still have their bad files reported.
bool find_flows(const fs::path& data, FileBatch<Flow>& batch) {
    auto folders = list_channel_folders(data);
    if (!folders) return true;
    for (std::string& folder : *folders) {
        const fs::path flows_folder = data / folder / "flows";
        if (!exists_quietly(flows_folder)) continue;
        auto files = yaml_entries(flows_folder);
        if (!files) return false;
        batch.add_folder(std::move(folder), std::move(*files));
    }
    return true;
}

std::vector<Flow> collect_flows(FileBatch<Flow> batch, bool all_listed,
                                const std::vector<Channel>& channels) {
    std::vector<Flow>& flows = batch.values();
    std::vector<bool> kept(flows.size(), true);
    for_each_file(batch, channels, [&](std::size_t index, const std::optional<std::string>& id) {
        if (const auto& error = batch.error(index)) {
            std::fprintf(stderr, "Warning: Failed to load flow from %s: %s\n",
                         display_path(batch.file(index)).c_str(), error->display().c_str());
            kept[index] = false;
        } else if (id && flows[index].channel_id.empty()) {
            flows[index].channel_id = *id;
        }
    });
    if (!all_listed) return {};
    std::vector<Flow> sorted = kept_values(std::move(flows), kept);
    sort_flows_as_loaded(sorted);
    return sorted;
}

template <class Item>
void find_items(const fs::path& data, const ItemKind<Item>& kind, FileBatch<Item>& batch) {
    auto folders = list_channel_folders(data);
    if (!folders) return;
    for (std::string& folder : *folders) {
        auto files = yaml_entries(data / folder / kind.folder);
        if (files) batch.add_folder(std::move(folder), std::move(*files));
    }
}

// The item of a file that did not read, once an older format in it is repaired; none when
// nothing was repaired or it still does not read.
template <class Item>
std::optional<Item> read_repaired(const ItemKind<Item>& kind, const fs::path& file) {
    auto migration = migrate_item_file(file);
    if (!migration || !migration->migrated) return std::nullopt;
    auto again = kind.read(file);
    if (!again) return std::nullopt;
    return std::move(*again);
}

// A file that did not read is listed as invalid with the error of that first attempt, unless a
// repair makes it read. Repairs write files, so they run here on the caller's thread, one at a
// time, in discovery order.
template <class Item>
std::vector<Item> collect_items(const ItemKind<Item>& kind, FileBatch<Item> batch,
                                const std::vector<Channel>& channels,
                                std::vector<InvalidItemFile>& invalid) {
    std::vector<Item>& items = batch.values();
    std::vector<bool> kept(items.size(), true);
    for_each_file(batch, channels, [&](std::size_t index, const std::optional<std::string>& id) {
        if (const auto& error = batch.error(index)) {
            auto repaired = read_repaired(kind, batch.file(index));
            if (!repaired) {
                invalid.push_back(make_invalid_item_file(batch.file(index), kind.word, *error));
                kept[index] = false;
                return;
            }
            items[index] = std::move(*repaired);
        }
        if (id && !items[index].relationships.channel_id)
            items[index].relationships.channel_id = *id;
    });
    return kept_values(std::move(items), kept);
}

template <class T>
std::vector<T> or_empty(Result<std::vector<T>, StorageError> list) {
    return list ? std::move(*list) : std::vector<T>{};
}

}  // namespace

Result<ProjectData, std::string> load_project_data(const fs::path& project,
                                                   const ParallelFor& parallel_for) {
    const fs::path data = data_folder(project);
    auto config = load_project_config(data);
    if (!config) return Unexpected{config.error().display()};

    ProjectData loaded;
    loaded.path = project;
    loaded.project = std::move(*config);
    loaded.channels = load_channels(project).value_or(std::vector<Channel>{});

    FileBatch<Flow> flows(load_flow_file);
    FileBatch<Epic> epics(epic_kind.read);
    FileBatch<Issue> issues(issue_kind.read);
    FileBatch<Bug> bugs(bug_kind.read);
    const bool all_flows_listed = find_flows(data, flows);
    find_items(data, epic_kind, epics);
    find_items(data, issue_kind, issues);
    find_items(data, bug_kind, bugs);
    read_all(parallel_for, {&flows, &epics, &issues, &bugs});

    loaded.flows = collect_flows(std::move(flows), all_flows_listed, loaded.channels);
    loaded.epics =
        collect_items(epic_kind, std::move(epics), loaded.channels, loaded.invalid_files);
    loaded.issues =
        collect_items(issue_kind, std::move(issues), loaded.channels, loaded.invalid_files);
    loaded.bugs = collect_items(bug_kind, std::move(bugs), loaded.channels, loaded.invalid_files);

    loaded.assignees = or_empty(load_assignees(data));
    loaded.labels = or_empty(load_labels(data));
    loaded.sprints = or_empty(load_sprints(data));
    return loaded;
}

}  // namespace varnolith
