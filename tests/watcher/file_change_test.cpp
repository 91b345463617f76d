/*
 * Checks which change a path stands for, judging by the path text alone. A table of paths goes
 * through classify_file_change, and describe() turns the result into a string, with "nothing" for
 * a path that is to be ignored. The paths are plain examples; no files are created for them.
 */
#include "watcher/file_change.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "change_text.hpp"

namespace varnolith {
namespace {

// Special file names win over the folder: labels.yaml inside issues is a label change, not an
// issue. Otherwise only the direct parent counts, so a file in epics/archive gives nothing.
TEST(ClassifyFileChange, FileNamesFirstThenParentFolders) {
    // Ids come from the file name with trailing ".yaml" removed repeatedly, so "PQ-12.yaml.yaml"
    // gives "PQ-12", whereas "PQ-12.yml" is accepted but keeps its ending. Names starting with a
    // dot give nothing, which keeps temporary files of a save from being reported as issues, epics
    // or flows.
    const struct {
        std::string_view name;
        std::string path;
        std::string_view expected;
    } cases[] = {
        {"project_file", "/p/.varnolith/project.yaml", "ProjectConfigChanged"},
        {"list_files_anywhere", "/p/.varnolith/default/notes/assignees.yaml", "AssigneesChanged"},
        {"name_before_parent", "/p/.varnolith/default/issues/labels.yaml", "LabelsChanged"},
        {"epic", "/p/.varnolith/default/epics/EPIC-001.yaml", "EpicChanged EPIC-001"},
        {"issue", "/p/.varnolith/default/issues/PQ-12.yaml", "IssueChanged PQ-12"},
        {"bug", "/p/.varnolith/mobile/bugs/PQ-3.yaml", "BugChanged PQ-3"},
        {"relative_path", "issues/PQ-12.yaml", "IssueChanged PQ-12"},
        {"every_trailing_yaml_removed", "/p/issues/PQ-12.yaml.yaml", "IssueChanged PQ-12"},
        {"yml_keeps_whole_name", "/p/issues/PQ-12.yml", "IssueChanged PQ-12.yml"},
        {"extension_is_case_sensitive", "/p/issues/PQ-12.YAML", "nothing"},
        {"no_extension", "/p/issues/PQ-12", "nothing"},
        {"dot_yaml_alone", "/p/issues/.yaml", "nothing"},
        {"other_extension", "/p/issues/PQ-12.md", "nothing"},
        {"save_temporary", "/p/issues/.PQ-12.yaml.vn-tmp-x1", "nothing"},
        {"hidden_name_of_an_outside_save", "/p/.varnolith/default/issues/.storm-PQ-39.yaml",
         "nothing"},
        {"hidden_epic_name", "/p/epics/.EPIC-1.yaml", "nothing"},
        {"folder_itself", "/p/.varnolith/default/issues", "nothing"},
        {"archived_copy", "/p/.varnolith/default/epics/archive/EPIC-001.yaml", "nothing"},
        {"statuses", "/p/.varnolith/statuses.yaml", "nothing"},
        {"sprints", "/p/.varnolith/sprints.yaml", "nothing"},
        {"channels", "/p/.varnolith/channels.yaml", "nothing"},
        {"terminals", "/p/.varnolith/terminals.yaml", "nothing"},
        {"flow", "/p/.varnolith/default/flows/FLOW-001.yaml", "FlowChanged FLOW-001"},
        {"flow_of_another_channel", "/p/.varnolith/mobile/flows/FLOW-7.yaml.yaml",
         "FlowChanged FLOW-7"},
        {"hidden_flow_name", "/p/.varnolith/default/flows/.FLOW-001.yaml", "nothing"},
        {"knowledge_manifest", "/p/.varnolith/default/knowledge/api/manifest.yaml", "nothing"},
        {"file_name_not_utf8", "/p/issues/PQ-\xff.yaml", "nothing"},
        {"parent_not_utf8", "/p/issues\xc3/PQ-1.yaml", "nothing"},
        {"surrogate_in_name", "/p/issues/PQ-\xed\xa0\x80.yaml", "nothing"},
        {"multibyte_id", "/p/issues/\xc3\xa9t\xc3\xa9.yaml", "IssueChanged \xc3\xa9t\xc3\xa9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Names and parents that are not valid UTF-8 must also end as "nothing", while valid
        // multibyte ids come through unchanged.
        EXPECT_EQ(test::describe(classify_file_change(c.path)), c.expected);
    }
}

}  // namespace
}  // namespace varnolith
