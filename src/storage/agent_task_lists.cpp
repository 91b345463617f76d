/*
 * Finds the agent's task folders on disk and reads the tasks in them. A scan resolves the task
 * folder, maps session identifiers to project names and lists the sub-folders with at least one
 * readable task file. Loading takes one such folder, parses its readable files according to their
 * extension and gathers what collect_agent_tasks finds. Both ways ask readable_task_file what
 * counts as a task file, so they agree on it. Folders may vanish between calls, so paths are
 * resolved and checked anew each time.
 */
#include "storage/agent_task_lists.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/text_helpers.hpp"
#include "models/yaml/read_document.hpp"
#include "storage/agent_task_json.hpp"
#include "storage/document_files.hpp"
#include "storage/home.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;

// Shown for a list whose folder name matches no known session.
constexpr const char* unnamed_list = "Claude Code Tasks";

enum class TaskFormat { Json, Yaml };

// The extension is what follows the last '.', unless that dot starts the name.
std::optional<TaskFormat> task_format(const std::string& name) {
    // "plan.old.JSON" is JSON by its last piece, while ".json" has its dot at 0 and counts as
    // having no extension.
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return std::nullopt;
    const std::string extension = to_lower_unicode(std::string_view(name).substr(dot + 1));
    if (extension == "json") return TaskFormat::Json;
    if (extension == "yaml" || extension == "yml") return TaskFormat::Yaml;
    return std::nullopt;
}

bool hidden(const fs::path& path) {
    const std::string name = path.filename().string();
    // A path that ends in a separator has an empty file name and is treated as hidden too.
    return name.empty() || name.front() == '.';
}

// The real place of `path` lies in `root` (itself real) or below it.
bool inside(const fs::path& root, const fs::path& path) {
    std::error_code ec;
    // canonical resolves links and needs an existing target; a failure, such as a dangling link,
    // counts as outside.
    const fs::path real = fs::canonical(path, ec);
    if (ec) return false;
    auto r = root.begin();
    auto p = real.begin();
    // Comparing component by component keeps "/a/tasks2" out of "/a/tasks", which a plain text
    // prefix test would let in. `path` may go on after `root` ends.
    for (; r != root.end(); ++r, ++p)
        if (p == real.end() || *r != *p) return false;
    return true;
}

// The task folder as it really is; none when it cannot be resolved.
std::optional<fs::path> real_tasks_root() {
    auto dir = agent_tasks_dir();
    if (!dir) return std::nullopt;
    std::error_code ec;
    fs::path real = fs::canonical(*dir, ec);
    if (ec) return std::nullopt;
    return real;
}

std::string system_text(std::error_code ec) { return StorageError::io(ec).text; }

// A file of the list that may be read: a task file whose real place is inside the task folder.
std::optional<TaskFormat> readable_task_file(const fs::directory_entry& entry,
                                             const fs::path& root) {
    if (hidden(entry.path())) return std::nullopt;
    const auto format = task_format(entry.path().filename().string());
    if (!format) return std::nullopt;
    std::error_code ec;
    // This test follows links, so a link to a regular file passes and a folder named "x.json" does
    // not.
    if (!entry.is_regular_file(ec) || ec) return std::nullopt;
    // Only a symbolic link can lead elsewhere from here, since both callers have already checked
    // the folder that holds the entry.
    if (entry.is_symlink(ec) && !inside(root, entry.path())) return std::nullopt;
    return format;
}

bool holds_task_file(const fs::path& folder, const fs::path& root) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return false;
    for (const fs::directory_entry& entry : it)
        if (readable_task_file(entry, root)) return true;
    return false;
}

// Session identifier to project name, from ~/.claude/projects; the first folder seen keeps an id.
std::map<std::string, std::string> session_projects(const fs::path& home) {
    std::map<std::string, std::string> sessions;
    std::error_code ec;
    fs::directory_iterator projects(home / ".claude" / "projects", ec);
    // Without a projects folder the map is empty, and the lists then carry the general name.
    if (ec) return sessions;
    for (const fs::directory_entry& folder : projects) {
        if (!folder.is_directory(ec) || ec) continue;
        const std::string project = session_folder_project_name(folder.path().filename().string());
        fs::directory_iterator files(folder.path(), ec);
        if (ec) continue;
        for (const fs::directory_entry& file : files) {
            const std::string name = file.path().filename().string();
            constexpr std::string_view suffix = ".jsonl";
            if (!name.ends_with(suffix)) continue;
            if (!file.is_regular_file(ec) || ec) continue;
            // "abc.jsonl" gives the session "abc"; a file named just ".jsonl" gives an empty one
            // and is skipped.
            std::string session = name.substr(0, name.size() - suffix.size());
            // emplace leaves an existing entry alone. Directory order is unspecified, so which
            // folder comes first for a repeated identifier is not fixed.
            if (!session.empty()) sessions.emplace(std::move(session), project);
        }
    }
    return sessions;
}

Result<nlohmann::json, std::string> parse_task_file(const fs::path& file, TaskFormat format,
                                                    const std::string& text) {
    const std::string shown = display_path(file);
    if (format == TaskFormat::Json) {
        // The parser throws on bad input. Turning that into a text here lets the caller go on with
        // the other files.
        try {
            return nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& e) {
            return Unexpected{"Invalid JSON in " + shown + ": " + e.what()};
        }
    }
    auto value = read_yaml_document(text, yaml::read_yaml_value);
    if (!value) return Unexpected{"Invalid YAML in " + shown + ": " + value.error().display()};
    auto converted = yaml_to_json(*value);
    if (!converted)
        return Unexpected{"Invalid YAML structure in " + shown + ": " + converted.error()};
    return converted;
}

}  // namespace

bool same_agent_task_list(const fs::path& a, const fs::path& b) {
    const auto significant = [](const fs::path& p) {
        std::vector<fs::path> parts;
        // A trailing separator shows up as an empty last component, so "a/./b/" and "a/b" both
        // reduce to a, b. The disk is not consulted: ".." and links are compared as written.
        for (const fs::path& part : p)
            if (!part.empty() && part != ".") parts.push_back(part);
        return parts;
    };
    return significant(a) == significant(b);
}

std::string session_folder_project_name(const std::string& folder_name) {
    std::string last;
    std::size_t start = 0;
    while (start <= folder_name.size()) {
        // When no dash is left, find gives npos, which is cut to the length; `start` then passes
        // the end and the loop stops. "my-app-" yields "my", "app" and an empty piece that is
        // ignored, so the result is "app".
        const auto dash = std::min(folder_name.find('-', start), folder_name.size());
        if (dash > start) last = folder_name.substr(start, dash - start);
        start = dash + 1;
    }
    return last.empty() ? folder_name : last;
}

Result<fs::path, StorageError> agent_tasks_dir() {
    const auto home = home_folder();
    if (!home)
        return Unexpected{StorageError::invalid_structure("Could not determine home directory")};
    return *home / ".claude" / "tasks";
}

Result<std::vector<AgentTaskProject>, std::string> scan_agent_task_projects() {
    auto dir = agent_tasks_dir();
    if (!dir) return Unexpected{dir.error().display()};
    std::error_code ec;
    (void)fs::status(*dir, ec);
    // A folder that is missing or cannot be queried gives an empty result. One that exists but
    // cannot be opened is reported further down.
    if (ec || !fs::exists(*dir, ec)) return std::vector<AgentTaskProject>{};
    const auto root = real_tasks_root();
    if (!root) return std::vector<AgentTaskProject>{};

    // The home folder can be dereferenced because agent_tasks_dir has just succeeded, which
    // requires one.
    const auto sessions = session_projects(*home_folder());
    fs::directory_iterator it(*dir, ec);
    if (ec) return Unexpected{"Failed to read agent tasks directory: " + system_text(ec)};
    std::vector<AgentTaskProject> lists;
    for (const fs::directory_entry& entry : it) {
        if (hidden(entry.path())) continue;
        if (!entry.is_directory(ec) || ec) continue;
        if (entry.is_symlink(ec) && !inside(*root, entry.path())) continue;
        if (!holds_task_file(entry.path(), *root)) continue;
        const auto named = sessions.find(entry.path().filename().string());
        // The path is kept as listed, not as resolved, so a linked list folder goes on under its
        // own name.
        lists.push_back({named != sessions.end() ? named->second : unnamed_list, entry.path()});
    }
    // Several lists can share a name, above all the general one; the stable sort keeps those in
    // directory order.
    std::stable_sort(lists.begin(), lists.end(), [](const auto& a, const auto& b) {
        return to_lower_unicode(a.name) < to_lower_unicode(b.name);
    });
    return lists;
}

Result<std::vector<AgentTask>, std::string> load_agent_tasks_job(const fs::path& folder) {
    std::error_code ec;
    const auto status = fs::status(folder, ec);
    if (ec || !fs::exists(status)) return std::vector<AgentTask>{};
    if (!fs::is_directory(status))
        return Unexpected{"Agent task project is not a directory: " + display_path(folder)};
    const auto root = real_tasks_root();
    // The folder comes from the caller, so its place is checked again here and not taken over from
    // an earlier scan.
    if (!root || !inside(*root, folder))
        return Unexpected{"Agent task project is outside the task folder: " + display_path(folder)};

    fs::directory_iterator it(folder, ec);
    if (ec) return Unexpected{"Failed to read project directory: " + system_text(ec)};
    std::vector<AgentTask> tasks;
    std::vector<std::string> errors;
    for (const fs::directory_entry& entry : it) {
        const auto format = readable_task_file(entry, *root);
        if (!format) continue;
        auto text = read_document_text(entry.path());
        if (!text) {
            errors.push_back("Failed to read task file " + display_path(entry.path()) + ": " +
                             text.error().text);
            continue;
        }
        auto document = parse_task_file(entry.path(), *format, *text);
        if (!document) {
            errors.push_back(std::move(document).error());
            continue;
        }
        for (AgentTask& task : collect_agent_tasks(*document)) tasks.push_back(std::move(task));
    }
    // With one broken file and one that gives tasks, the tasks are returned and the error is
    // dropped. With one broken file and one valid but empty file, the error is returned. Several
    // errors are joined by "; ".
    if (tasks.empty() && !errors.empty()) {
        std::string joined;
        for (const std::string& e : errors) joined += (joined.empty() ? "" : "; ") + e;
        return Unexpected{std::move(joined)};
    }
    return tasks;
}

}  // namespace varnolith
