#include "storage/project_loader.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "storage/channels.hpp"
#include "storage/document_files.hpp"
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

bool is_yaml_file_name(const fs::path& entry) { return entry.extension() == ".yaml"; }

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

std::vector<Flow> load_flows(const fs::path& data, const std::vector<std::string>& folders,
                             const std::vector<Channel>& channels) {
    std::vector<Flow> flows;
    for (const std::string& folder : folders) {
        const fs::path flows_folder = data / folder / "flows";
        if (!exists_quietly(flows_folder)) continue;
        // A folder that cannot be listed would make the flow list partial; none is shown instead.
        auto files = yaml_entries(flows_folder);
        if (!files) return {};
        const std::size_t first = flows.size();
        for (const fs::path& file : *files) {
            auto loaded = load_document(file, deserialize_flow_file);
            if (!loaded) {
                std::fprintf(stderr, "Warning: Failed to load flow from %s: %s\n",
                             display_path(file).c_str(), loaded.error().display().c_str());
                continue;
            }
            flows.push_back(std::move(loaded->flow));
        }
        if (const auto id = folder_channel_id(channels, folder)) {
            for (std::size_t i = first; i < flows.size(); ++i)
                if (flows[i].channel_id.empty()) flows[i].channel_id = *id;
        }
    }
    std::stable_sort(flows.begin(), flows.end(), [](const Flow& a, const Flow& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.name < b.name;
    });
    return flows;
}

template <class Document, class Item>
struct ItemKind {
    const char* folder;
    const char* word;
    Result<Document, StorageError> (*load)(const fs::path& file);
    Item Document::*item;
};

constexpr ItemKind<EpicFile, Epic> epic_kind{"epics", "epic", load_epic_file, &EpicFile::epic};
constexpr ItemKind<IssueFile, Issue> issue_kind{"issues", "issue", load_issue_file,
                                                &IssueFile::issue};
constexpr ItemKind<BugFile, Bug> bug_kind{"bugs", "bug", load_bug_file, &BugFile::bug};

// One item file: loaded as it is, or once more after an older format was repaired. The error
// kept is always that of the first attempt.
template <class Document, class Item>
void load_item(const ItemKind<Document, Item>& kind, const fs::path& file, std::vector<Item>& items,
               std::vector<InvalidItemFile>& invalid) {
    auto document = kind.load(file);
    if (document) {
        items.push_back(std::move((*document).*kind.item));
        return;
    }
    auto migration = migrate_item_file(file);
    if (migration && migration->migrated) {
        if (auto again = kind.load(file)) {
            items.push_back(std::move((*again).*kind.item));
            return;
        }
    }
    invalid.push_back(make_invalid_item_file(file, kind.word, document.error()));
}

template <class Document, class Item>
void load_items(const fs::path& data, const std::vector<Channel>& channels,
                const ItemKind<Document, Item>& kind, std::vector<Item>& items,
                std::vector<InvalidItemFile>& invalid) {
    auto folders = list_channel_folders(data);
    if (!folders) return;
    for (const std::string& folder : *folders) {
        const auto files = yaml_entries(data / folder / kind.folder);
        if (!files) continue;
        const std::size_t first = items.size();
        items.reserve(first + files->size());
        for (const fs::path& file : *files) load_item(kind, file, items, invalid);
        if (const auto id = folder_channel_id(channels, folder)) {
            for (std::size_t i = first; i < items.size(); ++i)
                if (!items[i].relationships.channel_id) items[i].relationships.channel_id = *id;
        }
    }
}

template <class T>
std::vector<T> or_empty(Result<std::vector<T>, StorageError> list) {
    return list ? std::move(*list) : std::vector<T>{};
}

}  // namespace

Result<ProjectData, std::string> load_project_data(const fs::path& project) {
    const fs::path data = data_folder(project);
    auto config = load_project_config(data);
    if (!config) return Unexpected{config.error().display()};

    ProjectData loaded;
    loaded.path = project;
    loaded.project = std::move(*config);
    loaded.channels = load_channels(project).value_or(std::vector<Channel>{});
    if (auto folders = list_channel_folders(data))
        loaded.flows = load_flows(data, *folders, loaded.channels);

    std::vector<InvalidItemFile> invalid_issues, invalid_bugs;
    load_items(data, loaded.channels, epic_kind, loaded.epics, loaded.invalid_files);
    load_items(data, loaded.channels, issue_kind, loaded.issues, invalid_issues);
    load_items(data, loaded.channels, bug_kind, loaded.bugs, invalid_bugs);
    for (auto* more : {&invalid_issues, &invalid_bugs})
        loaded.invalid_files.insert(loaded.invalid_files.end(), more->begin(), more->end());

    loaded.assignees = or_empty(load_assignees(data));
    loaded.labels = or_empty(load_labels(data));
    loaded.sprints = or_empty(load_sprints(data));
    return loaded;
}

}  // namespace varnolith
