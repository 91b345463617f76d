/*
 * Loads a `.yaml` file and a `.dump` file for each fixture name and requires the outcome of
 * reading the first to equal the second byte for byte. Outcomes are plain text, so one table can
 * hold readers of unrelated document types. Nothing is trimmed or skipped in the comparison, so a
 * change to the dump format or to a default that a fixture relies on also changes its dump.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "models/project/app_data.hpp"
#include "models/project/knowledge_manifest.hpp"
#include "models/project/project.hpp"
#include "models/project/project_lists.hpp"
#include "models/project/statuses.hpp"
#include "models/project/terminals.hpp"
#include "read_helpers.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// A complete document of each kind, as the system and agents write them, next to the dump it
// must read as ("<file>.dump").
struct ProjectFixtureCase {
    const char* name;  // the file name without ".yaml"
    std::string (*read)(std::string_view text);
};

const ProjectFixtureCase project_fixture_cases[] = {
    {"project", &read_outcome<ProjectFile>},
    {"statuses", &read_outcome<StatusConfig>},
    {"labels", &read_outcome<LabelsFile>},
    {"channels", &read_outcome<ChannelsFile>},
    {"sprints", &read_outcome<SprintsFile>},
    {"assignees", &read_outcome<AssigneesFile>},
    {"terminals", &read_outcome<ProjectTerminalsFile>},
    {"agent_templates", &read_outcome<AgentTemplatesFile>},
    {"projects", &read_outcome<AppDataFile>},
    {"manifest", &read_outcome<KnowledgeManifest>},
};

std::string file_text(const std::string& name) {
    // Binary mode keeps line endings as stored. A file that cannot be opened gives an empty
    // string, not an error.
    std::ifstream in(std::string(VARNOLITH_FIXTURES) + "/project/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class FullDocument : public testing::TestWithParam<ProjectFixtureCase> {};

TEST_P(FullDocument, ReadsWholeAsItsGoldenDump) {
    const std::string golden = file_text(std::string(GetParam().name) + ".dump");
    // A missing dump also arrives here as empty text, so stop before it turns into a confusing
    // mismatch.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(GetParam().read(file_text(std::string(GetParam().name) + ".yaml")), golden);
}

INSTANTIATE_TEST_SUITE_P(ProjectDocuments, FullDocument, testing::ValuesIn(project_fixture_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
