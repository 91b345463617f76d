/*
 * Saves, archives and deletes issues, bugs and epics in a temporary data folder and then looks at
 * which files are there. Saving picks the folder from the item's channel, archiving writes to an
 * "archive" folder below the item's kind and removes the active file, and deleting searches the
 * channel folders for an active file. Many tests end by comparing files_under with a full list,
 * which also catches stray copies and temporary files. The failure tests check that an item never
 * loses its last file.
 */
#include <gtest/gtest.h>

#include "channel_helpers.hpp"
#include "file_helpers.hpp"
#include "item_records.hpp"
#include "read_helpers.hpp"
#include "storage/item_documents.hpp"
#include "storage/item_files.hpp"
#include "storage/layout.hpp"
#include "temp_dir.hpp"
#include "write_failure.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// Two different times, so that a second archiving can be told from the first.
const Timestamp first_archive = *parse_timestamp("2024-03-01T12:00:00Z");
const Timestamp second_archive = *parse_timestamp("2024-03-02T12:00:00.5Z");

// No channel here is named "default"; that folder is the fallback for items whose channel is empty
// or unknown.
const std::vector<Channel> channels = {channel("main", "main"), channel("backend", "backend")};

// The data folder's files below it, relative and sorted.
std::vector<std::string> files_under(const std::filesystem::path& data) {
    std::vector<std::string> out;
    // Iterating over a missing folder would throw, and some tests expect that nothing was created
    // at all.
    if (!std::filesystem::exists(data)) return out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(data))
        if (e.is_regular_file()) out.push_back(e.path().lexically_relative(data).string());
    // Directory order is unspecified, so the lists are sorted before they are compared.
    std::sort(out.begin(), out.end());
    return out;
}

// One save call with the only file it may leave behind. The call is stored as a function because
// each kind of item has its own save function and type.
struct SaveCase {
    const char* name;
    std::function<Result<void, StorageError>(const std::filesystem::path&)> save;
    std::string expected_file;
};

const SaveCase save_cases[] = {
    {"issue_without_channel_goes_to_default",
     [](const auto& data) { return save_issue(data, item<Issue>("PQ-1"), channels); },
     "default/issues/PQ-1.yaml"},
    {"bug_in_its_channel_folder",
     [](const auto& data) { return save_bug(data, item<Bug>("BUG-2", "backend"), channels); },
     "backend/bugs/BUG-2.yaml"},
    {"epic_of_an_unknown_channel_goes_to_default",
     [](const auto& data) { return save_epic(data, item<Epic>("EPIC-3", "gone"), channels); },
     "default/epics/EPIC-3.yaml"},
    {"new_issue",
     [](const auto& data) { return save_new_issue(data, item<Issue>("PQ-4", "main"), channels); },
     "main/issues/PQ-4.yaml"},
};

class SaveItem : public testing::TestWithParam<SaveCase> {};
// The data folder does not exist beforehand, so each save must also create the folders on the way
// to its file.
TEST_P(SaveItem, WritesTheChannelFolderOfTheItem) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    const auto saved = GetParam().save(data);
    ASSERT_TRUE(saved.has_value()) << saved.error().display();
    EXPECT_EQ(files_under(data), std::vector<std::string>{GetParam().expected_file});
    EXPECT_TRUE(file_text(data / GetParam().expected_file)
                    .starts_with("varnolith:\n  format_version: 1\n  generator: varnolith\n"));
}
// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(ItemFiles, SaveItem, testing::ValuesIn(save_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(SaveItem, ReplacesTheFileWithAFreshHeaderAndReadsBack) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    // The old header differs from the default in both version and generator, so keeping or merging
    // it would show up in the comparison below.
    write_file(data / "default" / "issues" / "PQ-1.yaml",
               "varnolith: {format_version: 7, generator: other}\nissue: {id: PQ-1, title: old}\n");
    Issue issue = item<Issue>("PQ-1");
    issue.labels = {"ui"};
    ASSERT_TRUE(save_issue(data, issue, channels).has_value());
    auto loaded = load_issue_file(data / "default" / "issues" / "PQ-1.yaml");
    ASSERT_TRUE(loaded.has_value()) << loaded.error().display();
    EXPECT_EQ(loaded->varnolith, default_metadata_header());
    EXPECT_EQ(loaded->issue, issue);
}

TEST(SaveNewItem, NeverReplacesAnExistingItem) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    ASSERT_TRUE(save_new_bug(data, item<Bug>("BUG-1"), channels).has_value());
    const std::string first = file_text(data / "default" / "bugs" / "BUG-1.yaml");
    Bug other = item<Bug>("BUG-1");
    // Same id but another title, so an overwrite would change the file's text.
    other.title = "A different bug given the same number";
    auto again = save_new_bug(data, other, channels);
    ASSERT_FALSE(again.has_value());
    EXPECT_EQ(again.error().display(), "invalid project structure: bug already exists: BUG-1.yaml");
    EXPECT_EQ(file_text(data / "default" / "bugs" / "BUG-1.yaml"), first);
    // The refused save leaves no temporary file either.
    EXPECT_EQ(files_under(data), std::vector<std::string>{"default/bugs/BUG-1.yaml"});
}

TEST(SaveNewItem, ALinkAtTheNewNameIsAnExistingItem) {
    TempDir dir;
    const auto data = dir / "project" / ".varnolith";
    std::filesystem::create_directories(data / "default" / "issues");
    // The link's target does not exist. A check that follows links would take the name for free,
    // and a write through the link would create a file outside the project; the last check makes
    // sure that none appeared.
    std::filesystem::create_symlink(dir / "elsewhere.yaml",
                                    data / "default" / "issues" / "PQ-1.yaml");
    auto saved = save_new_issue(data, item<Issue>("PQ-1"), channels);
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().display(),
              "invalid project structure: issue already exists: PQ-1.yaml");
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere.yaml"));
}

TEST(SaveItem, RefusesIdsAndAliasesThatAreNoPlainName) {
    TempDir dir;
    const auto data = dir / "project" / ".varnolith";
    const std::vector<Channel> evil = {channel("evil", "../../outside")};
    auto bad_id = save_issue(data, item<Issue>("../PQ-1"), channels);
    ASSERT_FALSE(bad_id.has_value());
    EXPECT_TRUE(bad_id.error().display().starts_with(
        "invalid project structure: Item id \"../PQ-1\" cannot be used as a file name"));
    auto bad_alias = save_epic(data, item<Epic>("EPIC-1", "evil"), evil);
    ASSERT_FALSE(bad_alias.has_value());
    EXPECT_TRUE(bad_alias.error().display().starts_with(
        "invalid project structure: Channel folder \"../../outside\" cannot be used"));
    Issue issue = item<Issue>("a/b");
    // A refused id is noticed before the item is touched, so the caller's copy is not marked as
    // archived.
    EXPECT_FALSE(archive_issue(data, issue, std::nullopt, channels, first_archive).has_value());
    EXPECT_FALSE(issue.archive.archived);
    write_file(dir / "PQ-1.yaml", "outside the project");
    // Deleting needs at least one channel folder to search; without it the next call would fail
    // for lack of folders and prove nothing about the id.
    ASSERT_TRUE(create_channel_folders(data, "default").has_value());
    // Taken from default/issues, the four steps up pass default, .varnolith and project and end in
    // dir, exactly where PQ-1.yaml was just written. That file must survive.
    EXPECT_FALSE(delete_item_file(data, "issue", "../../../../PQ-1").has_value());
    EXPECT_EQ(files_under(dir.path()), std::vector<std::string>{"PQ-1.yaml"});
}

TEST(SaveItem, AFailedWriteLeavesTheOldFileIntact) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    Issue issue = item<Issue>("PQ-1");
    ASSERT_TRUE(save_issue(data, issue, channels).has_value());
    const std::string before = file_text(data / "default" / "issues" / "PQ-1.yaml");
    issue.title = "Changed";
    Result<void, StorageError> saved;
    {
        // Writes fail only while this object lives, so the block keeps the failure to the one
        // save.
        FailingWrites failing;
        saved = save_issue(data, issue, channels);
    }
    ASSERT_FALSE(saved.has_value());
    // The system's own error text is passed on, here EFBIG, which is 27 on Linux.
    EXPECT_EQ(saved.error().display(), "I/O error: File too large (os error 27)");
    EXPECT_EQ(file_text(data / "default" / "issues" / "PQ-1.yaml"), before);
    // The unfinished new version is gone as well, not left beside the old file.
    EXPECT_EQ(files_under(data), std::vector<std::string>{"default/issues/PQ-1.yaml"});
}

TEST(ArchiveItem, MovesTheActiveFileIntoTheArchiveOfItsOwnChannel) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    // The active file lies in another channel's folder than the one the item names.
    ASSERT_TRUE(save_issue(data, item<Issue>("PQ-3", "main"), channels).has_value());
    // Same id, but now naming "backend", while the active file lies in main/issues. The archive
    // must go to backend and the file in main must still be found and removed.
    Issue issue = item<Issue>("PQ-3", "backend");
    // A leftover value, to show that archiving without a name clears it rather than keeping it.
    issue.archive.archived_by = "someone earlier";

    ASSERT_TRUE(archive_issue(data, issue, std::nullopt, channels, first_archive).has_value());
    EXPECT_TRUE(issue.archive.archived);
    EXPECT_EQ(issue.archive.archived_at, first_archive);
    EXPECT_FALSE(issue.archive.archived_by.has_value());
    // Archiving counts as a change, so updated_at gets the same time as archived_at.
    EXPECT_EQ(issue.timestamps.updated_at, first_archive);
    EXPECT_EQ(files_under(data), std::vector<std::string>{"backend/issues/archive/PQ-3.yaml"});

    // Archiving again replaces the archived copy.
    ASSERT_TRUE(archive_issue(data, issue, "me", channels, second_archive).has_value());
    auto archived = load_issue_file(data / "backend" / "issues" / "archive" / "PQ-3.yaml");
    ASSERT_TRUE(archived.has_value()) << archived.error().display();
    // The caller's item is updated in place to match what was written, so no reload is needed
    // after archiving.
    EXPECT_EQ(archived->issue, issue);
    EXPECT_EQ(archived->issue.archive.archived_at, second_archive);
    EXPECT_EQ(archived->issue.archive.archived_by, "me");
}

TEST(ArchiveItem, AnItemWithoutActiveFileGetsOnlyTheArchivedCopy) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    Epic epic = item<Epic>("EPIC-1");
    // A missing active file is no error: there is simply nothing to remove after the archived copy
    // is written.
    ASSERT_TRUE(archive_epic(data, epic, std::nullopt, channels, first_archive).has_value());
    EXPECT_EQ(files_under(data), std::vector<std::string>{"default/epics/archive/EPIC-1.yaml"});
}

TEST(ArchiveItem, FailuresNeverLeaveTheItemWithoutAFile) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    // No archive folder can be made below a kind folder that is a file: nothing changes.
    write_file(data / "default" / "bugs", "not a folder");
    Bug bug = item<Bug>("BUG-1");
    const Bug before = bug;
    EXPECT_FALSE(archive_bug(data, bug, std::nullopt, channels, first_archive).has_value());
    // The folder is made before the item is changed, so this early failure leaves the caller's
    // copy as it was.
    EXPECT_EQ(bug, before);

    // A failed write of the archived copy keeps the active file.
    ASSERT_TRUE(save_issue(data, item<Issue>("PQ-1"), channels).has_value());
    Issue issue = item<Issue>("PQ-1");
    Result<void, StorageError> archived;
    {
        FailingWrites failing;
        archived = archive_issue(data, issue, std::nullopt, channels, first_archive);
    }
    ASSERT_FALSE(archived.has_value());
    // Unlike the case above, the item was marked before the write failed. The flag in memory
    // therefore says nothing about the file; only the returned result does.
    EXPECT_TRUE(issue.archive.archived);
    // "default/bugs" is in the list because it is the plain file written at the start. The active
    // issue is still there, since it is removed only after the archived copy has been written.
    EXPECT_EQ(files_under(data),
              (std::vector<std::string>{"default/bugs", "default/issues/PQ-1.yaml"}));
}

// Turns the result into one string, "ok" or the error text, so that a success and a failure can be
// checked in the same way.
std::string delete_outcome(const std::filesystem::path& data, std::string_view kind,
                           std::string_view id) {
    auto r = delete_item_file(data, kind, id);
    return r ? "ok" : r.error().display();
}

TEST(DeleteItemFile, RemovesTheFirstListedActiveFileOnly) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    ASSERT_TRUE(save_issue(data, item<Issue>("PQ-3", "main"), channels).has_value());
    ASSERT_TRUE(save_issue(data, item<Issue>("PQ-3", "backend"), channels).has_value());
    Issue archived = item<Issue>("PQ-4");
    ASSERT_TRUE(archive_issue(data, archived, std::nullopt, channels, first_archive).has_value());
    // The folders are main, backend and default, the last one made by archiving PQ-4, which names
    // no channel.
    ASSERT_EQ(list_channel_folders(data)->size(), 3u);

    // Each call removes one copy: the first two take those in main and backend, in whatever order
    // they are listed, and the third finds none.
    EXPECT_EQ(delete_outcome(data, "issue", "PQ-3"), "ok");
    EXPECT_EQ(delete_outcome(data, "issue", "PQ-3"), "ok");
    EXPECT_EQ(delete_outcome(data, "issue", "PQ-3"),
              "invalid project structure: issue not found: PQ-3.yaml");
    // PQ-4 exists only in the archive, and deleting does not look there.
    EXPECT_EQ(delete_outcome(data, "issue", "PQ-4"),
              "invalid project structure: issue not found: PQ-4.yaml");
    EXPECT_EQ(delete_outcome(data, "bug", "PQ-4"),
              "invalid project structure: bug not found: PQ-4.yaml");
    EXPECT_EQ(delete_outcome(data, "task", "PQ-4"),
              "invalid project structure: Unknown item type: task");
    EXPECT_EQ(files_under(data), std::vector<std::string>{"default/issues/archive/PQ-4.yaml"});
}

TEST(DeleteItemFile, RemovesFromTheFolderListedFirst) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    ASSERT_TRUE(save_issue(data, item<Issue>("PQ-3", "main"), channels).has_value());
    ASSERT_TRUE(save_issue(data, item<Issue>("PQ-3", "backend"), channels).has_value());
    // Taken before the delete and from the same listing function, so the test follows the actual
    // order instead of assuming one. The size check below guards the two index accesses.
    const std::vector<std::string> order = *list_channel_folders(data);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(delete_outcome(data, "issue", "PQ-3"), "ok");
    EXPECT_FALSE(std::filesystem::exists(data / order[0] / "issues" / "PQ-3.yaml"));
    EXPECT_TRUE(std::filesystem::exists(data / order[1] / "issues" / "PQ-3.yaml"));
}

TEST(DeleteItemFile, WithoutChannelFoldersNothingIsFound) {
    TempDir dir;
    for (const char* kind : {"issue", "task"}) {
        SCOPED_TRACE(kind);
        // With no channel folder to search, even the unknown kind "task" is reported as not found.
        // The "Unknown item type" error seen above comes up only when there is a folder to look
        // in.
        EXPECT_EQ(delete_outcome(dir / ".varnolith", kind, "PQ-1"),
                  "invalid project structure: " + std::string(kind) + " not found: PQ-1.yaml");
    }
}

}  // namespace
}  // namespace varnolith::test
