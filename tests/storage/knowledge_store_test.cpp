/*
 * Runs the knowledge store against a real temporary project and reads the manifest back after a
 * change, as that file records what a pack holds. A pack is saved first, then files are typed in
 * or imported: the bytes go into the pack's files folder under a stored name, and a record with
 * the shown and the stored name is appended. Times are passed in, not taken from a clock, so they
 * can be compared exactly. With an empty channel list packs are kept under default.
 */
#include "storage/knowledge_store.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "knowledge_fixtures.hpp"
#include "read_helpers.hpp"
#include "storage/knowledge_names.hpp"
#include "storage/knowledge_packs.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;

const Timestamp pack_created = Timestamp::from_parts(Date{2024, 5, 1}, 10, 0, 0, 0);
const Timestamp pack_edited = Timestamp::from_parts(Date{2024, 6, 2}, 12, 30, 0, 0);

std::string store_outcome(const KnowledgeResult& r) { return r ? std::string() : r.error(); }

KnowledgePack pack_named(std::string id, std::string name) {
    KnowledgePack pack;
    pack.id = std::move(id);
    pack.name = std::move(name);
    pack.created_at = pack_created;
    pack.updated_at = pack_created;
    return pack;
}

KnowledgeManifest read_manifest(const fs::path& project, const char* folder, const char* id) {
    auto manifest = load_pack_manifest(manifest_path(project, folder, id));
    EXPECT_TRUE(manifest) << (manifest ? "" : manifest.error());
    return manifest ? *manifest : KnowledgeManifest{};
}

// Outer blanks go, path and reserved characters each turn into one underscore, and .txt is added
// when there is no dot: "a/b:c" gives "a_b_c.txt". The dot in "plan 2.0 outline" counts as the
// start of an extension, so nothing is added there. An empty name is not refused at this stage.
TEST(KnowledgeNames, TypedNamesBecomeOneStoredName) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"  notes  ", "notes.txt"},
        {"a/b:c", "a_b_c.txt"},
        {"report.md", "report.md"},
        {"plan 2.0 outline", "plan 2.0 outline"},
        {"", ".txt"},
        {"   ", ".txt"},
        {"q\"*<>?\\|", "q_______.txt"},
        {"/abs", "_abs.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(text_file_name(c.typed), c.stored);
    }
}

// Only the part after the last dot counts, so archive.tar.gz is looked up as gz. A name without a
// dot is looked up whole, which is why "md" is Markdown, and an unknown or empty extension gives
// application/octet-stream.
TEST(KnowledgeNames, MediaTypeByLowerCasedExtension) {
    const struct {
        const char* name;
        const char* type;
    } cases[] = {
        {"Diagram.PNG", "image/png"},           {"archive.tar.gz", "application/octet-stream"},
        {"notes.md", "text/markdown"},          {"main.CPP", "text/x-c++"},
        {"Makefile.txt", "text/plain"},         {"md", "text/markdown"},
        {"noext.", "application/octet-stream"}, {"data.yml", "application/x-yaml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mime_type_for_extension(c.name), c.type);
    }
}

// The last dot marks the extension, hence a.tar-3.gz and not a-3.tar.gz; with no dot the number
// goes at the end.
TEST(KnowledgeNames, NumbersGoBeforeTheExtension) {
    EXPECT_EQ(numbered_stored_name("notes.md", 2), "notes-2.md");
    EXPECT_EQ(numbered_stored_name("a.tar.gz", 3), "a.tar-3.gz");
    EXPECT_EQ(numbered_stored_name("README", 2), "README-2");
}

class KnowledgeStore : public testing::Test {
protected:
    // GoogleTest skips the test body when a fatal check fails here, so the tests can count on pack
    // p1 being there. The flag true marks a new pack; edits pass false.
    void SetUp() override {
        ASSERT_EQ(store_outcome(save_knowledge_pack(project(), pack_named("p1", "Guides"), true, {},
                                                    pack_created)),
                  "");
    }
    const fs::path& project() const { return dir_.path(); }
    fs::path files_dir(const char* folder = "default") const {
        return pack_files_dir(project(), folder, "p1");
    }
    TempDir dir_;
};

TEST_F(KnowledgeStore, ANewPackHasAHeaderAndAnEmptyFileList) {
    const std::string text = file_text(manifest_path(project(), "default", "p1"));
    // rfind from position 0 can match only at the very start, so this tests a prefix.
    EXPECT_EQ(text.rfind("varnolith:", 0), 0u) << text;
    EXPECT_NE(text.find("files: []"), std::string::npos) << text;
    // Empty tags are left out of the file, while an empty file list is written.
    EXPECT_EQ(text.find("tags"), std::string::npos) << text;
    EXPECT_TRUE(fs::is_directory(files_dir()));
}

TEST_F(KnowledgeStore, AnEditedPackKeepsItsCreationTimeHeaderAndFiles) {
    ASSERT_EQ(store_outcome(
                  add_knowledge_text_file(project(), "p1", "notes.md", "hello", {}, pack_created)),
              "");
    // Taken after a file was added, so that the check on the file list does not compare two empty
    // lists.
    const KnowledgeManifest before = read_manifest(project(), "default", "p1");
    KnowledgePack edited = pack_named("p1", "Renamed");
    edited.created_at = pack_edited;  // the dialog stamps both times with the edit
    edited.tags = {"api"};
    ASSERT_EQ(store_outcome(save_knowledge_pack(project(), edited, false, {}, pack_edited)), "");
    const KnowledgeManifest after = read_manifest(project(), "default", "p1");
    EXPECT_EQ(after.pack.name, "Renamed");
    EXPECT_EQ(after.pack.created_at, pack_created);
    EXPECT_EQ(after.pack.updated_at, pack_edited);
    EXPECT_EQ(after.pack.tags, std::vector<std::string>{"api"});
    EXPECT_EQ(after.varnolith, before.varnolith);
    EXPECT_EQ(after.files, before.files);
}

TEST_F(KnowledgeStore, AClashingStoredNameKeepsTheFirstFile) {
    ASSERT_EQ(store_outcome(
                  add_knowledge_text_file(project(), "p1", "notes.md", "first", {}, pack_created)),
              "");
    ASSERT_EQ(store_outcome(
                  add_knowledge_text_file(project(), "p1", "notes.md", "second", {}, pack_edited)),
              "");
    // An import shares its numbering with typed text: notes.md and notes-2.md are taken, so this
    // one is stored as notes-3.md. The shown name stays notes.md for the three.
    write_file(dir_ / "src" / "notes.md", "third");
    ASSERT_EQ(store_outcome(import_knowledge_file(project(), "p1", dir_ / "src" / "notes.md", {},
                                                  pack_edited)),
              "");
    const KnowledgeManifest manifest = read_manifest(project(), "default", "p1");
    ASSERT_EQ(manifest.files.size(), 3u);
    const char* stored[] = {"notes.md", "notes-2.md", "notes-3.md"};
    const char* contents[] = {"first", "second", "third"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(stored[i]);
        EXPECT_EQ(manifest.files[i].name, "notes.md");
        EXPECT_EQ(manifest.files[i].filename, stored[i]);
        EXPECT_EQ(file_text(files_dir() / stored[i]), contents[i]);
    }
    EXPECT_EQ(manifest.files[0].mime_type, "text/plain");  // typed text, whatever its extension
    EXPECT_EQ(manifest.files[2].mime_type, "text/markdown");
}

TEST_F(KnowledgeStore, ImportsKeepTheirNameAndGetATypeFromTheStoredName) {
    const struct {
        const char* source;
        const char* stored;
        const char* type;
    } cases[] = {{"Makefile", "Makefile.txt", "text/plain"},
                 {"Diagram.PNG", "Diagram.PNG", "image/png"},
                 {"archive.tar.gz", "archive.tar.gz", "application/octet-stream"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        write_file(dir_ / "src" / c.source, "12345");
        ASSERT_EQ(store_outcome(import_knowledge_file(project(), "p1", dir_ / "src" / c.source, {},
                                                      pack_edited)),
                  "");
        // New records are appended, so the latest import is the last one.
        const KnowledgeFile file = read_manifest(project(), "default", "p1").files.back();
        EXPECT_EQ(file.name, c.source);
        EXPECT_EQ(file.filename, c.stored);
        EXPECT_EQ(file.mime_type, c.type);
        EXPECT_EQ(file.size_bytes, 5u);
        EXPECT_EQ(file_text(files_dir() / c.stored), "12345");
    }
}

TEST_F(KnowledgeStore, FailedImportsLeaveTheManifestAsItWas) {
    fs::create_directories(dir_ / "a folder.md");
    // The messages show where an import stops: a folder fails at the copy, a missing file when the
    // source is read. In no_name the src folder does not exist either, so the name is checked
    // before the source is read.
    const struct {
        const char* name;
        fs::path source;
        const char* error_start;
    } cases[] = {
        {"folder", dir_ / "a folder.md", "Failed to copy file: "},
        {"missing", dir_ / "gone.md", "Failed to read source file: "},
        {"no_name", dir_ / "src" / "..", "Could not determine source file name"},
    };
    const KnowledgeManifest before = read_manifest(project(), "default", "p1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error =
            store_outcome(import_knowledge_file(project(), "p1", c.source, {}, pack_edited));
        EXPECT_EQ(error.rfind(c.error_start, 0), 0u) << error;
        // Equality covers updated_at too, so a failed import may not even stamp the pack with
        // pack_edited.
        EXPECT_EQ(read_manifest(project(), "default", "p1"), before);
    }
}

// Every name that could leave its folder is refused, or made one plain name.
TEST_F(KnowledgeStore, NamesNeverLeaveTheirFolder) {
    const std::string names[] = {"../x", "a/b", "/abs", std::string("x\0y", 3)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A pack id is not repaired: the store must return the very message of validate_pack_id.
        EXPECT_EQ(store_outcome(
                      save_knowledge_pack(project(), pack_named(name, "X"), true, {}, pack_edited)),
                  validate_pack_id(name).error());
        EXPECT_FALSE(store_outcome(delete_knowledge_pack(project(), name)).empty());
        EXPECT_FALSE(
            store_outcome(add_knowledge_text_file(project(), name, "n.md", "", {}, pack_edited))
                .empty());
        const KnowledgeResult added =
            add_knowledge_text_file(project(), "p1", name, "", {}, pack_edited);
        // Both results are allowed for a file name, since cleaning can leave a usable one:
        // text_file_name turns "/abs" into "_abs.txt".
        if (added) {
            const KnowledgeFile file = read_manifest(project(), "default", "p1").files.back();
            EXPECT_EQ(fs::path(file.filename).filename(), fs::path(file.filename));
            EXPECT_TRUE(fs::exists(files_dir() / file.filename));
        } else {
            EXPECT_EQ(added.error(), "Knowledge pack filename contains invalid characters");
        }
    }
    // TempDir brings home itself, so a further name in this list would have been written beside
    // the data folder.
    EXPECT_EQ(folder_names(dir_.path()), (std::vector<std::string>{".varnolith", "home"}));
}

TEST_F(KnowledgeStore, APackOutsideItsMappedFolderIsRewrittenWhereItWasFound) {
    Channel web;
    web.id = "c1";
    web.alias = "web";
    // The list has no channel for the default folder, yet the pack there must still be found: the
    // store looks where the pack lies, not only where channel_id points.
    const std::vector<Channel> web_only{web};
    KnowledgePack pack = pack_named("p2", "Elsewhere");
    pack.channel_id = "c1";  // maps to "web", but the pack lies in "default"
    write_manifest(project(), "default", "p2",
                   "pack:\n  id: p2\n  name: Elsewhere\n  channel_id: c1\n  created_at: "
                   "2024-05-01T10:00:00Z\n  updated_at: 2024-05-01T10:00:00Z\nfiles: []\n");
    ASSERT_EQ(
        store_outcome(add_knowledge_text_file(project(), "p2", "a.md", "A", web_only, pack_edited)),
        "");
    // Saving must stay in default as well; a manifest written under web would be parted from a.md,
    // which was just added.
    ASSERT_EQ(store_outcome(save_knowledge_pack(project(), pack, false, web_only, pack_edited)),
              "");
    EXPECT_FALSE(fs::exists(knowledge_root(project(), "web")));
    const KnowledgeManifest manifest = read_manifest(project(), "default", "p2");
    ASSERT_EQ(manifest.files.size(), 1u);
    EXPECT_EQ(file_text(pack_files_dir(project(), "default", "p2") / "a.md"), "A");
    EXPECT_TRUE(manifest.varnolith.has_value());  // a header-less manifest gains one
}

TEST_F(KnowledgeStore, RemovingAFile) {
    ASSERT_EQ(
        store_outcome(add_knowledge_text_file(project(), "p1", "a.md", "A", {}, pack_created)), "");
    ASSERT_EQ(
        store_outcome(add_knowledge_text_file(project(), "p1", "b.md", "B", {}, pack_created)), "");
    // The ids of added files are made by the store, so they have to be read back before a file can
    // be removed.
    const KnowledgeManifest two = read_manifest(project(), "default", "p1");

    // An unknown id is a success that changes nothing: the pack keeps its old updated_at although
    // pack_edited is passed.
    ASSERT_EQ(store_outcome(remove_knowledge_file(project(), "p1", "no-such-id", {}, pack_edited)),
              "");
    EXPECT_EQ(read_manifest(project(), "default", "p1"), two);

    fs::remove(files_dir() / "b.md");  // already gone: no error, the record goes
    ASSERT_EQ(
        store_outcome(remove_knowledge_file(project(), "p1", two.files[1].id, {}, pack_edited)),
        "");
    ASSERT_EQ(
        store_outcome(remove_knowledge_file(project(), "p1", two.files[0].id, {}, pack_edited)),
        "");
    const KnowledgeManifest none = read_manifest(project(), "default", "p1");
    EXPECT_TRUE(none.files.empty());
    EXPECT_EQ(none.pack.updated_at, pack_edited);
    EXPECT_TRUE(folder_names(files_dir()).empty());
}

TEST_F(KnowledgeStore, DeletingPacks) {
    // Deleting what is not there succeeds, so a delete can be repeated.
    EXPECT_EQ(store_outcome(delete_knowledge_pack(project(), "unknown")), "");
    ASSERT_EQ(store_outcome(delete_knowledge_pack(project(), "p1")), "");
    EXPECT_FALSE(fs::exists(knowledge_root(project(), "default") / "p1"));
    // Adding to a deleted pack is refused and must not bring its folder back.
    EXPECT_EQ(store_outcome(add_knowledge_text_file(project(), "p1", "a.md", "", {}, pack_edited)),
              "Knowledge pack not found");
}

TEST_F(KnowledgeStore, SavingAPackWhoseManifestVanishedStartsItAgain) {
    ASSERT_EQ(
        store_outcome(add_knowledge_text_file(project(), "p1", "a.md", "A", {}, pack_created)), "");
    // Only the manifest goes; a.md stays in the files folder. Saving does not gather it up again,
    // so the new list is empty.
    fs::remove(manifest_path(project(), "default", "p1"));
    ASSERT_EQ(store_outcome(save_knowledge_pack(project(), pack_named("p1", "Again"), false, {},
                                                pack_edited)),
              "");
    EXPECT_TRUE(read_manifest(project(), "default", "p1").files.empty());
}

}  // namespace
}  // namespace varnolith::test
