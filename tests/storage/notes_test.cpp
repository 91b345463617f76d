/*
 * Runs the notes functions on a temporary folder and checks both what they return and what is left
 * on disk. Listing builds a tree of NoteNode values, tested for its order, depth, size and
 * handling of links. The editing functions take the notes folder along with the path to change, so
 * that they can refuse a path that leads out of it. NotesFolder puts the notes one level below the
 * temporary folder, which leaves room beside them for outside files that must stay unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_helpers.hpp"
#include "storage/notes.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;

// The names of a node's children, folders marked with a trailing "/".
std::vector<std::string> child_names(const NoteNode& node) {
    std::vector<std::string> names;
    for (const NoteNode& child : node.children)
        names.push_back(child.is_dir ? child.name + "/" : child.name);
    return names;
}

// The order of the members matters: notes is computed from dir, and members are initialised in the
// order of their declaration. The constructor body runs after both, so the folder exists before a
// test adds to it.
struct NotesFolder {
    TempDir dir;
    fs::path notes = dir / "notes";
    NotesFolder() { fs::create_directories(notes); }
    // The relative path may name folders that do not exist yet, such as "inner/a.md"; the tests
    // rely on write_file to create them.
    void file(const std::string& relative, std::string_view text = "x") {
        write_file(notes / relative, text);
    }
    void folder(const std::string& relative) { fs::create_directories(notes / relative); }
};

TEST(ListNotes, ShowsNotesAndFoldersInTheirOrder) {
    const struct {
        const char* name;
        std::function<void(NotesFolder&)> fill;
        std::vector<std::string> children;
    } cases[] = {
        {"empty", [](NotesFolder&) {}, {}},
        {"hidden_and_other_files",
         [](NotesFolder& f) {
             f.file("a.txt");
             f.file(".hidden.md");
             f.folder(".drafts");
         },
         {}},
        {"note_extensions",
         [](NotesFolder& f) {
             // Only a last extension of .md or .markdown counts, in any mix of case, so x.md.bak,
             // md and README are left out, and so is the bare .md. Names are compared in lower
             // case: "plan.markdown" comes before "plan.md" because 'a' is less than 'd'. A plain
             // byte order would put Plan.MD first.
             for (const char* n :
                  {"Plan.MD", "plan.markdown", "x.Markdown", "x.md.bak", "md", "README", ".md"})
                 f.file(n);
         },
         {"plan.markdown", "Plan.MD", "x.Markdown"}},
        {"folders_first_then_names_lower_cased",
         [](NotesFolder& f) {
             f.file("beta.md");
             f.file("Alpha.md");
             f.folder("zeta");
             f.folder("Archive");
         },
         {"Archive/", "zeta/", "Alpha.md", "beta.md"}},
        {"unicode_lower_casing",
         [](NotesFolder& f) {
             // In lower case this name is C3 A9 t C3 A9, while the next one is C3 A9 t e. They
             // first differ at the byte after the t, where 'e' (65) is less than C3, so the second
             // file is listed first. Lowering only ASCII letters would reverse them, since C3 89
             // is less than C3 A9. The name f.md starts with 66 and so leads the list.
             f.file("\xC3\x89t\xC3\xA9.md");  // Été
             f.file("\xC3\xA9te.md");         // éte
             f.file("f.md");
         },
         {"f.md", "\xC3\xA9te.md", "\xC3\x89t\xC3\xA9.md"}},
        {"not_utf8_note_is_nameless", [](NotesFolder& f) { f.file("caf\xE9.md"); }, {""}},
        {"not_utf8_folder_is_named_notes", [](NotesFolder& f) { f.folder("caf\xE9"); }, {"notes/"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the files of one case out of the next listing.
        NotesFolder f;
        c.fill(f);
        auto tree = list_notes(f.notes);
        ASSERT_TRUE(tree.has_value()) << tree.error();
        EXPECT_EQ(tree->name, "notes");
        EXPECT_TRUE(tree->is_dir);
        EXPECT_EQ(child_names(*tree), c.children);
    }
}

TEST(ListNotes, StopsTenFoldersDownWithoutAnError) {
    NotesFolder f;
    std::string relative;
    // Builds "d1/d2/.../d11", one folder deeper than the listing goes.
    for (int level = 1; level <= 11; ++level)
        relative += (level > 1 ? "/d" : "d") + std::to_string(level);
    f.file(relative + "/deep.md");
    // This gives d1 both a folder and a note. Folders are listed first, so front() is still d2 and
    // the walk below can go on.
    f.file("d1/top.md");

    auto tree = list_notes(f.notes);
    ASSERT_TRUE(tree.has_value()) << tree.error();
    const NoteNode* node = &*tree;
    int levels = 0;
    // Follows the first child down while it is a folder: reaching d1 makes levels 1, and reaching
    // d10 makes it 10.
    while (!node->children.empty() && node->children.front().is_dir) {
        node = &node->children.front();
        ++levels;
    }
    EXPECT_EQ(levels, 10);  // d11 and the note in it are left out
    // The walk would also stop at a note, so this check is needed to show that d10 is listed with
    // nothing in it.
    EXPECT_TRUE(node->children.empty());
}

TEST(ListNotes, ExaminesAtMostFiveHundredEntriesOfAFolder) {
    NotesFolder f;
    // The order in which a folder yields its entries is not fixed, so the test can only count the
    // notes, not say which ones are kept. The 600 files must stay above max_note_folder_entries
    // for the limit to be reached.
    for (int i = 0; i < 600; ++i) f.file("n" + std::to_string(i) + ".md");
    auto tree = list_notes(f.notes);
    ASSERT_TRUE(tree.has_value());
    EXPECT_EQ(tree->children.size(), max_note_folder_entries);
}

TEST(ListNotes, ShowsALinkedFolderWithoutEnteringIt) {
    const struct {
        const char* name;
        std::function<fs::path(NotesFolder&)> target;  // what the link "linked" points to
    } cases[] = {
        {"outside_folder",
         [](NotesFolder& f) {
             write_file(f.dir / "elsewhere" / "secret.md", "s");
             return f.dir / "elsewhere";
         }},
        {"loop_to_the_notes_folder", [](NotesFolder& f) { return f.notes; }},
        {"loop_to_its_own_parent",
         [](NotesFolder& f) {
             f.file("inner/a.md");
             return f.notes / "inner";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NotesFolder f;
        // The target has to be made before the link path is chosen, because the last case creates
        // "inner" here and the next statement looks for it.
        const fs::path target = c.target(f);
        // With "inner" present the link becomes notes/inner/linked and points to inner itself, the
        // folder that holds it. In the other two cases it lies directly in the notes folder.
        const fs::path link =
            fs::exists(f.notes / "inner") ? f.notes / "inner" / "linked" : f.notes / "linked";
        fs::create_directory_symlink(target, link);

        auto tree = list_notes(f.notes);
        ASSERT_TRUE(tree.has_value()) << tree.error();
        // In the last case "inner" is the only entry of the notes folder, so the front child is
        // the folder that holds the link.
        const NoteNode* holder = link.parent_path() == f.notes ? &*tree : &tree->children.front();
        const auto it = std::find_if(holder->children.begin(), holder->children.end(),
                                     [](const NoteNode& n) { return n.name == "linked"; });
        ASSERT_NE(it, holder->children.end());
        EXPECT_TRUE(it->is_dir);
        // Both loops would repeat the same folders at deeper levels if the listing followed the
        // link, and the outside folder would show secret.md.
        EXPECT_TRUE(it->children.empty());
        EXPECT_EQ(it->link_target, target.string());  // the tree marks it as a link
    }
    // A plain folder is no link.
    NotesFolder f;
    f.file("plain/a.md");
    auto tree = list_notes(f.notes);
    ASSERT_TRUE(tree.has_value()) << tree.error();
    EXPECT_EQ(tree->children.front().link_target, std::nullopt);
}

TEST(ListNotes, AnUnreadableNotesFolderFails) {
    TempDir dir;
    auto tree = list_notes(dir / "missing");
    ASSERT_FALSE(tree.has_value());
    // Only the start is compared, which leaves the rest of the message free to change.
    EXPECT_TRUE(tree.error().starts_with("Failed to read directory: No such file or directory"))
        << tree.error();
}

TEST(NoteFiles, ReadSaveCreateAndTheirFailures) {
    NotesFolder f;
    f.file("a.md", "old");
    ASSERT_TRUE(save_note(f.notes, f.notes / "a.md", "new"));
    EXPECT_EQ(read_note(f.notes / "a.md").value(), "new");

    auto missing = read_note(f.notes / "none.md");
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().starts_with("Failed to read note: No such file"))
        << missing.error();
    // E9 begins a longer UTF-8 sequence that does not follow here, so the text is invalid. The
    // read must fail, not return altered text that a later save would write over the original
    // bytes.
    f.file("bad.md", "caf\xE9");
    EXPECT_FALSE(read_note(f.notes / "bad.md"));

    // A save into a folder deleted meanwhile fails and does not bring the folder back.
    auto gone = save_note(f.notes, f.notes / "gone" / "x.md", "t");
    ASSERT_FALSE(gone);
    EXPECT_TRUE(gone.error().starts_with("Failed to save note: ")) << gone.error();
    EXPECT_FALSE(fs::exists(f.notes / "gone"));

    // Unlike save_note, create_note makes the missing parent folder "sub".
    auto created = create_note(f.notes, f.notes / "sub" / "b.md", "# b\n\n");
    ASSERT_TRUE(created) << created.error();
    EXPECT_EQ(file_text(f.notes / "sub" / "b.md"), "# b\n\n");
    // The refused call must leave the text "new" that save_note wrote above.
    auto again = create_note(f.notes, f.notes / "a.md", "replaced");
    EXPECT_EQ(again.error(), "Note already exists: a.md");
    EXPECT_EQ(file_text(f.notes / "a.md"), "new");

    EXPECT_TRUE(create_note_folder(f.notes, f.notes / "drafts"));
    EXPECT_EQ(create_note_folder(f.notes, f.notes / "drafts").error(),
              "Folder already exists: drafts");
}

TEST(NoteFiles, RenameGivesNotesTheirExtension) {
    // A rename adds .md to a note unless the new name ends in exactly that, so "Plans.MD" becomes
    // "Plans.MD.md", although the listing accepts .MD as a note. A folder keeps the name as typed,
    // even one ending in .md.
    const struct {
        const char* name;
        bool folder;
        const char* new_name;
        const char* expected;
    } cases[] = {
        {"plain", false, "plans", "plans.md"},
        {"with_extension", false, "plans.md", "plans.md"},
        {"other_case", false, "Plans.MD", "Plans.MD.md"},
        {"folder_keeps_name", true, "plans.md", "plans.md"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NotesFolder f;
        // The kind of entry is not passed to rename_note_entry, so what lies on disk at this path
        // has to match the case.
        const fs::path entry = f.notes / (c.folder ? "ideas" : "ideas.md");
        if (c.folder)
            f.folder("ideas");
        else
            f.file("ideas.md");
        auto renamed = rename_note_entry(f.notes, entry, c.new_name);
        ASSERT_TRUE(renamed) << renamed.error();
        EXPECT_EQ(*renamed, f.notes / c.expected);
        EXPECT_TRUE(fs::exists(f.notes / c.expected));
    }
    NotesFolder f;
    f.file("a.md");
    f.file("b.md");
    // The clash is found on the completed name: "b" becomes b.md first, and that file exists.
    EXPECT_EQ(rename_note_entry(f.notes, f.notes / "a.md", "b").error(),
              "A note with that name already exists: b.md");
}

TEST(NoteFiles, MoveKeepsTheNameAndNeverReplaces) {
    NotesFolder f;
    f.file("a.md", "top");
    f.file("work/a.md", "inner");
    // The third argument is the folder to move into, and the entry keeps its own name, so the move
    // aims at work/a.md, which is taken.
    auto clash = move_note_entry(f.notes, f.notes / "a.md", f.notes / "work");
    EXPECT_EQ(clash.error(), "Destination already exists: a.md");
    EXPECT_EQ(file_text(f.notes / "a.md"), "top");
    EXPECT_EQ(file_text(f.notes / "work" / "a.md"), "inner");

    // No "archive" folder exists yet; the move creates it.
    auto up = move_note_entry(f.notes, f.notes / "work" / "a.md", f.notes / "archive");
    ASSERT_TRUE(up) << up.error();
    EXPECT_EQ(*up, f.notes / "archive" / "a.md");
    // The folder already lies in the notes folder, so moving it there meets its own name and is
    // refused as a clash.
    auto to_root = move_note_entry(f.notes, f.notes / "archive", f.notes);
    EXPECT_EQ(to_root.error(), "Destination already exists: archive");
    // A folder moves with its contents: the note that began as work/a.md ends as
    // work/archive/a.md.
    auto folder = move_note_entry(f.notes, f.notes / "archive", f.notes / "work");
    ASSERT_TRUE(folder) << folder.error();
    EXPECT_EQ(file_text(f.notes / "work" / "archive" / "a.md"), "inner");
}

TEST(NoteFiles, DeleteRemovesFoldersWholeAndLinksAsLinks) {
    NotesFolder f;
    f.file("work/a.md");
    f.file("work/sub/b.md");
    ASSERT_TRUE(delete_note_entry(f.notes, f.notes / "work"));
    EXPECT_FALSE(fs::exists(f.notes / "work"));

    write_file(f.dir / "kept" / "k.md", "k");
    fs::create_directory_symlink(f.dir / "kept", f.notes / "link");
    ASSERT_TRUE(delete_note_entry(f.notes, f.notes / "link"));
    // symlink_status looks at the link itself. A plain exists follows links, so it would also be
    // false for a link left behind after its target had been deleted.
    EXPECT_FALSE(fs::exists(fs::symlink_status(f.notes / "link")));
    // Deleting the link must not empty the folder it points to.
    EXPECT_EQ(file_text(f.dir / "kept" / "k.md"), "k");

    auto missing = delete_note_entry(f.notes, f.notes / "none.md");
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().starts_with("Failed to delete note: ")) << missing.error();
}

// Typed names joined to the notes folder, as the dialogs would join them.
const std::string typed_names[] = {"../x", "/abs", std::string("x\0y", 3)};

// Runs each operation with each typed name in a new folder. Joining does not confine a name:
// "../x" climbs to the file x beside the notes, and an absolute name replaces the base, so notes /
// "/abs" is just "/abs". The third name holds a NUL, where a system call would stop reading, so
// "x\0y" would act on "x". It is built with its length of 3 because the literal alone would end at
// the NUL.
TEST(NoteFiles, NoOperationReachesOutsideTheNotesFolder) {
    using Op = std::function<bool(NotesFolder&, const fs::path& target)>;
    const struct {
        const char* name;
        Op run;  // true when the operation went ahead
    } ops[] = {
        {"save",
         [](NotesFolder& f, const fs::path& t) { return bool(save_note(f.notes, t, "t")); }},
        {"create_note",
         [](NotesFolder& f, const fs::path& t) { return bool(create_note(f.notes, t, "t")); }},
        {"create_folder",
         [](NotesFolder& f, const fs::path& t) { return bool(create_note_folder(f.notes, t)); }},
        {"delete",
         [](NotesFolder& f, const fs::path& t) { return bool(delete_note_entry(f.notes, t)); }},
        {"rename_from", [](NotesFolder& f,
                           const fs::path& t) { return bool(rename_note_entry(f.notes, t, "r")); }},
        {"move_from",
         [](NotesFolder& f, const fs::path& t) {
             // The destination is an existing folder inside the notes, so a refusal can only come
             // from the source path. The next case turns this round, with a good source and a bad
             // destination.
             return bool(move_note_entry(f.notes, t, f.notes / "in"));
         }},
        {"move_into",
         [](NotesFolder& f, const fs::path& t) {
             return bool(move_note_entry(f.notes, f.notes / "in" / "a.md", t));
         }},
    };
    for (const auto& op : ops) {
        for (const std::string& name : typed_names) {
            SCOPED_TRACE(std::string(op.name) + " " + name);
            NotesFolder f;
            f.file("in/a.md", "a");
            // This is the file that notes/../x leads to, so a save, delete or move that got
            // through would change or remove it.
            write_file(f.dir / "x", "outside");
            EXPECT_FALSE(op.run(f, f.notes / name));
            EXPECT_EQ(file_text(f.dir / "x"), "outside");
            EXPECT_EQ(file_text(f.notes / "in" / "a.md"), "a");
        }
    }
}

// Here the path text stays below the notes folder, and only the link in the middle leads out.
// Comparing path prefixes would not notice, so the operations have to look at what is on disk.
TEST(NoteFiles, NothingGoesThroughALinkedFolder) {
    NotesFolder f;
    write_file(f.dir / "outside" / "o.md", "o");
    fs::create_directory_symlink(f.dir / "outside", f.notes / "link");
    f.file("a.md", "a");
    const fs::path through = f.notes / "link" / "o.md";

    EXPECT_FALSE(save_note(f.notes, through, "changed"));
    EXPECT_FALSE(create_note(f.notes, f.notes / "link" / "new.md", "n"));
    EXPECT_FALSE(create_note_folder(f.notes, f.notes / "link" / "sub"));
    EXPECT_FALSE(delete_note_entry(f.notes, through));
    EXPECT_FALSE(rename_note_entry(f.notes, through, "p"));
    EXPECT_FALSE(move_note_entry(f.notes, f.notes / "a.md", f.notes / "link"));
    // The list shows that nothing was added, renamed or removed outside, and the text check after
    // it that the save did not write.
    EXPECT_EQ(folder_names(f.dir / "outside"), std::vector<std::string>{"o.md"});
    EXPECT_EQ(file_text(f.dir / "outside" / "o.md"), "o");
    // This comes last because it removes the link the checks above depend on. The entry deleted is
    // the link, whose own parent is the notes folder, so the path does not pass through a link.
    EXPECT_TRUE(delete_note_entry(f.notes, f.notes / "link"));  // the link itself may go
}

// A new name must be a single component. Even "a/b", which would stay inside the notes folder, is
// refused, because it would turn a rename into a move.
TEST(NoteFiles, RenameRefusesANameThatIsNotOnePlainName) {
    for (const std::string& name :
         {std::string("../x"), std::string("a/b"), std::string("/abs"), std::string("x\0y", 3)}) {
        SCOPED_TRACE(name);
        NotesFolder f;
        f.folder("work");
        EXPECT_FALSE(rename_note_entry(f.notes, f.notes / "work", name));
        // The folder keeps its old name, and nothing new has appeared beside it.
        EXPECT_EQ(folder_names(f.notes), std::vector<std::string>{"work"});
    }
}

}  // namespace
}  // namespace varnolith::test
