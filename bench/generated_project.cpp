/*
 * Writes a project of 10,000 items to a fresh temporary folder through the application's own
 * project, channel and YAML writers. The constructor creates the project, then the channels, then
 * parses six fixture records once and stamps copies of them with a new header, id and channel.
 * Each item file goes through one method that also keeps its path and adds to the byte total. A
 * failure to create the project or a channel, or to parse a fixture, ends the process; the
 * destructor removes the folder.
 */
#include "generated_project.hpp"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "models/metadata.hpp"
#include "models/writers/item_writers.hpp"
#include "models/yaml/read_document.hpp"
#include "storage/channels.hpp"
#include "storage/project_creation.hpp"

namespace varnolith::bench {
namespace {

namespace fs = std::filesystem;

constexpr const char* channel_aliases[] = {"default", "backend", "mobile"};

std::string fixture_text(const char* name) {
    std::ifstream in(fs::path(VARNOLITH_FIXTURES) / "work_items" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class Document, class Reader>
Document fixture(const char* name, Reader reader) {
    auto document = read_yaml_document(fixture_text(name), reader);
    if (!document) {
        std::fprintf(stderr, "fixture %s: %s\n", name, document.error().display().c_str());
        std::exit(1);
    }
    return std::move(*document);
}

void write_text(const fs::path& file, const yaml::YamlText& text) {
    std::ofstream(file, std::ios::binary) << *text;
}

}  // namespace

GeneratedProject::GeneratedProject() {
    std::string pattern = (fs::temp_directory_path() / "vn-load-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string.
    root_ = ::mkdtemp(pattern.data());
    if (!create_project(root_, "Bench", "PQ", ViewMode::List)) std::exit(1);
    for (const char* alias : channel_aliases) {
        // Item files are opened without creating folders, so each alias needs its folders before
        // the loop below; those of "default" are left to create_project.
        if (std::string(alias) == "default") continue;
        Channel channel{alias, alias, alias, "#61AFEF", std::nullopt, 0};
        if (!create_channel_blocking(root_, channel)) std::exit(1);
    }
    const IssueFile issues[] = {fixture<IssueFile>("issue_full.yaml", deserialize_issue_file),
                                fixture<IssueFile>("issue_minimal.yaml", deserialize_issue_file)};
    const BugFile bugs[] = {fixture<BugFile>("bug_full.yaml", deserialize_bug_file),
                            fixture<BugFile>("bug_minimal.yaml", deserialize_bug_file)};
    const EpicFile epics[] = {fixture<EpicFile>("epic_full.yaml", deserialize_epic_file),
                              fixture<EpicFile>("epic_minimal.yaml", deserialize_epic_file)};
    for (int i = 0; i < generated_item_count; ++i) {
        // Channel, kind and record size follow the same index in separate cycles: i = 7 gives
        // BUG-8 in "backend" from the minimal bug.
        const std::string alias = channel_aliases[i % 3];
        const fs::path folder = root_ / ".varnolith" / alias;
        const std::string number = std::to_string(i + 1);
        // Six issues, three bugs and one epic in every ten items.
        if (i % 10 < 6) {
            IssueFile file = issues[i % 2];
            file.varnolith = default_metadata_header();
            file.issue.id = "PQ-" + number;
            file.issue.relationships.channel_id = alias;
            write_item(folder / "issues" / (file.issue.id + ".yaml"), issue_file_to_yaml(file));
        } else if (i % 10 < 9) {
            BugFile file = bugs[i % 2];
            file.varnolith = default_metadata_header();
            file.bug.id = "BUG-" + number;
            file.bug.relationships.channel_id = alias;
            write_item(folder / "bugs" / (file.bug.id + ".yaml"), bug_file_to_yaml(file));
        } else {
            // An epic's i ends in 9 and is odd, so i % 2 would pick the minimal record every time.
            // The count of tens alternates instead: i = 9 takes the full record, i = 19 the
            // minimal one.
            EpicFile file = epics[(i / 10) % 2];
            file.varnolith = default_metadata_header();
            file.epic.id = "EPIC-" + number;
            file.epic.relationships.channel_id = alias;
            write_item(folder / "epics" / (file.epic.id + ".yaml"), epic_file_to_yaml(file));
        }
    }
}

GeneratedProject::~GeneratedProject() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void GeneratedProject::write_item(const fs::path& file, const yaml::YamlText& text) {
    write_text(file, text);
    files_.push_back(file);
    bytes_ += text->size();
}

}  // namespace varnolith::bench
