/*
 * Holds the table that maps a document kind's name, as typed on the command line, to the function
 * that reads it. Each row instantiates read_kind with a record type and its reader, so rows of
 * different types share one plain function pointer type.
 */
#include "kinds.hpp"

#include "models/project/app_data.hpp"
#include "models/project/knowledge_manifest.hpp"
#include "models/project/project.hpp"
#include "models/project/project_lists.hpp"
#include "models/project/statuses.hpp"
#include "models/project/terminals.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/flow.hpp"
#include "models/work_items/issue.hpp"

namespace varnolith::inspect {

// The table is built on the first call and stays unchanged until the program ends, so a pointer to
// a row remains valid. Lookup takes the first row with an equal name, so names must be unique.
// "manifest" can be read but has no row in rewrite_kinds.
const std::vector<DocumentKind>& document_kinds() {
    // One row per document reader: {"issue", &read_kind<IssueFile, deserialize_issue_file>}.
    static const std::vector<DocumentKind> kinds = {
        {"issue", &read_kind<IssueFile, deserialize_issue_file>},
        {"bug", &read_kind<BugFile, deserialize_bug_file>},
        {"epic", &read_kind<EpicFile, deserialize_epic_file>},
        {"flow", &read_kind<FlowFile, deserialize_flow_file>},
        {"project", &read_kind<ProjectFile, deserialize_project_file>},
        {"statuses", &read_kind<StatusConfig, deserialize_status_config>},
        {"labels", &read_kind<LabelsFile, deserialize_labels_file>},
        {"channels", &read_kind<ChannelsFile, deserialize_channels_file>},
        {"sprints", &read_kind<SprintsFile, deserialize_sprints_file>},
        {"assignees", &read_kind<AssigneesFile, deserialize_assignees_file>},
        {"terminals", &read_kind<ProjectTerminalsFile, deserialize_project_terminals_file>},
        {"templates", &read_kind<AgentTemplatesFile, deserialize_agent_templates_file>},
        {"appdata", &read_kind<AppDataFile, deserialize_app_data_file>},
        {"manifest", &read_kind<KnowledgeManifest, deserialize_knowledge_manifest>},
    };
    return kinds;
}

}  // namespace varnolith::inspect
