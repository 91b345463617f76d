/*
 * Round-trips project.yaml and the list files for labels, sprints and assignees through their load
 * and save functions, inside a TempDir that each test makes for itself. A test puts a file in
 * place with write_file or a save function, loads it, then compares the value or the raw text on
 * disk. Where success and failure share one check, outcome turns the result into a string, so a
 * single equality covers both. The last test saves while writes are made to fail and shows that
 * the earlier files survive.
 */
#include <gtest/gtest.h>

#include "file_helpers.hpp"
#include "read_helpers.hpp"
#include "storage/layout.hpp"
#include "storage/list_files.hpp"
#include "storage/project_config.hpp"
#include "temp_dir.hpp"
#include "write_failure.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

const std::filesystem::path fixtures = std::filesystem::path(VARNOLITH_FIXTURES) / "storage";

// `text` followed by a comment that brings the file to exactly `size` bytes.
std::string padded(std::string text, std::size_t size) {
    // The text has to end in a newline, or this mark would join its last line instead of opening a
    // YAML comment line.
    text += "#";
    // The extra 1 is room for the closing newline: "labels: []\n" is 11 bytes, so for a size of 20
    // the mark makes 12, then 7 fillers and the newline reach 20. The text must be at least two
    // bytes shorter than the size, otherwise the unsigned subtraction wraps round.
    text += std::string(size - text.size() - 1, 'x');
    text += "\n";
    return text;
}

// Turns a result into one comparable string: the error text, "ok 2" for a value with a size, or
// plain "ok". The size branch is chosen at compile time, because a project file has no size() and
// the call would not build for it.
template <class T>
std::string outcome(const Result<T, StorageError>& r) {
    if (!r) return "error: " + r.error().display();
    if constexpr (requires { r->size(); })
        return "ok " + std::to_string(r->size());
    else
        return "ok";
}

TEST(ProjectConfig, AMissingFileIsPathNotFound) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    EXPECT_EQ(outcome(load_project_config(data)),
              "error: path not found: " + (data / "project.yaml").string());
}

TEST(ProjectConfig, SavingKeepsTheHeaderTheFileWasReadWith) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    write_file(data / "project.yaml", file_text(fixtures / "project_other_header.yaml"));
    auto loaded = load_project_config(data);
    ASSERT_TRUE(loaded.has_value()) << loaded.error().display();
    // Changing a counter makes the saved content differ from the fixture, so the comparison after
    // the reload also proves that new values reach the file.
    loaded->counters.issue = 13;
    ASSERT_TRUE(save_project_config(data, *loaded).has_value());

    const std::string saved = file_text(data / "project.yaml");
    // Version 7 and the nightly generator differ from the default header, which has version 1 and
    // generator varnolith, so a save that rebuilt the header would fail here.
    EXPECT_TRUE(
        saved.starts_with("varnolith:\n  format_version: 7\n  generator: varnolith-nightly\n"
                          "  project_url: https://example.invalid/nightly\nproject:\n"))
        << saved;
    auto reloaded = load_project_config(data);
    ASSERT_TRUE(reloaded.has_value());
    EXPECT_EQ(*reloaded, *loaded);
}

TEST(ProjectConfig, AFileWithoutHeaderGainsTheDefaultOne) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    write_file(data / "project.yaml", file_text(fixtures / "project_no_header.yaml"));
    auto loaded = load_project_config(data);
    ASSERT_TRUE(loaded.has_value()) << loaded.error().display();
    // Loading leaves the header unset; it is filled in only on the way to disk.
    EXPECT_FALSE(loaded->varnolith.has_value());
    ASSERT_TRUE(save_project_config(data, *loaded).has_value());
    auto reloaded = load_project_config(data);
    ASSERT_TRUE(reloaded.has_value());
    EXPECT_EQ(reloaded->varnolith, default_metadata_header());
    // Only the project part is compared, since the reloaded value has a header that the first load
    // lacked.
    EXPECT_EQ(reloaded->project, loaded->project);
}

TEST(ProjectConfig, SavingCreatesTheDataFolder) {
    TempDir dir;
    // Two folder levels are missing here, so the save has to create the parent as well.
    const auto data = dir / "new" / ".varnolith";
    ProjectFile file;
    file.project.name = "Fresh";
    ASSERT_TRUE(save_project_config(data, file).has_value());
    EXPECT_EQ(load_project_config(data)->project.name, "Fresh");
}

TEST(ListFiles, MissingFilesAreEmptyListsAndSavingCreatesThem) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    // Unlike project.yaml, a list file that does not exist is no error and loads as zero entries.
    EXPECT_EQ(outcome(load_labels(data)), "ok 0");
    EXPECT_EQ(outcome(load_sprints(data)), "ok 0");
    EXPECT_EQ(outcome(load_assignees(data)), "ok 0");

    // One label leaves its last field unset and the other fills it, so both forms go through the
    // round trip.
    const std::vector<Label> labels{{"ui", "UI", "#112233", std::nullopt},
                                    {"api", "API", "#445566", std::string("server side")}};
    const std::vector<Sprint> sprints{{"s1", "Sprint 1", Date{2024, 3, 1}, std::nullopt, false}};
    const std::vector<Assignee> assignees{
        {"ana", "Ana", AssigneeType::Person, std::nullopt, "ana", true}};
    ASSERT_TRUE(save_labels(data, labels).has_value());
    ASSERT_TRUE(save_sprints(data, sprints).has_value());
    ASSERT_TRUE(save_assignees(data, assignees).has_value());
    EXPECT_EQ(*load_labels(data), labels);
    EXPECT_EQ(*load_sprints(data), sprints);
    EXPECT_EQ(*load_assignees(data), assignees);
    EXPECT_TRUE(file_text(data / "labels.yaml")
                    .starts_with("varnolith:\n  format_version: 1\n  generator: varnolith\n"));

    // The header is rebuilt from the same defaults each time, so an unchanged list is an
    // unchanged file.
    const std::string first = file_text(data / "labels.yaml");
    ASSERT_TRUE(save_labels(data, labels).has_value());
    EXPECT_EQ(file_text(data / "labels.yaml"), first);
}

struct ListCase {
    const char* name;
    std::string text;
    std::string expected;
};

// An empty document counts as zero labels, while a second document is an error even when both are
// valid. The size limit is inclusive: 10485760 bytes load, one more is refused. The colour is
// quoted because a bare # after a space would start a YAML comment.
const ListCase label_file_cases[] = {
    {"empty_document", "---\n", "ok 0"},
    {"two_documents", "labels: []\n---\nlabels: []\n",
     "error: YAML error: deserializing from YAML containing more than one document is not "
     "supported"},
    {"exactly_the_limit",
     padded("labels:\n- {id: a, name: A, colour: '#000000'}\n", max_document_bytes), "ok 1"},
    {"one_byte_over", padded("labels: []\n", max_document_bytes + 1),
     "error: invalid project structure: File exceeds maximum size of 10485760 bytes"},
};

class LabelsFileContent : public testing::TestWithParam<ListCase> {};
TEST_P(LabelsFileContent, AnExistingFileIsReadNeverTakenAsEmpty) {
    TempDir dir;
    write_file(dir / ".varnolith" / "labels.yaml", GetParam().text);
    const std::string got = outcome(load_labels(dir / ".varnolith"));
    // Only the start of the outcome is compared, which leaves room for further detail after an
    // error text. substr stops at the end of a shorter string, and the full text is printed on
    // failure.
    EXPECT_EQ(got.substr(0, GetParam().expected.size()), GetParam().expected) << got;
}
// The case names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(ListFiles, LabelsFileContent, testing::ValuesIn(label_file_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(ProjectConfig, ReadsUpToTheSizeLimit) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    const std::string project = file_text(fixtures / "project_no_header.yaml");
    write_file(data / "project.yaml", padded(project, max_document_bytes));
    EXPECT_EQ(outcome(load_project_config(data)), "ok");
    write_file(data / "project.yaml", padded(project, max_document_bytes + 1));
    EXPECT_EQ(outcome(load_project_config(data)),
              "error: invalid project structure: File exceeds maximum size of 10485760 bytes");
}

TEST(ProjectFilesWrite, AFailedWriteLeavesTheOldFileIntact) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    write_file(data / "project.yaml", file_text(fixtures / "project_other_header.yaml"));
    ASSERT_TRUE(save_labels(data, {{"ui", "UI", "#112233", std::nullopt}}).has_value());
    const std::string old_project = file_text(data / "project.yaml");
    const std::string old_labels = file_text(data / "labels.yaml");
    // Loaded before the failure begins, so that only the two saves run under it.
    auto project = load_project_config(data);
    ASSERT_TRUE(project.has_value());
    project->project.name = "Renamed";

    // Declared outside the block so that the results outlive it and are checked once writes work
    // again.
    Result<void, StorageError> project_saved, labels_saved;
    {
        FailingWrites failing;
        project_saved = save_project_config(data, *project);
        // An empty list differs from the one label on disk, so an overwrite would show in the
        // comparison below.
        labels_saved = save_labels(data, {});
    }
    ASSERT_FALSE(project_saved.has_value());
    EXPECT_EQ(project_saved.error().display(), "I/O error: File too large (os error 27)");
    ASSERT_FALSE(labels_saved.has_value());
    EXPECT_EQ(file_text(data / "project.yaml"), old_project);
    EXPECT_EQ(file_text(data / "labels.yaml"), old_labels);
    // Exactly two names are expected: a partial or temporary file left by a failed save would
    // appear as a third.
    EXPECT_EQ(folder_names(data), (std::vector<std::string>{"labels.yaml", "project.yaml"}));
}

}  // namespace
}  // namespace varnolith::test
