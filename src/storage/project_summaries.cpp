/*
 * Counts a project's items by listing folders and scanning lines, without parsing the item
 * documents. load_project_summary gathers the channels and the set of completed status ids, has
 * each channel's folders counted against that set, and adds the channel figures up into the
 * project's. Unreadable parts fall back to defaults or drop out of some counts. The path helpers
 * also serve project setup, which names a new project after its folder.
 */
#include "storage/project_summaries.hpp"

#include <algorithm>
#include <set>

#include "models/project/statuses.hpp"
#include "models/text_helpers.hpp"
#include "storage/channels.hpp"
#include "storage/document_files.hpp"
#include "storage/layout.hpp"
#include "storage/paths.hpp"

namespace varnolith {
namespace {

using CompletedSet = std::set<std::string, std::less<>>;

// Calls f(line) for each line, a carriage return before the line feed removed, until f says stop.
template <class F>
void for_each_line(std::string_view text, F&& f) {
    while (!text.empty()) {
        // A last line without a line feed makes find return npos, which the min turns into the
        // text's length; the second min keeps the step past the line feed in range. "a\r\nb" gives
        // "a", then "b", and a line feed at the very end adds no empty line.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!f(line)) return;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

// Quotes are stripped as runs of either kind at both ends, without matching them in pairs. A value
// made of nothing but quotes or blanks comes back empty, which callers must expect.
std::string_view unquote(std::string_view value) {
    value = trim_unicode(value);
    const auto first = value.find_first_not_of("'\"");
    if (first == std::string_view::npos) return {};
    const auto last = value.find_last_not_of("'\"");
    return value.substr(first, last - first + 1);
}

// Tracks whether the scan is below a "project:" line, so that a "name:" seen before it is passed
// over. The lines "project:", "  id: a", "  name: 'Demo'" give Demo. An empty name does not stop
// the search, and without a usable one the caller falls back to the folder's name.
std::optional<std::string> name_from_project_document(std::string_view text) {
    std::optional<std::string> name;
    bool inside_project = false;
    for_each_line(text, [&](std::string_view line) {
        const std::string_view trimmed = trim_unicode(line);
        if (trimmed == "project:") {
            inside_project = true;
            return true;
        }
        // Blank lines leave the state alone, so a gap does not end the block.
        if (!inside_project || trimmed.empty()) return true;
        if (trimmed.starts_with("name:")) {
            const std::string_view candidate = unquote(trimmed.substr(5));
            if (!candidate.empty()) {
                name = std::string(candidate);
                return false;
            }
        }
        // An indented line or a list entry keeps the block open. Another key at the left margin,
        // such as "settings:", closes it, and names below that are ignored until the next
        // "project:" line.
        inside_project =
            trimmed.starts_with('-') || line.starts_with(' ') || line.starts_with('\t');
        return true;
    });
    return name;
}

std::string project_name(const std::filesystem::path& project, const std::filesystem::path& data) {
    auto text = read_document_text(data / "project.yaml");
    if (text) {
        if (auto name = name_from_project_document(*text)) return *name;
    }
    return project_name_from_path(project);
}

CompletedSet completed_statuses(const std::filesystem::path& data) {
    // The defaults stand when statuses.yaml is missing or does not load; a loaded list replaces
    // them entirely instead of adding to them.
    std::vector<Status> statuses = default_statuses();
    if (auto loaded = load_document(data / "statuses.yaml", deserialize_status_config))
        statuses = std::move(loaded->statuses);
    CompletedSet completed;
    for (const Status& status : statuses)
        if (status.is_completed) completed.insert(status.id);
    return completed;
}

// Both spellings are counted here, whereas load_project_data lists ".yaml" entries only.
bool has_item_extension(const std::filesystem::path& entry) {
    const std::string extension = entry.extension().native();
    return extension == ".yaml" || extension == ".yml";
}

// Calls f(path) for every item file of the folder; a missing or unlistable folder has none.
template <class F>
void for_each_item_file(const std::filesystem::path& folder, F&& f) {
    // With the error_code forms a failure ends the loop instead of throwing, and entries visited
    // before it stay counted.
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (has_item_extension(it->path())) f(it->path());
}

// `count` is the caller's issue or bug counter, while pending, review and completed are shared by
// both kinds. A file that cannot be read raises `count` alone: one completed, one in review and
// one unreadable give count 3, completed 1, review 1, pending 1.
void count_work_items(const std::filesystem::path& folder, const CompletedSet& completed,
                      std::size_t& count, ChannelSummary& summary) {
    for_each_item_file(folder, [&](const std::filesystem::path& file) {
        ++count;
        auto text = read_document_text(file);
        if (!text) return;
        const std::optional<std::string> status = peek_status_line(*text);
        // Completed is tested first, so if the project marks "review" as a completed status, such
        // items count as completed and not as review.
        if (status && completed.contains(*status)) {
            ++summary.completed;
            return;
        }
        // A file without a status line has no value to match and therefore counts as pending.
        if (status == "review") ++summary.review;
        ++summary.pending;
    });
}

ChannelSummary summarise_channel(const std::filesystem::path& data, const Channel& channel,
                                 const CompletedSet& completed) {
    ChannelSummary summary;
    summary.id = channel.id;
    summary.name = channel.name;
    summary.colour = channel.colour;
    // The alias comes from channels.yaml; one that is not a plain name is never turned into a path.
    if (!is_plain_component(channel.alias)) return summary;
    const std::filesystem::path folder = data / channel.alias;
    for_each_item_file(folder / "epics", [&](const std::filesystem::path&) { ++summary.epics; });
    count_work_items(folder / "issues", completed, summary.issues, summary);
    count_work_items(folder / "bugs", completed, summary.bugs, summary);
    // Epics enter the total but not pending or completed: 2 epics, 3 issues and 1 bug give 6, of
    // which at most 4 have a status counted.
    summary.total_items = summary.epics + summary.issues + summary.bugs;
    return summary;
}

}  // namespace

Result<ProjectSummary, std::string> load_project_summary(const std::filesystem::path& project) {
    const std::filesystem::path data = data_folder(project);
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::status(data, ec)))
        return Unexpected{std::string("No .varnolith directory found")};

    ProjectSummary summary;
    summary.name = project_name(project, data);
    summary.path = project;
    // A channel list that cannot be read is taken as empty, which leaves a summary with a name and
    // zero counts.
    const std::vector<Channel> channels = load_channels(project).value_or(std::vector<Channel>{});
    const CompletedSet completed = completed_statuses(data);
    for (const Channel& channel : channels) {
        ChannelSummary c = summarise_channel(data, channel, completed);
        summary.total_items += c.total_items;
        summary.pending += c.pending;
        summary.review += c.review;
        summary.completed += c.completed;
        summary.channels.push_back(std::move(c));
    }
    summary.channel_count = summary.channels.size();
    return summary;
}

std::optional<std::filesystem::path> last_normal_component(const std::filesystem::path& path) {
    std::filesystem::path p = path;
    // A trailing separator leaves an empty last component, so "/work/app/./" shrinks to
    // "/work/app/." and then to "/work/app", giving "app". The has_relative_path test ends the
    // loop at a root, whose parent is the root itself.
    while (p.has_relative_path() && (p.filename().empty() || p.filename() == "."))
        p = p.parent_path();
    std::filesystem::path name = p.filename();
    if (!p.has_relative_path() || name.empty() || name == "..") return std::nullopt;
    return name;
}

std::optional<std::string> file_name_text(const std::filesystem::path& path) {
    const auto name = last_normal_component(path);
    if (!name) return std::nullopt;
    return display_path(*name);
}

std::string project_name_from_path(const std::filesystem::path& path) {
    return file_name_text(path).value_or("Unknown Project");
}

// Indentation is ignored and the first match wins, so a line like `  status: "review"` gives
// review. A status line without a value gives an empty string, which differs from the empty
// optional for no such line.
std::optional<std::string> peek_status_line(std::string_view text) {
    std::optional<std::string> status;
    for_each_line(text, [&](std::string_view line) {
        const std::string_view trimmed = trim_unicode(line);
        if (!trimmed.starts_with("status:")) return true;
        status = std::string(unquote(trimmed.substr(7)));
        return false;
    });
    return status;
}

}  // namespace varnolith
