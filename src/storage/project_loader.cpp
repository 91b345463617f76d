#include "storage/project_loader.hpp"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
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

template <class Value, class Document>
Result<Value, StorageError> part_of(Result<Document, StorageError> document,
                                    Value Document::*member) {
    if (!document) return Unexpected{std::move(document).error()};
    return std::move((*document).*member);
}

template <class Value>
using ReadFile = Result<Value, StorageError> (*)(const fs::path& file);

Result<Flow, StorageError> read_flow(const fs::path& file) {
    return part_of(load_document(file, deserialize_flow_file), &FlowFile::flow);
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

// Files to read, one job each, whatever their kind.
class ReadJobs {
public:
    virtual ~ReadJobs() = default;
    virtual std::size_t size() const = 0;
    // Makes room for every result; called once, before the first read.
    virtual void prepare() = 0;
    virtual void read(std::size_t index) = 0;
};

struct FolderFiles {
    std::string folder;
    std::size_t count;
};

// The files of one kind in discovery order, folder by folder, and what reading each gave.
template <class Value>
class FileBatch final : public ReadJobs {
public:
    explicit FileBatch(ReadFile<Value> reader) : reader_(reader) {}

    void add_folder(std::string folder, std::vector<fs::path> files) {
        folders_.push_back({std::move(folder), files.size()});
        files_.insert(files_.end(), std::make_move_iterator(files.begin()),
                      std::make_move_iterator(files.end()));
    }

    std::size_t size() const override { return files_.size(); }
    void prepare() override { results_.resize(files_.size()); }
    void read(std::size_t index) override { results_[index].emplace(reader_(files_[index])); }

    const std::vector<FolderFiles>& folders() const { return folders_; }
    const fs::path& file(std::size_t index) const { return files_[index]; }
    Result<Value, StorageError>& result(std::size_t index) { return *results_[index]; }

private:
    ReadFile<Value> reader_;
    std::vector<FolderFiles> folders_;
    std::vector<fs::path> files_;
    std::vector<std::optional<Result<Value, StorageError>>> results_;
};

// Every file of every batch, each on whichever thread the executor gives it.
void read_all(const ParallelFor& parallel_for, std::initializer_list<ReadJobs*> batches) {
    std::size_t total = 0;
    for (ReadJobs* batch : batches) {
        batch->prepare();
        total += batch->size();
    }
    parallel_for(total, [&](std::size_t index) {
        for (ReadJobs* batch : batches) {
            if (index < batch->size()) return batch->read(index);
            index -= batch->size();
        }
    });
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
    std::vector<Flow> flows;
    std::size_t index = 0;
    for (const FolderFiles& folder : batch.folders()) {
        const std::size_t first = flows.size();
        for (const std::size_t end = index + folder.count; index < end; ++index) {
            auto& loaded = batch.result(index);
            if (!loaded) {
                std::fprintf(stderr, "Warning: Failed to load flow from %s: %s\n",
                             display_path(batch.file(index)).c_str(),
                             loaded.error().display().c_str());
                continue;
            }
            flows.push_back(std::move(*loaded));
        }
        if (const auto id = folder_channel_id(channels, folder.folder)) {
            for (std::size_t i = first; i < flows.size(); ++i)
                if (flows[i].channel_id.empty()) flows[i].channel_id = *id;
        }
    }
    if (!all_listed) return {};
    std::stable_sort(flows.begin(), flows.end(), [](const Flow& a, const Flow& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.name < b.name;
    });
    return flows;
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

// A file that did not read is repaired where an older format is the cause and read once more;
// the error kept is always that of the first attempt. Repairs write files, so they run here on
// the caller's thread, one at a time, in discovery order.
template <class Item>
void collect_items(const ItemKind<Item>& kind, FileBatch<Item> batch,
                   const std::vector<Channel>& channels, std::vector<Item>& items,
                   std::vector<InvalidItemFile>& invalid) {
    items.reserve(items.size() + batch.size());
    std::size_t index = 0;
    for (const FolderFiles& folder : batch.folders()) {
        const std::size_t first = items.size();
        for (const std::size_t end = index + folder.count; index < end; ++index) {
            auto& loaded = batch.result(index);
            if (loaded) {
                items.push_back(std::move(*loaded));
                continue;
            }
            const fs::path& file = batch.file(index);
            auto migration = migrate_item_file(file);
            if (migration && migration->migrated) {
                if (auto again = kind.read(file)) {
                    items.push_back(std::move(*again));
                    continue;
                }
            }
            invalid.push_back(make_invalid_item_file(file, kind.word, loaded.error()));
        }
        if (const auto id = folder_channel_id(channels, folder.folder)) {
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

Result<ProjectData, std::string> load_project_data(const fs::path& project,
                                                   const ParallelFor& parallel_for) {
    const fs::path data = data_folder(project);
    auto config = load_project_config(data);
    if (!config) return Unexpected{config.error().display()};

    ProjectData loaded;
    loaded.path = project;
    loaded.project = std::move(*config);
    loaded.channels = load_channels(project).value_or(std::vector<Channel>{});

    FileBatch<Flow> flows(read_flow);
    FileBatch<Epic> epics(epic_kind.read);
    FileBatch<Issue> issues(issue_kind.read);
    FileBatch<Bug> bugs(bug_kind.read);
    const bool all_flows_listed = find_flows(data, flows);
    find_items(data, epic_kind, epics);
    find_items(data, issue_kind, issues);
    find_items(data, bug_kind, bugs);
    read_all(parallel_for, {&flows, &epics, &issues, &bugs});

    loaded.flows = collect_flows(std::move(flows), all_flows_listed, loaded.channels);
    std::vector<InvalidItemFile> invalid_issues, invalid_bugs;
    collect_items(epic_kind, std::move(epics), loaded.channels, loaded.epics,
                  loaded.invalid_files);
    collect_items(issue_kind, std::move(issues), loaded.channels, loaded.issues, invalid_issues);
    collect_items(bug_kind, std::move(bugs), loaded.channels, loaded.bugs, invalid_bugs);
    for (auto* more : {&invalid_issues, &invalid_bugs})
        loaded.invalid_files.insert(loaded.invalid_files.end(), more->begin(), more->end());

    loaded.assignees = or_empty(load_assignees(data));
    loaded.labels = or_empty(load_labels(data));
    loaded.sprints = or_empty(load_sprints(data));
    return loaded;
}

}  // namespace varnolith
