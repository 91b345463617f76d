/*
 * Sets up a new project on disk: the data folder, the default channel's folders and five starting
 * documents. `create_project` claims the data folder first and fills it afterwards, so two calls
 * cannot both write into one. The default documents are built in memory by small functions that
 * share one channel id. `ensure_gitignore_entry` is a separate step that `create_project` does not
 * run.
 */
#include "storage/project_creation.hpp"

#include <chrono>
#include <cstdio>
#include <random>

#include "models/builtin_defaults.hpp"
#include "models/metadata.hpp"
#include "models/text_helpers.hpp"
#include "models/writers/list_writers.hpp"
#include "models/writers/project_writer.hpp"
#include "storage/atomic_write.hpp"
#include "storage/document_files.hpp"
#include "storage/layout.hpp"

namespace varnolith {
namespace {

// Serves as the channel's id, its alias, the name of its folders and the project's default channel
// setting. These must agree, or the new project would point at a channel or folder that does not
// exist.
constexpr std::string_view default_channel_id = "default";
// Compared as a whole line, so an entry written without the trailing slash does not count as
// present.
constexpr std::string_view gitignore_line = ".varnolith/";

Timestamp now_utc() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    // Rounding down, not toward zero, keeps the remainder between 0 and 999999999. A clock at
    // -0.25 s gives -1 s and 750000000 ns.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since_epoch);
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch - seconds);
    return Timestamp{seconds.count(), static_cast<std::uint32_t>(nanos.count())};
}

// A random version-4 UUID in its lower-case hyphenated form.
std::string new_uuid_v4() {
    std::random_device entropy;
    unsigned char bytes[16];
    // Each draw yields a wider number, of which only the low eight bits are kept.
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(entropy());
    // The high half of this byte holds the version: 0xAB becomes 0x4B.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // The two top bits must be 1 and 0 to mark the UUID variant: 0xFF becomes 0xBF, so the digit
    // here is 8, 9, a or b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    for (int i = 0; i < 16; ++i) {
        // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits, 36 characters in
        // all.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        // Two digits and the terminating zero; an unsigned byte never needs more.
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
        text += hex;
    }
    return text;
}

ProjectFile new_project_file(std::string_view name, std::string_view prefix, ViewMode view) {
    // Read once, so both time values of the new project are identical.
    const Timestamp now = now_utc();
    ProjectFile file;
    file.varnolith = default_metadata_header();
    file.project = Project{new_uuid_v4(), std::string(name), std::string(prefix), now, now};
    file.settings.default_view_mode = view;
    file.settings.default_channel_id = std::string(default_channel_id);
    return file;
}

ChannelsFile default_channels() {
    return {.varnolith = default_metadata_header(),
            .channels = {Channel{.id = std::string(default_channel_id),
                                 .name = "Default",
                                 .alias = std::string(default_channel_id),
                                 .colour = "#61AFEF",
                                 .description = "Default channel for all items",
                                 .order = 0}}};
}

AssigneesFile default_assignees() {
    // Builds the AI entries only. The "Me" entry is made without it and keeps the type that
    // `new_assignee` sets.
    auto agent = [](const char* id, const char* name, const char* alias, const char* initials) {
        Assignee a = assignee_with_initials(new_assignee(id, name, alias), initials);
        a.type = AssigneeType::AiAgent;
        return a;
    };
    return {.varnolith = default_metadata_header(),
            .assignees = {assignee_with_initials(new_assignee("user-id", "Me", "me"), "ME"),
                          agent("claude-code-id", "Claude Code", "claude-code", "CC"),
                          agent("codex-id", "OpenAI Codex", "codex", "CX")}};
}

// Every document goes into a data folder made a moment ago, so none may replace a file.
Result<void, StorageError> write_new_document(const std::filesystem::path& file,
                                              const yaml::YamlText& text) {
    return save_document_text(file, text, WriteMode::CreateNew);
}

StorageError already_exists(const std::filesystem::path& data) {
    return StorageError::invalid_structure("Project already exists at " + display_path(data));
}

// Goes through the text line by line and compares each trimmed line, so indentation or a Windows
// line ending does not hide the entry.
bool has_gitignore_line(std::string_view text) {
    while (!text.empty()) {
        // The last line may lack a newline, in which case the search result is cut to the text's
        // length. For "a\nb" the first round removes two characters, and the second removes the
        // remaining one and ends the loop.
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (trim_unicode(text.substr(0, end)) == gitignore_line) return true;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return false;
}

}  // namespace

std::string suggest_id_prefix(std::string_view name) {
    std::string prefix = to_upper_unicode(letters_prefix(name, 3));
    // The length is counted in bytes. A name that yields nothing, or a single ASCII letter, gets
    // the fixed prefix.
    return prefix.size() < 2 ? "PQ" : prefix;
}

LabelsFile default_labels() {
    struct Row {
        const char *id, *name, *colour, *description;
    };
    // The row order becomes the order of the labels in the file.
    static constexpr Row rows[] = {
        {"feature", "Feature", "#22C55E", "New functionality"},
        {"bug", "Bug", "#EF4444", "Something isn't working"},
        {"enhancement", "Enhancement", "#10B981", "Improvements to existing features"},
        {"documentation", "Documentation", "#98C379", "Documentation updates"},
        {"frontend", "Frontend", "#61AFEF", "UI and client-side work"},
        {"backend", "Backend", "#E06C75", "Server and API work"},
        {"api", "API", "#F59E0B", "API endpoints and integrations"},
        {"database", "Database", "#8B5CF6", "Database schema and queries"},
        {"security", "Security", "#DC2626", "Security vulnerabilities and improvements"},
        {"performance", "Performance", "#0EA5E9", "Performance optimisations"},
        {"ux", "UX", "#EC4899", "User experience"},
        {"ui", "UI", "#A855F7", "User interface and styling"},
        {"technical-debt", "Technical Debt", "#6B7280", "Code quality improvements"},
        {"refactor", "Refactor", "#78716C", "Code restructuring without behaviour changes"},
    };
    LabelsFile file{.varnolith = default_metadata_header(), .labels = {}};
    for (const Row& row : rows)
        file.labels.push_back(
            label_with_description(new_label(row.id, row.name, row.colour), row.description));
    return file;
}

// Returns the same document that was written to project.yaml, so the caller need not load it
// again. A failure after the data folder is made leaves what exists so far in place, and a further
// call then reports the project as existing.
Result<ProjectFile, StorageError> create_project(const std::filesystem::path& project,
                                                 std::string_view name, std::string_view prefix,
                                                 ViewMode default_view) {
    const std::filesystem::path data = data_folder(project);
    std::error_code ec;
    // Asked before any folder is made, so a refusal here leaves the disk unchanged. The link
    // itself is examined, so even a link to nothing counts as an existing project.
    if (std::filesystem::exists(std::filesystem::symlink_status(data, ec)))
        return Unexpected{already_exists(data)};
    // An existing project folder is no error, so a project can be set up in a folder that already
    // holds files.
    std::filesystem::create_directories(project, ec);
    if (ec) return Unexpected{StorageError::io(ec)};
    // Made by this call alone: a data folder that appeared meanwhile is refused, not shared.
    if (!std::filesystem::create_directory(data, ec)) {
        // False with no error code means the folder was already there; with a code, the creation
        // itself failed.
        if (ec) return Unexpected{StorageError::io(ec)};
        return Unexpected{already_exists(data)};
    }
    if (auto ok = create_channel_folders(data, default_channel_id); !ok)
        return Unexpected{std::move(ok).error()};

    ProjectFile file = new_project_file(name, prefix, default_view);
    // The texts are all produced before the first one is written, so the loop below does nothing
    // but write, stopping at the first failure.
    const std::pair<const char*, yaml::YamlText> documents[] = {
        {"project.yaml", project_file_to_yaml(file)},
        {"channels.yaml", channels_file_to_yaml(default_channels())},
        {"assignees.yaml", assignees_file_to_yaml(default_assignees())},
        {"labels.yaml", labels_file_to_yaml(default_labels())},
        {"sprints.yaml",
         sprints_file_to_yaml({.varnolith = default_metadata_header(), .sprints = {}})},
    };
    for (const auto& [file_name, text] : documents) {
        if (auto ok = write_new_document(data / file_name, text); !ok)
            return Unexpected{std::move(ok).error()};
    }
    return file;
}

Result<void, StorageError> ensure_gitignore_entry(const std::filesystem::path& project) {
    const std::filesystem::path file = project / ".gitignore";
    std::string content;
    std::error_code ec;
    // A missing file leaves `content` empty, and the write at the end then creates it.
    if (std::filesystem::exists(std::filesystem::status(file, ec))) {
        auto text = read_document_text(file);
        // Going on after a failed read would replace the user's existing entries with this single
        // line.
        if (!text) return Unexpected{std::move(text).error()};
        content = std::move(*text);
    }
    // The file is not rewritten when the entry is present, so repeated calls change nothing.
    if (has_gitignore_line(content)) return {};
    // Without this newline the entry would join an unfinished last line: "build" must become
    // "build", then ".varnolith/" on its own line.
    if (!content.empty() && !content.ends_with('\n')) content += '\n';
    content += gitignore_line;
    content += '\n';
    return write_file_atomically(file, content);
}

}  // namespace varnolith
