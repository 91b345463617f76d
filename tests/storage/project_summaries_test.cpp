/*
 * Checks how a project folder is reduced to a name, channels and item counts. Two tables feed
 * small YAML texts to the readers: the name rule goes through a project.yaml on disk, the status
 * rule takes its text straight from memory. The later tests build a whole project with
 * SummaryProject, sometimes change one file in it, and only then call load_project_summary, since
 * the counts come from what is on disk at that call. Each project lives in its own TempDir, so
 * cases share no files.
 */
#include <gtest/gtest.h>

#include "file_helpers.hpp"
#include "read_helpers.hpp"
#include "storage/project_summaries.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// One row of either table. An empty `expected` means that no value is found: the name test then
// expects the folder's name, the status test expects nullopt itself.
struct TextCase {
    const char* name;
    // Only a view, so a row must point at text that outlives the test run; string literals do.
    std::string_view text;
    std::optional<std::string> expected;
};

// The name must come from an indented line after `project:` and before the next unindented key.
// Blank lines do not end the block, and an empty quoted name counts as none. Depth is not looked
// at, so a name nested under `owner` is taken too.
const TextCase name_cases[] = {
    {"double_quoted", "project:\n  id: p\n  name: \"My App\"\n", "My App"},
    {"apostrophes_and_crlf", "varnolith:\r\n  generator: x\r\nproject:\r\n  name: 'Solo'\r\n",
     "Solo"},
    {"blank_lines_keep_the_block", "project:\n\n  id: p\n\n  name: Spaced\n", "Spaced"},
    {"empty_quoted_name", "project:\n  name: \"\"\n  id: p\n", std::nullopt},
    {"name_before_project", "name: Early\nproject:\n  id: p\n", std::nullopt},
    {"name_after_a_later_block", "project:\n  id: p\nsettings:\n  name: Late\n", std::nullopt},
    {"nested_name_of_another_block_is_taken_while_indented",
     "project:\n  owner:\n    name: Nested\n", "Nested"},
};

class ProjectNameRule : public testing::TestWithParam<TextCase> {};

TEST_P(ProjectNameRule, TakesTheFirstNameLineOfTheProjectBlock) {
    TempDir dir;
    const auto project = dir / "folder-name";
    write_file(project / ".varnolith" / "project.yaml", GetParam().text);
    auto summary = load_project_summary(project);
    ASSERT_TRUE(summary.has_value());
    // The folder is called folder-name so that the fallback can be told apart from the names in
    // the table.
    EXPECT_EQ(summary->name, GetParam().expected.value_or("folder-name"));
}

// The row's name becomes part of the test name, so it must be unique in its table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ProjectSummary, ProjectNameRule, testing::ValuesIn(name_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// The rule works on lines, not on YAML structure: a `status:` line inside a block of description
// text wins over the real one further down. Quotes are stripped but spaces within them stay. A key
// without a value gives an empty string, which differs from no status line at all.
const TextCase status_cases[] = {
    {"plain", "issue:\n  workflow:\n    status: in-progress\n", "in-progress"},
    {"apostrophes", "  status: 'done'\n", "done"},
    {"quotes_inside_space_kept", "status: \" review \"\n", " review "},
    {"first_line_wins", "description: |\n  status: done\nworkflow:\n  status: todo\n", "done"},
    {"empty_value", "status:\n", ""},
    {"none", "issue:\n  statuses: x\n  state: y\n", std::nullopt},
};

class PeekStatusLine : public testing::TestWithParam<TextCase> {};

TEST_P(PeekStatusLine, ReadsTheFirstStatusLine) {
    EXPECT_EQ(peek_status_line(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(ProjectSummary, PeekStatusLine, testing::ValuesIn(status_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(ProjectNameFromPath, LastNormalComponentElseUnknown) {
    // The path is normalised before its last part is taken: a trailing slash is ignored, and
    // "/work/.." becomes the root, which has no name. A byte that is not UTF-8 turns into the
    // replacement character U+FFFD.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {"/work/research", "research"},
        {"/work/research/", "research"},
        {"relative", "relative"},
        {"/", "Unknown Project"},
        {"/work/..", "Unknown Project"},
        {"", "Unknown Project"},
        {"/work/caf\xe9", "caf\xEF\xBF\xBD"},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path.string());
        EXPECT_EQ(project_name_from_path(path), expected);
    }
}

// A project whose channels are default, an empty backend and one whose alias leaves the data
// folder; the default channel holds one item file of every counting rule.
class SummaryProject {
public:
    SummaryProject() {
        write(".varnolith/channels.yaml", R"(channels:
- {id: main, name: Main, alias: default, colour: '#61AFEF', order: 0}
- {id: backend, name: Backend, alias: backend, colour: '#E06C75', order: 1}
- {id: evil, name: Evil, alias: ../outside, colour: '#000000', order: 2}
)");
        // The total is 2 epics, 7 issues and 2 bugs, 11 in all; notes.txt and the file in the
        // archive subfolder are left out. Done are PQ-001, PQ-005 (by its description line) and
        // BUG-001; in review are PQ-002 and BUG-002. Pending are PQ-003, PQ-004, PQ-006 and both
        // epics, as a missing status line counts as pending.
        const std::pair<std::string, std::string> files[] = {
            {"epics/EPIC-001.yaml", "epic: {}\n"},
            {"epics/EPIC-002.yml", "epic: {}\n"},
            {"epics/notes.txt", "not an item\n"},
            {"epics/archive/EPIC-000.yaml", "epic: {}\n"},
            {"issues/PQ-001.yaml", "issue:\n  workflow:\n    status: 'done'\n"},
            {"issues/PQ-002.yaml", "issue:\n  workflow:\n    status: review\n"},
            {"issues/PQ-003.yaml", "issue:\n  title: no status line\n"},
            {"issues/PQ-004.yaml", "issue:\n  workflow:\n    status: in-progress\n"},
            {"issues/PQ-005.yaml",
             "issue:\n  description: |\n    status: done\n  workflow:\n"
             "    status: todo\n"},
            {"issues/PQ-006.yml", "issue:\n  workflow:\n    status: todo\n"},
            {"issues/PQ-007.yaml", "issue:\n  workflow:\n    status: done\n  title: caf\xe9\n"},
            {"bugs/BUG-001.yaml", "bug:\n  workflow:\n    status: done\n"},
            {"bugs/BUG-002.yaml", "bug:\n  workflow:\n    status: review\n"},
        };
        for (const auto& [file, text] : files) write(".varnolith/default/" + file, text);
        // No channel has the alias orphan, so this item must not show up in any count.
        write(".varnolith/orphan/issues/PQ-100.yaml", "status: done\n");
        // This is where the alias ../outside leads from the data folder. The item really exists,
        // so a zero for that channel shows that the alias was refused and not that the folder was
        // empty.
        write("outside/issues/PQ-200.yaml", "status: done\n");
    }
    // A named subfolder, because without a project.yaml the summary takes its name from here.
    std::filesystem::path path() const { return dir_ / "acme"; }
    void write(const std::string& relative, std::string_view text) const {
        write_file(path() / relative, text);
    }

private:
    TempDir dir_;
};

// The counts go in the order total, pending, review, completed, epics, issues, bugs.
ChannelSummary channel_counts(std::string id, std::string name, std::string colour,
                              std::array<std::size_t, 7> counts) {
    ChannelSummary c;
    c.id = std::move(id);
    c.name = std::move(name);
    c.colour = std::move(colour);
    c.total_items = counts[0];
    c.pending = counts[1];
    c.review = counts[2];
    c.completed = counts[3];
    c.epics = counts[4];
    c.issues = counts[5];
    c.bugs = counts[6];
    return c;
}

TEST(LoadProjectSummary, CountsEveryChannelOfTheListByItsRules) {
    SummaryProject p;
    auto summary = load_project_summary(p.path());
    ASSERT_TRUE(summary.has_value()) << summary.error();
    EXPECT_EQ(summary->name, "acme");
    EXPECT_EQ(summary->path, p.path());
    // Unreadable PQ-007 (not UTF-8) counts as an issue only.
    EXPECT_EQ(summary->channels,
              (std::vector<ChannelSummary>{
                  channel_counts("main", "Main", "#61AFEF", {11, 5, 2, 3, 2, 7, 2}),
                  channel_counts("backend", "Backend", "#E06C75", {0, 0, 0, 0, 0, 0, 0}),
                  channel_counts("evil", "Evil", "#000000", {0, 0, 0, 0, 0, 0, 0})}));
    // Channels without items, and the one with the refused alias, are still listed and counted.
    EXPECT_EQ(summary->channel_count, 3u);
    EXPECT_EQ(summary->total_items, 11u);
    EXPECT_EQ(summary->pending, 5u);
    EXPECT_EQ(summary->review, 2u);
    EXPECT_EQ(summary->completed, 3u);
}

TEST(LoadProjectSummary, CompletedStatusesComeFromStatusesYaml) {
    // With its own set, only PQ-004 (in-progress) is completed and the three done items are not. A
    // file that does not parse falls back to the built-in set, which gives 3 again.
    const struct {
        const char* name;
        std::string statuses;
        std::size_t completed;
    } cases[] = {
        {"own_set_without_done",
         "statuses:\n- {id: done, name: Done, is_completed: false}\n"
         "- {id: in-progress, name: Shipped, is_completed: true}\n",
         1},
        {"malformed_file_gives_built_in_set", "statuses: [oops\n", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SummaryProject p;
        p.write(".varnolith/statuses.yaml", c.statuses);
        auto summary = load_project_summary(p.path());
        ASSERT_TRUE(summary.has_value());
        EXPECT_EQ(summary->completed, c.completed);
    }
}

TEST(LoadProjectSummary, ItemFilesAboveTheSizeLimitAreCountedButNotRead) {
    SummaryProject p;
    // The status stands at the very start and the filler is a YAML comment, so reading the file
    // would raise completed to 4. The filler alone is 10 MiB, and the lines before it push the
    // file past that.
    p.write(".varnolith/default/bugs/BUG-003.yaml",
            "bug:\n  workflow:\n    status: done\n#" + std::string(10'485'760, 'x'));
    auto summary = load_project_summary(p.path());
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->channels[0].bugs, 3u);
    EXPECT_EQ(summary->channels[0].completed, 3u);
}

TEST(LoadProjectSummary, WithoutAChannelListNothingIsCounted) {
    SummaryProject p;
    // The item files stay on disk; the list alone decides which folders are looked at.
    std::filesystem::remove(p.path() / ".varnolith" / "channels.yaml");
    auto summary = load_project_summary(p.path());
    ASSERT_TRUE(summary.has_value());
    EXPECT_TRUE(summary->channels.empty());
    EXPECT_EQ(summary->total_items, 0u);
}

TEST(LoadProjectSummary, NeedsTheDataFolder) {
    TempDir dir;
    auto summary = load_project_summary(dir / "plain-folder");
    ASSERT_FALSE(summary.has_value());
    EXPECT_EQ(summary.error(), "No .varnolith directory found");
}

}  // namespace
}  // namespace varnolith::test
