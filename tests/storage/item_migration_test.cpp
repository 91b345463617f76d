/*
 * Checks that migrate_item_file turns a text additional_details into a block with a notes field
 * and keeps the old file as a .bak beside it. The tests plant a file in a temporary project,
 * migrate it, then compare the bytes on disk, the backup and the returned ItemMigration. A file
 * that needs no change must stay alone in its folder, and a failed backup or rewrite must leave
 * the old bytes in place. The last tests follow a refused file's error text into an
 * InvalidItemFile.
 */
#include <gtest/gtest.h>

#include "file_helpers.hpp"
#include "read_helpers.hpp"
#include "storage/item_documents.hpp"
#include "storage/item_migration.hpp"
#include "temp_dir.hpp"
#include "write_failure.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// Has to stay above untouched_cases, which reads fixtures during static initialisation: within one
// source file such objects are set up from top to bottom.
const std::filesystem::path fixtures =
    std::filesystem::path(VARNOLITH_FIXTURES) / "storage" / "migration";

constexpr std::string_view details_change =
    "converted additional_details from string to struct (moved to notes field)";

// Copies a fixture into the issues folder of a temporary project.
std::filesystem::path place(const TempDir& dir, std::string_view fixture, std::string name) {
    const auto file = dir / ".varnolith" / "default" / "issues" / name;
    write_file(file, file_text(fixtures / fixture));
    return file;
}

TEST(MigrateItemFile, AnOldIssueIsRepairedAfterABackupAndThenLoads) {
    TempDir dir;
    const auto file = place(dir, "issue_details_text.yaml", "TW-7.yaml");
    const std::string original = file_text(file);
    ASSERT_FALSE(load_issue_file(file).has_value());

    auto migration = migrate_item_file(file);
    ASSERT_TRUE(migration.has_value()) << migration.error().display();
    EXPECT_EQ(*migration, (ItemMigration{file.parent_path() / "TW-7.yaml.bak",
                                         std::string(details_change), true}));
    EXPECT_EQ(file_text(file.parent_path() / "TW-7.yaml.bak"), original);

    auto issue = load_issue_file(file);
    ASSERT_TRUE(issue.has_value()) << issue.error().display();
    ASSERT_TRUE(issue->issue.additional_details.has_value());
    EXPECT_EQ(issue->issue.additional_details->notes, "Seen by two customers; see ticket 4411.");
    EXPECT_FALSE(issue->issue.additional_details->user_journeys.has_value());
    // Everything else comes back as it was written, numbers as numbers and quoted text as text.
    EXPECT_EQ(issue->issue.title, "Export fails on large ledgers");
    EXPECT_EQ(issue->issue.description, "The export stops after 10,000 rows.\n");
    EXPECT_EQ(issue->issue.labels, (std::vector<std::string>{"export", "needs design"}));
    EXPECT_EQ(issue->issue.workflow.status, "in-progress");
    const std::string repaired = file_text(file);
    // The number stays unquoted and "007" keeps its quotes; without them a YAML reader could take
    // it for a number and lose the zeros.
    EXPECT_NE(repaired.find("  estimate: 3\n"), std::string::npos) << repaired;
    EXPECT_NE(repaired.find("  code: \"007\"\n"), std::string::npos) << repaired;
    EXPECT_TRUE(
        repaired.starts_with("varnolith:\n  format_version: 1\n  generator: varnolith\nissue:\n"))
        << repaired;
}

// Only the issue's additional_details becomes a block; the text under the other key must still be
// a plain line after the rewrite.
TEST(MigrateItemFile, AFileWithBothKindsIsTreatedAsAnIssue) {
    TempDir dir;
    const auto file = place(dir, "issue_and_bug.yaml", "TW-8.yaml");
    auto migration = migrate_item_file(file);
    ASSERT_TRUE(migration.has_value());
    EXPECT_TRUE(migration->migrated);
    const std::string repaired = file_text(file);
    EXPECT_NE(repaired.find("  additional_details: stays text\n"), std::string::npos) << repaired;
    auto issue = load_issue_file(file);
    ASSERT_TRUE(issue.has_value()) << issue.error().display();
    EXPECT_EQ(issue->issue.additional_details->notes, "becomes notes");
}

struct UntouchedCase {
    const char* name;
    std::string file_name;
    std::string text;
};

std::string fixture(std::string_view name) { return file_text(fixtures / name); }

// The first six cases hold a value that is not plain text, the next three a document without a
// usable item. The last three hold the very text that the first test migrates as TW-7.yaml, so
// only the file name keeps them out: std::filesystem takes ".yaml" as a name without an extension.
const UntouchedCase untouched_cases[] = {
    {"details_already_a_block", "BUG-3.yaml", fixture("bug_details_block_invalid.yaml")},
    {"tagged_text", "TW-9.yaml", fixture("tagged_details.yaml")},
    {"number", "TW-1.yaml", "issue: {id: TW-1, additional_details: 42}\n"},
    {"boolean", "TW-1.yaml", "issue: {id: TW-1, additional_details: true}\n"},
    {"null", "TW-1.yaml", "issue: {id: TW-1, additional_details: ~}\n"},
    {"sequence", "TW-1.yaml", "issue: {id: TW-1, additional_details: [a]}\n"},
    {"no_item_key", "TW-1.yaml", "task: {id: TW-1, additional_details: text}\n"},
    {"root_not_a_mapping", "TW-1.yaml", "- additional_details\n"},
    {"unparsable", "TW-1.yaml", "issue: {id: TW-1, additional_details: [text\n"},
    {"yml_extension", "TW-7.yml", fixture("issue_details_text.yaml")},
    {"only_an_extension", ".yaml", fixture("issue_details_text.yaml")},
    {"no_extension", "TW-7", fixture("issue_details_text.yaml")},
};

class UntouchedFile : public testing::TestWithParam<UntouchedCase> {};
TEST_P(UntouchedFile, IsNeitherRewrittenNorBackedUp) {
    TempDir dir;
    const auto file = dir / ".varnolith" / "default" / "issues" / GetParam().file_name;
    write_file(file, GetParam().text);
    auto migration = migrate_item_file(file);
    ASSERT_TRUE(migration.has_value()) << migration.error().display();
    // Leaving a file alone counts as success with a default-built result, not as an error, even
    // for YAML that cannot be parsed.
    EXPECT_EQ(*migration, ItemMigration{});
    EXPECT_EQ(file_text(file), GetParam().text);
    EXPECT_EQ(folder_names(file.parent_path()), std::vector<std::string>{GetParam().file_name});
}
INSTANTIATE_TEST_SUITE_P(MigrateItemFile, UntouchedFile, testing::ValuesIn(untouched_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// Quotes decide the kind: '42' is text and migrates, while the bare 42 in untouched_cases is a
// number and does not. The exact output also shows that flow style becomes an indented block, that
// no header is added, and that the note stays quoted so it reads back as text.
TEST(MigrateItemFile, AQuotedNumberIsTextAndIsMigrated) {
    TempDir dir;
    const auto file = dir / "TW-1.yaml";
    write_file(file, "issue: {id: TW-1, additional_details: '42'}\n");
    auto migration = migrate_item_file(file);
    ASSERT_TRUE(migration.has_value());
    EXPECT_TRUE(migration->migrated);
    EXPECT_EQ(file_text(file), "issue:\n  id: TW-1\n  additional_details:\n    notes: \"42\"\n");
}

TEST(MigrateItemFile, AFailedBackupLeavesTheFileUnchanged) {
    TempDir dir;
    const auto file = place(dir, "issue_details_text.yaml", "TW-7.yaml");
    const std::string original = file_text(file);
    // A folder that is not empty sits where the backup should go, so a file can neither be written
    // there nor simply replace it.
    std::filesystem::create_directories(file.parent_path() / "TW-7.yaml.bak" / "occupied");
    auto migration = migrate_item_file(file);
    ASSERT_FALSE(migration.has_value());
    EXPECT_EQ(migration.error().kind, StorageError::Kind::BackupFailed);
    EXPECT_TRUE(migration.error().display().starts_with(
        "backup creation failed: failed to create backup at " +
        (file.parent_path() / "TW-7.yaml.bak").string() + ": "))
        << migration.error().display();
    EXPECT_EQ(file_text(file), original);
}

TEST(MigrateItemFile, AFailedRewriteKeepsTheOldFileAndItsBackup) {
    TempDir dir;
    const auto file = dir / "TW-1.yaml";
    // These 44 bytes grow to at least 56 once the mapping is written as an indented block with a
    // notes field, which leaves room for a limit between the two.
    const std::string original = "issue: {id: TW-1, additional_details: text}\n";
    write_file(file, original);
    // Begins as a success, so the check below passes only if the call stored an error. Declared
    // outside the block because it has to outlive failing, whose scope ends before the files are
    // read back.
    Result<ItemMigration, StorageError> migration = ItemMigration{};
    {
        // The backup (as long as the file) fits; the longer repaired text does not.
        FailingWrites failing(original.size());
        migration = migrate_item_file(file);
    }
    ASSERT_FALSE(migration.has_value());
    EXPECT_EQ(migration.error().display(), "I/O error: File too large (os error 27)");
    EXPECT_EQ(file_text(file), original);
    EXPECT_EQ(file_text(dir / "TW-1.yaml.bak"), original);
}

TEST(MakeInvalidItemFile, KeepsThePathKindAndTheErrorText) {
    const auto invalid =
        make_invalid_item_file("/p/.varnolith/default/bugs/BUG-3.yaml", "bug",
                               StorageError::yaml("bug: missing field `title` at line 2 column 3"));
    EXPECT_EQ(invalid,
              (InvalidItemFile{"/p/.varnolith/default/bugs/BUG-3.yaml", "bug",
                               "YAML error: bug: missing field `title` at line 2 column 3"}));
}

TEST(LoadItemFile, AnIdThatIsNoPlainNameIsRefused) {
    TempDir dir;
    const auto file = dir / "ISS-1.yaml";
    // Title and timestamps are given so that the id is the one reason left to refuse the file; its
    // plain file name, ISS-1.yaml, does not make up for that.
    write_file(file,
               "issue:\n  id: ../../escape\n  title: t\n  timestamps:\n    created_at: "
               "2024-02-01T08:00:00Z\n    updated_at: 2024-02-01T08:00:00Z\n");
    auto issue = load_issue_file(file);
    ASSERT_FALSE(issue.has_value());
    EXPECT_EQ(issue.error().display(),
              "invalid project structure: Item id \"../../escape\" cannot be used as a file name: "
              "it must be one plain name without '/', '\\', control characters or a leading '.'");
    const auto invalid = make_invalid_item_file(file, "issue", issue.error());
    EXPECT_EQ(invalid.error, issue.error().display());
}

}  // namespace
}  // namespace varnolith::test
