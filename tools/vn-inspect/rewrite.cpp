/*
 * Turns the text of a document into the text that a save would write for it. A row of the table
 * ties a kind's name to one instantiation of rewrite_kind, which parses the text, sets the header
 * as that kind requires and hands the record to its writer. Either stage can fail, and the outcome
 * then carries the error in place of the document.
 */
#include "rewrite.hpp"

#include "models/metadata.hpp"
#include "models/writers/app_data_writer.hpp"
#include "models/writers/item_writers.hpp"
#include "models/writers/list_writers.hpp"
#include "models/writers/project_writer.hpp"
#include "models/writers/status_writer.hpp"
#include "models/writers/terminal_writers.hpp"

namespace varnolith::inspect {
namespace {

// Saves put a fresh header in; project.yaml keeps the one it was read with.
enum class HeaderOnSave { Fresh, KeepOrDefault, None };

// The reader, the writer and the header rule are template arguments, so each instantiation has the
// same signature and fits the table's function pointer.
template <class T, auto DocumentReader, auto ToYaml, HeaderOnSave Header>
Outcome rewrite_kind(std::string_view text) {
    auto document = read_yaml_document(text, DocumentReader);
    if (!document) return {false, "error: " + document.error().display() + "\n"};
    // Replaces the header that was read. As the test is made at compile time, a type used with
    // None, such as AppDataFile, need not have a varnolith member at all.
    if constexpr (Header == HeaderOnSave::Fresh) document->varnolith = default_metadata_header();
    // A header found in the document is kept as it was read; only a document without one gets the
    // default.
    if constexpr (Header == HeaderOnSave::KeepOrDefault)
        if (!document->varnolith) document->varnolith = default_metadata_header();
    // The writer can fail as well, so its result is checked before it is used.
    auto written = ToYaml(*document);
    if (!written) return {false, "error: " + written.error().message + "\n"};
    // The bare document with no "ok" line before it, unlike read_kind, so the output can be
    // compared with a file directly.
    return {true, *written};
}

using H = HeaderOnSave;

}  // namespace

// Built once and kept for the life of the program, like document_kinds. The type, reader and
// writer in a row have to belong together, and the header rule is chosen per kind: project keeps
// its own, appdata has none and the others get a fresh one.
const std::vector<RewriteKind>& rewrite_kinds() {
    static const std::vector<RewriteKind> kinds = {
        {"issue", &rewrite_kind<IssueFile, deserialize_issue_file, issue_file_to_yaml, H::Fresh>},
        {"bug", &rewrite_kind<BugFile, deserialize_bug_file, bug_file_to_yaml, H::Fresh>},
        {"epic", &rewrite_kind<EpicFile, deserialize_epic_file, epic_file_to_yaml, H::Fresh>},
        {"flow", &rewrite_kind<FlowFile, deserialize_flow_file, flow_file_to_yaml, H::Fresh>},
        {"project", &rewrite_kind<ProjectFile, deserialize_project_file, project_file_to_yaml,
                                  H::KeepOrDefault>},
        {"statuses",
         &rewrite_kind<StatusConfig, deserialize_status_config, status_config_to_yaml, H::Fresh>},
        {"labels",
         &rewrite_kind<LabelsFile, deserialize_labels_file, labels_file_to_yaml, H::Fresh>},
        {"channels",
         &rewrite_kind<ChannelsFile, deserialize_channels_file, channels_file_to_yaml, H::Fresh>},
        {"sprints",
         &rewrite_kind<SprintsFile, deserialize_sprints_file, sprints_file_to_yaml, H::Fresh>},
        {"assignees", &rewrite_kind<AssigneesFile, deserialize_assignees_file,
                                    assignees_file_to_yaml, H::Fresh>},
        {"terminals", &rewrite_kind<ProjectTerminalsFile, deserialize_project_terminals_file,
                                    project_terminals_to_yaml, H::Fresh>},
        {"templates", &rewrite_kind<AgentTemplatesFile, deserialize_agent_templates_file,
                                    agent_templates_to_yaml, H::Fresh>},
        {"appdata",
         &rewrite_kind<AppDataFile, deserialize_app_data_file, app_data_to_yaml, H::None>},
    };
    return kinds;
}

}  // namespace varnolith::inspect
