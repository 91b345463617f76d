/*
 * Creates projects in temporary folders and reads them back through the ordinary loaders, so that
 * what is written and what is read are tested together. It also covers the refusal to create a
 * project where a data folder entry exists, the ID prefix suggested from a folder name, and the
 * line added to .gitignore. Tables drive the last two, and the .gitignore function is run twice
 * per row to show that a repeat changes nothing.
 */
#include <gtest/gtest.h>

#include <regex>

#include "file_helpers.hpp"
#include "read_helpers.hpp"
#include "storage/channels.hpp"
#include "storage/list_files.hpp"
#include "storage/project_config.hpp"
#include "storage/project_creation.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

TEST(CreateProject, WritesTheDataFolderWithItsFirstDocuments) {
    TempDir dir;
    // Neither "work" nor "acme" exists yet, so create_project has to make the parents too.
    const auto project = dir / "work" / "acme";
    auto created = create_project(project, "Acme Tools", "ACM", ViewMode::Board);
    ASSERT_TRUE(created.has_value()) << created.error().display();

    const auto data = project / ".varnolith";
    EXPECT_EQ(folder_names(data),
              (std::vector<std::string>{"assignees.yaml", "channels.yaml", "default", "labels.yaml",
                                        "project.yaml", "sprints.yaml"}));
    EXPECT_EQ(folder_names(data / "default"),
              (std::vector<std::string>{"attachments", "bugs", "epics", "flows", "issues",
                                        "knowledge", "notes"}));

    auto config = load_project_config(data);
    ASSERT_TRUE(config.has_value()) << config.error().display();
    // The returned config must equal the one read from disk, so a field that is lost or changed in
    // writing would show here.
    EXPECT_EQ(*config, *created);
    EXPECT_EQ(config->varnolith, default_metadata_header());
    EXPECT_EQ(config->project.name, "Acme Tools");
    EXPECT_EQ(config->project.prefix, "ACM");
    // The id has the form of a random (version 4) UUID: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(
        config->project.id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                                       "[0-9a-f]{12}")))
        << config->project.id;
    EXPECT_EQ(config->project.created_at, config->project.updated_at);
    EXPECT_EQ(config->counters, ProjectCounters{});
    // Starting from a default object and setting two fields means that the other settings are
    // compared with their defaults as well.
    ProjectSettings expected_settings;
    expected_settings.default_view_mode = ViewMode::Board;
    expected_settings.default_channel_id = "default";
    EXPECT_EQ(config->settings, expected_settings);

    // load_channels takes the project folder, while the other loaders used here take the data
    // folder inside it.
    auto channels = load_channels(project);
    ASSERT_TRUE(channels.has_value());
    EXPECT_EQ(*channels, (std::vector<Channel>{{"default", "Default", "default", "#61AFEF",
                                                "Default channel for all items", 0}}));

    auto assignees = load_assignees(data);
    ASSERT_TRUE(assignees.has_value());
    EXPECT_EQ(
        *assignees,
        (std::vector<Assignee>{
            {"user-id", "Me", AssigneeType::Person, "ME", "me", true},
            {"claude-code-id", "Claude Code", AssigneeType::AiAgent, "CC", "claude-code", true},
            {"codex-id", "OpenAI Codex", AssigneeType::AiAgent, "CX", "codex", true}}));

    auto labels = load_labels(data);
    ASSERT_TRUE(labels.has_value());
    EXPECT_EQ(*labels, default_labels().labels);
    // Comparing with default_labels alone would still pass if that list itself changed. The count
    // and the first and last labels fix its extent from outside.
    ASSERT_EQ(labels->size(), 14u);
    EXPECT_EQ(labels->front(), (Label{"feature", "Feature", "#22C55E", "New functionality"}));
    EXPECT_EQ(labels->back(), (Label{"refactor", "Refactor", "#78716C",
                                     "Code restructuring without behaviour changes"}));

    auto sprints = load_sprints(data);
    ASSERT_TRUE(sprints.has_value());
    EXPECT_TRUE(sprints->empty());
    // The file must spell out the empty list; a loader might also return no sprints for a file
    // without the key, so the text is checked too.
    EXPECT_NE(file_text(data / "sprints.yaml").find("sprints: []"), std::string::npos);
}

TEST(CreateProject, RefusesAFolderThatHoldsADataFolderAlready) {
    TempDir dir;
    const auto as_folder = dir / "as-folder";
    const auto as_file = dir / "as-file";
    const auto as_link = dir / "as-dangling-link";
    std::filesystem::create_directories(as_folder / ".varnolith");
    write_file(as_file / ".varnolith", "");
    std::filesystem::create_directories(as_link);
    // The link points to nothing, so a check that follows links would report the place as free.
    // The refusal has to come from looking at the link itself.
    std::filesystem::create_symlink(dir / "nowhere", as_link / ".varnolith");
    for (const auto& project : {as_folder, as_file, as_link}) {
        SCOPED_TRACE(project.string());
        auto created = create_project(project, "x", "PQ", ViewMode::List);
        ASSERT_FALSE(created.has_value());
        EXPECT_EQ(created.error().display(),
                  "invalid project structure: Project already exists at " +
                      (project / ".varnolith").string());
        // Nothing may be added beside the existing entry, whatever its kind.
        EXPECT_EQ(folder_names(project), std::vector<std::string>{".varnolith"});
    }
    // The refused call must not have begun to fill the empty data folder either.
    EXPECT_FALSE(std::filesystem::exists(as_folder / ".varnolith" / "project.yaml"));
}

struct PrefixCase {
    const char* name;
    std::string_view folder;
    std::string_view prefix;
};

// The first three letters are taken and then upper-cased, with digits and spaces skipped: "2024 q3
// plan" gives q, p, l and so "QPL". The mapping can lengthen the result, as sharp s becomes "SS"
// and "\xC3\x9Fx" gives "SSX". The fallback goes by bytes: "x" yields one byte and becomes "PQ",
// while the single letter C3 A9 yields two and is kept. One literal is split before its "e"
// because a hex escape would take that letter in as another digit.
const PrefixCase prefix_cases[] = {
    {"three_letters", "research", "RES"},
    {"one_letter", "x", "PQ"},
    {"no_letters", "2024", "PQ"},
    {"empty", "", "PQ"},
    {"digits_and_spaces_skipped", "2024 q3 plan", "QPL"},
    {"letters_beyond_ascii", "Zo\xC3\xAB", "ZO\xC3\x8B"},
    {"one_letter_of_two_bytes", "\xC3\xA9", "\xC3\x89"},
    {"mapping_grows",
     "stra\xC3\x9F"
     "e",
     "STR"},
    {"sharp_s_first", "\xC3\x9Fx", "SSX"},
};

class SuggestIdPrefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(SuggestIdPrefix, FirstThreeLettersUpperCasedOrPQ) {
    EXPECT_EQ(suggest_id_prefix(GetParam().folder), GetParam().prefix);
}

INSTANTIATE_TEST_SUITE_P(ProjectCreation, SuggestIdPrefix, testing::ValuesIn(prefix_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

struct GitignoreCase {
    const char* name;
    std::optional<std::string_view> before;  // none: no .gitignore
    std::string_view after;
};

// A line counts as present once the spaces or carriage return around it are ignored, and the file
// then stays as it is, byte for byte. Otherwise the entry goes at the end, after a newline if the
// last line lacks one: "node_modules" must not turn into "node_modules.varnolith/". The name
// without its slash does not count as the entry.
const GitignoreCase gitignore_cases[] = {
    {"missing_file", std::nullopt, ".varnolith/\n"},
    {"empty_file", "", ".varnolith/\n"},
    {"no_final_newline", "node_modules", "node_modules\n.varnolith/\n"},
    {"final_newline", "target/\n", "target/\n.varnolith/\n"},
    {"present_between_spaces", "a\n  .varnolith/  \nb", "a\n  .varnolith/  \nb"},
    {"present_with_crlf", "a\r\n.varnolith/\r\n", "a\r\n.varnolith/\r\n"},
    {"without_slash_is_another_line", ".varnolith\n", ".varnolith\n.varnolith/\n"},
};

class EnsureGitignoreEntry : public testing::TestWithParam<GitignoreCase> {};

TEST_P(EnsureGitignoreEntry, AppendsTheLineOnce) {
    TempDir dir;
    const auto file = dir / ".gitignore";
    // Without a value no file is written, so the function has to create it.
    if (GetParam().before) write_file(file, *GetParam().before);
    ASSERT_TRUE(ensure_gitignore_entry(dir.path()).has_value());
    EXPECT_EQ(file_text(file), GetParam().after);
    // The second run meets the line the first one added and must not add it again.
    ASSERT_TRUE(ensure_gitignore_entry(dir.path()).has_value());
    EXPECT_EQ(file_text(file), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(ProjectCreation, EnsureGitignoreEntry, testing::ValuesIn(gitignore_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(EnsureGitignoreEntry, UnreadableFileIsLeftAlone) {
    TempDir dir;
    // The byte e9 followed by a newline is not valid UTF-8. The function must report this and
    // leave the bytes alone, without appending its line.
    write_file(dir / ".gitignore", "caf\xe9\n");
    auto added = ensure_gitignore_entry(dir.path());
    ASSERT_FALSE(added.has_value());
    EXPECT_EQ(added.error().display(), "I/O error: stream did not contain valid UTF-8");
    EXPECT_EQ(file_text(dir / ".gitignore"), "caf\xe9\n");
}

}  // namespace
}  // namespace varnolith::test
