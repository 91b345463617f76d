// A folder inside the data folder that is a symbolic link may point anywhere. Every store's
// writes and removals refuse to go through it, so nothing outside the data folder is ever
// changed: items, flows, channels, archives, knowledge packs, notes, attachments, screenshots,
// the file viewer's save and the documents in the data folder itself.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "channel_helpers.hpp"
#include "file_helpers.hpp"
#include "item_records.hpp"
#include "knowledge_fixtures.hpp"
#include "read_helpers.hpp"
#include "storage/attachments.hpp"
#include "storage/file_tree.hpp"
#include "storage/flow_files.hpp"
#include "storage/item_files.hpp"
#include "storage/item_migration.hpp"
#include "storage/knowledge_store.hpp"
#include "storage/layout.hpp"
#include "storage/notes.hpp"
#include "storage/screenshot_writer.hpp"
#include "storage/terminals_store.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;
using test::PrintTo;

const Timestamp moment = *parse_timestamp("2024-03-01T12:00:00Z");
// Ids and folder names are the same here, so the channel id team on an item leads to the team
// folder in the data folder, which several cases turn into a link.
const std::vector<Channel> channels = {channel("default", "default"), channel("team", "team")};

Flow flow(std::string channel_id) {
    Flow f;
    f.id = "FLOW-001";
    f.name = "Release";
    f.channel_id = std::move(channel_id);
    f.created_at = f.updated_at = moment;
    return f;
}

// A project whose data folder has a real `default` channel and, outside it, a folder laid out
// like a channel with one file of every kind, which links in the cases point at.
class LinkedProject {
public:
    LinkedProject() {
        for (const char* file :
             {"issues/PQ-1.yaml", "bugs/BUG-1.yaml", "epics/EPIC-1.yaml", "flows/FLOW-001.yaml"}) {
            // Any fixed text will do, as these files only have to stay unchanged.
            write_file(outside() / file, "theirs\n");
        }
        // Holds details in the old text form, so a migration that went through the link would
        // leave a changed file and a .bak behind.
        write_file(outside() / "issues" / "PQ-9.yaml",
                   "issue:\n  id: PQ-9\n  additional_details: an older form\n");
        write_file(outside() / "issues" / "archive" / "precious.yaml", "theirs\n");
        // manifest_text lists notes.md with the id f1; the next file is the one that record points
        // at.
        write_file(outside() / "knowledge" / "pk" / "manifest.yaml", manifest_text("pk", "Pack"));
        write_file(outside() / "knowledge" / "pk" / "files" / "notes.md", "theirs\n");
        write_file(outside() / "notes" / "n.md", "theirs\n");
        write_file(outside() / "notes" / "inner" / "i.md", "theirs\n");
        write_file(outside() / "attached" / "shot.png", "theirs\n");
        write_file(outside() / "terminals.yaml", "theirs\n");
        write_file(source(), "picked\n");
        // A fatal GoogleTest check cannot be used in a constructor, hence EXPECT_TRUE.
        EXPECT_TRUE(create_channel_folders(data(), "default").has_value());
    }
    // The extra project level keeps outside and picked in the temporary folder but beyond the
    // project; cases reach picked by going two folders up from the data folder.
    fs::path data() const { return dir_ / "project" / ".varnolith"; }
    fs::path outside() const { return dir_ / "outside"; }
    fs::path source() const { return dir_ / "picked" / "source.md"; }

    // `<data>/<folder>` becomes a link to `<outside>/<target>`; a real folder there goes first.
    void link(const fs::path& folder, const fs::path& target) const {
        // remove_all deletes a link itself and does not follow it, so a repeated call cannot empty
        // the outside folder.
        fs::remove_all(data() / folder);
        // The parent may not exist yet: attachments/PQ-1 and default/knowledge/pk/files need
        // theirs made first.
        fs::create_directories((data() / folder).parent_path());
        // Also used for terminals.yaml, where the target is a file: on POSIX systems links to
        // folders and to files are made the same way. An empty target links to the outside folder
        // itself.
        fs::create_directory_symlink(outside() / target, data() / folder);
    }

private:
    TempDir dir_;
};

// What an operation answered: its error text, "" when it succeeded.
using Outcome = std::string;

struct LinkedCase {
    const char* name;
    fs::path link;    // below the data folder
    fs::path target;  // below the outside folder
    std::function<Outcome(const fs::path& data)> act;
    // Goes in front of the common refusal text. The mark {path} in it is replaced when the test
    // runs, since the temporary path is not known earlier.
    const char* context = "";  // what the store puts before the refusal
    const char* what = "Folder";
};

// Two overloads, because some stores return a StorageError and others a ready string; the type of
// the error picks the right one.
template <class T>
Outcome done(const Result<T, StorageError>& r) {
    return r ? "" : r.error().display();
}
template <class T>
Outcome done(const Result<T, std::string>& r) {
    return r ? "" : r.error();
}

fs::path project_of(const fs::path& data) { return data.parent_path(); }
fs::path notes_of(const fs::path& data) { return data / "default" / "notes"; }

// 64 bytes: a 4 by 4 image with four bytes for a pixel, matching the width and height passed in
// the image cases.
const std::vector<std::uint8_t> pixels(4 * 4 * 4, 0xFF);

// A case pairs one operation with a link somewhere on the path it would take, be it the channel, a
// kind folder, the archive or a single item's folder. The operation is aimed at something that
// exists behind the link or would be created there, so without the refusal it would change the
// outside folder.
const LinkedCase linked_cases[] = {
    {"save_issue_in_linked_channel", "team", "",
     [](const fs::path& d) { return done(save_issue(d, item<Issue>("PQ-1", "team"), channels)); }},
    {"save_new_bug_in_linked_channel", "team", "",
     [](const fs::path& d) { return done(save_new_bug(d, item<Bug>("BUG-2", "team"), channels)); }},
    {"save_epic_in_linked_kind_folder", "default/epics", "epics",
     [](const fs::path& d) {
         return done(save_epic(d, item<Epic>("EPIC-1", "default"), channels));
     }},
    {"archive_from_linked_channel", "team", "",
     [](const fs::path& d) {
         // PQ-1 claims the channel default while its file lies behind the team link, so archiving
         // has to find the file there and then refuse to move it.
         Issue issue = item<Issue>("PQ-1", "default");
         const Issue before = issue;
         auto archived = archive_issue(d, issue, std::nullopt, channels, moment);
         // A refused archive must leave the caller's object as it was, and not only the disk.
         EXPECT_EQ(issue, before);
         return done(archived);
     }},
    {"archive_into_linked_archive_folder", "default/issues/archive", "issues/archive",
     [](const fs::path& d) {
         // No PQ-7 file exists, so it is the archive folder, not the source, that brings the
         // refusal.
         Issue issue = item<Issue>("PQ-7", "default");
         return done(archive_issue(d, issue, std::nullopt, channels, moment));
     }},
    {"delete_item_in_linked_channel", "team", "",
     [](const fs::path& d) { return done(delete_item_file(d, "bug", "BUG-1")); }},
    {"delete_item_in_linked_kind_folder", "default/issues", "issues",
     [](const fs::path& d) { return done(delete_item_file(d, "issue", "PQ-1")); }},
    {"save_flow_in_linked_channel", "team", "",
     [](const fs::path& d) { return done(save_flow_file(d, flow("team"), channels)); }},
    {"delete_flow_in_linked_channel", "team", "",
     [](const fs::path& d) { return done(delete_flow_file(d, "FLOW-001")); }},
    {"create_linked_channel_folder", "team", "",
     [](const fs::path& d) { return done(create_channel_folders(d, "team")); }},
    {"migrate_item_in_linked_kind_folder", "default/issues", "issues",
     [](const fs::path& d) {
         return done(migrate_item_file(d / "default" / "issues" / "PQ-9.yaml"));
     }},
    {"purge_linked_archive_folder", "default/issues/archive", "issues/archive",
     [](const fs::path& d) { return done(purge_archived_files(d, channels)); }},
    {"purge_linked_kind_folder", "default/issues", "issues",
     [](const fs::path& d) { return done(purge_archived_files(d, channels)); }},
    {"remove_knowledge_file_in_linked_files_folder", "default/knowledge/pk/files",
     "knowledge/pk/files",
     [](const fs::path& d) {
         // link() made the pack folder real and empty, with files as the link in it. Without a
         // manifest there would be no f1 record, and the call would not get as far as the files
         // folder.
         write_file(d / "default" / "knowledge" / "pk" / "manifest.yaml",
                    manifest_text("pk", "Pack"));
         return done(remove_knowledge_file(project_of(d), "pk", "f1", channels, moment));
     },
     "Failed to delete file: "},
    {"remove_knowledge_file_in_linked_pack", "default/knowledge/pk", "knowledge/pk",
     [](const fs::path& d) {
         // The manifest is itself behind the link here. Reading through a link is allowed, so the
         // record is found and the deletion is the step that is refused.
         return done(remove_knowledge_file(project_of(d), "pk", "f1", channels, moment));
     },
     "Failed to delete file: "},
    {"add_knowledge_text_to_linked_pack", "default/knowledge/pk", "knowledge/pk",
     [](const fs::path& d) {
         return done(
             add_knowledge_text_file(project_of(d), "pk", "more", "text", channels, moment));
     },
     "Failed to create files directory: "},
    {"import_knowledge_file_into_linked_files_folder", "default/knowledge/pk/files",
     "knowledge/pk/files",
     [](const fs::path& d) {
         write_file(d / "default" / "knowledge" / "pk" / "manifest.yaml",
                    manifest_text("pk", "Pack"));
         return done(import_knowledge_file(project_of(d), "pk",
                                           d.parent_path().parent_path() / "picked" / "source.md",
                                           channels, moment));
     },
     "Failed to create files directory: "},
    {"save_pack_in_linked_knowledge_folder", "default/knowledge", "knowledge",
     [](const fs::path& d) {
         KnowledgePack pack;
         pack.id = "pk";
         pack.name = "Renamed";
         return done(save_knowledge_pack(project_of(d), pack, false, channels, moment));
     },
     "Failed to create pack directory: "},
    {"delete_pack_in_linked_knowledge_folder", "default/knowledge", "knowledge",
     [](const fs::path& d) { return done(delete_knowledge_pack(project_of(d), "pk")); },
     "Failed to delete pack directory: "},
    {"save_note_in_linked_notes_folder", "default/notes", "notes",
     [](const fs::path& d) { return done(save_note(notes_of(d), notes_of(d) / "n.md", "ours")); },
     "Failed to save note: "},
    {"create_note_in_linked_channel", "default", "",
     [](const fs::path& d) {
         // The link sits one level above notes, and the refusal must still name it rather than the
         // folder being written.
         return done(create_note(notes_of(d), notes_of(d) / "new.md", "ours"));
     },
     "Failed to create directory: "},
    {"create_note_folder_in_linked_notes_folder", "default/notes", "notes",
     [](const fs::path& d) { return done(create_note_folder(notes_of(d), notes_of(d) / "sub")); },
     "Failed to create folder: "},
    {"delete_note_in_linked_notes_folder", "default/notes", "notes",
     [](const fs::path& d) { return done(delete_note_entry(notes_of(d), notes_of(d) / "n.md")); },
     "Failed to delete note: "},
    {"delete_note_folder_in_linked_notes_folder", "default/notes", "notes",
     [](const fs::path& d) { return done(delete_note_entry(notes_of(d), notes_of(d) / "inner")); },
     "Failed to delete folder: "},
    {"move_note_in_linked_notes_folder", "default/notes", "notes",
     [](const fs::path& d) {
         // Source and destination are both behind the link; the destination folder is checked
         // first, as the expected text shows.
         return done(move_note_entry(notes_of(d), notes_of(d) / "inner" / "i.md", notes_of(d)));
     },
     "Failed to create destination folder: "},
    {"rename_note_in_linked_notes_folder", "default/notes", "notes",
     [](const fs::path& d) {
         return done(rename_note_entry(notes_of(d), notes_of(d) / "n.md", "m"));
     },
     "Failed to rename: "},
    {"copy_attachment_into_linked_item_folder", "attachments/PQ-1", "attached",
     [](const fs::path& d) {
         return done(copy_attachment_file(
             d, "PQ-1", d.parent_path().parent_path() / "picked" / "source.md", moment));
     }},
    {"copy_attachment_into_linked_attachments_folder", "attachments", "attached",
     [](const fs::path& d) {
         // PQ-1 does not exist behind this link, so the refusal must come before the item's folder
         // is created.
         return done(copy_attachment_file(
             d, "PQ-1", d.parent_path().parent_path() / "picked" / "source.md", moment));
     }},
    {"delete_attachment_in_linked_item_folder", "attachments/PQ-1", "attached",
     [](const fs::path& d) {
         auto deleted = delete_attachment_file(d, "PQ-1", "shot.png");
         // The outside tree would not show the loss of the link itself, so that is checked here.
         EXPECT_TRUE(fs::is_symlink(d / "attachments" / "PQ-1"));
         return done(deleted);
     }},
    {"paste_image_into_linked_item_folder", "attachments/PQ-1", "attached",
     [](const fs::path& d) { return done(save_pasted_image(d, "PQ-1", 4, 4, pixels, moment)); }},
    {"screenshot_into_linked_attachments_folder", "attachments", "",
     [](const fs::path& d) {
         return done(save_annotated_screenshot(d, "PQ-1", 4, 4, pixels, {}, moment, nullptr));
     }},
    {"file_viewer_save_in_linked_kind_folder", "default/issues", "issues",
     [](const fs::path& d) {
         return done(
             write_text_file(project_of(d), d / "default" / "issues" / "PQ-1.yaml", "ours"));
     },
     "Failed to write {path}: "},
    {"save_terminals_over_a_linked_file", "terminals.yaml", "terminals.yaml",
     [](const fs::path& d) { return done(save_project_terminals(d, ProjectTerminalsFile{})); }, "",
     "File"},
};

class LinkedFolder : public testing::TestWithParam<LinkedCase> {};

TEST_P(LinkedFolder, IsNeverWrittenOrRemovedThrough) {
    const LinkedCase& c = GetParam();
    LinkedProject project;
    project.link(c.link, c.target);
    // Taken after link(), which changes only the data folder, and before the operation, so a
    // difference can only come from the operation.
    const auto outside_before = tree_of(project.outside());

    const Outcome error = c.act(project.data());
    // The whole outside tree is compared as well as the message: an operation that did harm and
    // then returned the right error still fails.
    EXPECT_EQ(tree_of(project.outside()), outside_before);
    std::string context = c.context;
    if (const auto at = context.find("{path}"); at != std::string::npos)
        context.replace(at, 6, (project.data() / "default" / "issues" / "PQ-1.yaml").string());
    // The message names the link, not the file aimed at: deleting BUG-1 below team reports the
    // folder team.
    EXPECT_EQ(error, context + "invalid project structure: " + c.what + " " +
                         (project.data() / c.link).string() +
                         " is a symbolic link; files are not written or removed through it");
}

// A channel alias is read from channels.yaml: one that climbs out of the data folder is refused
// rather than followed.
TEST(PurgeArchivedFiles, AnAliasLeavingTheDataFolderIsRefused) {
    LinkedProject project;
    // From the data folder, .. is the project and ../.. the temporary folder, so this path is
    // exactly where the alias ../../victim leads.
    const fs::path victim = project.data().parent_path().parent_path() / "victim";
    write_file(victim / "issues" / "archive" / "precious.yaml", "theirs\n");
    const std::vector<Channel> climbing = {channel("default", "default"),
                                           channel("away", "../../victim")};

    auto purged = purge_archived_files(project.data(), climbing);
    // Comes before the fatal check, which would end the test and hide the loss of the file.
    EXPECT_EQ(file_text(victim / "issues" / "archive" / "precious.yaml"), "theirs\n");
    ASSERT_FALSE(purged.has_value());
    // The refused path is given relative to the data folder, down to the file that would have been
    // removed.
    EXPECT_EQ(purged.error().display(),
              "invalid project structure: Path ../../victim/issues/archive/precious.yaml is not "
              "inside " +
                  project.data().string());
}

INSTANTIATE_TEST_SUITE_P(Storage, LinkedFolder, testing::ValuesIn(linked_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
