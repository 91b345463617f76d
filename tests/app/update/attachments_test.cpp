/*
 * Runs the attachment messages against a project on disk and checks each outcome in the item's
 * records, the saved item file, the attachment folder and the toasts. Adding a picked file takes
 * two steps: the message yields a blocking task that copies the file, and the task's answer then
 * records it on the item. The driver's run carries both steps through, while app_update alone
 * stops at the task, which lets a test look in between or avoid launching anything. Dialog answers
 * and clipboard pictures are scripted on the runner. Issues and bugs keep attachment records,
 * whereas an epic gets the file but no record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/attachments.hpp"
#include "app/message/notifications.hpp"
#include "app/message/window.hpp"
#include "app/tasks/attachment_tasks.hpp"
#include "items_fixture.hpp"
#include "png_read.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;

// Also the source of the pasted files' names, paste-20231114-221500.
const Timestamp later{1'700'000'100, 0};  // 2023-11-14 22:15:00 UTC

// The ids stand for the kinds throughout: PRO-1 is an issue, PRO-2 a bug and PRO-3 an epic.
struct AttachmentsUpdate : ItemsProject {
    void SetUp() override {
        ItemsProject::SetUp();
        add<Issue>("PRO-1");
        add<Bug>("PRO-2");
        add<Epic>("PRO-3");
        // Set once the items exist, so a change time equal to this one points to the attachment
        // action under test.
        d.at(later.seconds);
    }

    fs::path folder(const std::string& id) const { return data / "attachments" / id; }
    // Writes the file to be attached apart from the attachment folders and returns its path.
    // Calling it again with the same name overwrites the file, which is how tests attach two
    // different contents under one name.
    fs::path source(const std::string& name, std::string_view text = "log") {
        write_file(dir / "in" / name, text);
        return dir / "in" / name;
    }
    // Returns the live list, so tests can also assign records through it. The id must belong to an
    // issue or a bug: the second lookup is dereferenced unchecked, so an epic's id must not be
    // passed.
    std::vector<Attachment>& records(const std::string& id) {
        if (Issue* i = find(d.app.issues, id)) return i->attachments;
        return find(d.app.bugs, id)->attachments;
    }
    // The pointer refers into the vector and holds only until the vector grows or shrinks. Null
    // means no item has that id.
    template <class Item>
    static Item* find(std::vector<Item>& items, const std::string& id) {
        for (Item& i : items)
            if (i.id == id) return &i;
        return nullptr;
    }
    // The answer captures the paths by value because it runs later, when the dialog opens. An
    // empty list stands for a cancelled dialog.
    void choose(std::vector<fs::path> chosen) {
        d.runner.answer_dialogs([chosen](const runtime::DialogRequest&) { return chosen; });
    }
    // Clears both the project and its path, so neither can pass for an open project.
    void close_project() {
        d.app.project.reset();
        d.app.project_path.reset();
    }
    // Every other field keeps its default, so comparing with such a record also shows that nothing
    // else was filled in.
    static Attachment named(std::string filename) {
        Attachment a;
        a.filename = std::move(filename);
        return a;
    }
};

TEST_F(AttachmentsUpdate, AChosenFileIsCopiedAndRecordedOnTheIssueOrBugOnly) {
    const struct {
        const char* name;
        std::string id;
        bool recorded;
    } cases[] = {{"issue", "PRO-1", true}, {"bug", "PRO-2", true}, {"epic", "PRO-3", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The epic case expects no toast at all, so those of the earlier cases must be gone.
        d.app.toasts.clear();
        // The case name is the file's content, so the copy can be traced to this case's source.
        choose({source("report.txt", c.name)});

        d.run(msg::AddAttachment{c.id});

        // Checked before the split below: the file is copied for an epic as well, it is just not
        // recorded.
        EXPECT_EQ(file_text(folder(c.id) / "report.txt"), c.name);
        if (!c.recorded) {
            EXPECT_TRUE(d.app.toasts.empty());
            // Leaves before records() is called, which has no list for an epic.
            continue;
        }
        Attachment expected;
        expected.filename = "report.txt";
        expected.original_path = (dir / "in" / "report.txt").string();
        expected.added_at = later;
        // The whole record is compared, so the description must still be at its default for a
        // picked file.
        EXPECT_EQ(records(c.id), std::vector<Attachment>{expected});
        const auto saved =
            c.id == "PRO-1" ? read_issue(c.id).attachments : read_bug(c.id).attachments;
        EXPECT_EQ(saved, std::vector<Attachment>{expected});
        EXPECT_EQ(toast_texts(), std::vector<std::string>{"Attachment added"});
        EXPECT_EQ(d.app.toasts.back().level, ToastLevel::Success);
    }
    EXPECT_EQ(read_issue("PRO-1").timestamps.updated_at, later);
}

TEST_F(AttachmentsUpdate, TheCopyRunsAsATaskAndASecondFileOfTheSameNameIsNumbered) {
    // Calls the update alone, so the task is handed back without having run.
    Task pick = app_update(d.app, msg::AttachmentFilePicked{"PRO-1", source("a.png")}, d.clock);
    ASSERT_NE(pick.as<Task::Blocking>(), nullptr);
    EXPECT_TRUE(records("PRO-1").empty());  // recorded when the copy answers
    // Runs the copy and delivers its answer, which is what adds the record.
    d.run_task(std::move(pick));
    d.run(msg::AttachmentFilePicked{"PRO-1", source("a.png")});
    ASSERT_EQ(records("PRO-1").size(), 2u);
    EXPECT_EQ(records("PRO-1")[0].filename, "a.png");
    // Numbering starts at 2 and goes before the extension, so the file type stays recognizable.
    EXPECT_EQ(records("PRO-1")[1].filename, "a-2.png");
}

// A file whose name is as long as a name can be is attached twice: the second copy's name is
// shortened to make room for its number.
TEST_F(AttachmentsUpdate, ALongestNameAttachedTwiceIsShortenedForItsNumber) {
    // 251 + 4 = 255 bytes, the longest name common Linux file systems allow.
    const std::string name = std::string(251, 'n') + ".log";
    d.run(msg::AttachmentFilePicked{"PRO-1", source(name, "first")});
    d.run(msg::AttachmentFilePicked{"PRO-1", source(name, "second")});
    // The number needs two characters, so two of the n's give way: 249 + 2 + 4 = 255. The
    // extension is kept whole.
    const std::string numbered = std::string(249, 'n') + "-2.log";
    ASSERT_EQ(records("PRO-1").size(), 2u)
        << (d.app.toasts.empty() ? "" : d.app.toasts.back().text);
    EXPECT_EQ(records("PRO-1")[0].filename, name);
    EXPECT_EQ(records("PRO-1")[1].filename, numbered);
    EXPECT_EQ(file_text(folder("PRO-1") / name), "first");
    EXPECT_EQ(file_text(folder("PRO-1") / numbered), "second");
}

TEST_F(AttachmentsUpdate, AttachingFailuresAreShownAndRecordNothing) {
    // Each case breaks one thing. The first two have a real source file but an unusable id, the
    // third has a path ending in ".." and so no file name to take over, and the last names a
    // source that does not exist.
    const struct {
        const char* name;
        std::string id;
        fs::path path;
        const char* toast;
    } cases[] = {
        {"empty_id", "", source("a.png"),
         "Failed to add attachment: invalid project structure: Item ID cannot be empty"},
        {"dot_id", ".", source("a.png"),
         "Failed to add attachment: invalid project structure: Item ID contains invalid path "
         "characters"},
        {"no_name", "PRO-1", dir / "in" / "..",
         "Failed to add attachment: invalid project structure: Invalid filename"},
        {"missing", "PRO-1", dir / "gone.png",
         "Failed to add attachment: I/O error: No such file or directory (os error 2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.app.toasts.clear();
        d.run(msg::AttachmentFilePicked{c.id, c.path});
        EXPECT_EQ(toast_texts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(d.app.toasts.back().level, ToastLevel::Error);
        EXPECT_TRUE(records("PRO-1").empty());
    }
    // The folder may have been created before the failure, but no partial copy may be left in it.
    EXPECT_TRUE(!fs::exists(folder("PRO-1")) || fs::is_empty(folder("PRO-1")));
}

TEST_F(AttachmentsUpdate, CancellingOrNoProjectChangesNothing) {
    // An empty answer is what a cancelled dialog gives.
    choose({});
    d.run(msg::AddAttachment{"PRO-1"});
    EXPECT_EQ(d.runner.effects().size(), 1u);  // the dialog was shown
    close_project();
    d.run(msg::AddAttachment{"PRO-1"});
    EXPECT_EQ(d.runner.effects().size(), 2u);  // shown without a project too
    // Without a project there is nowhere to copy to, so not even a task is started.
    EXPECT_TRUE(
        app_update(d.app, msg::AttachmentFilePicked{"PRO-1", source("a.png")}, d.clock).is_none());
    EXPECT_TRUE(app_update(d.app, msg::PasteImageAttachment{"PRO-1"}, d.clock).is_none());
    d.run(msg::RemoveAttachment{"PRO-1", "a.png"});
    d.run(msg::OpenAttachment{"PRO-1", "a.png"});
    EXPECT_TRUE(d.app.toasts.empty());
    // Nothing may have created the folder along the way, not even empty.
    EXPECT_FALSE(fs::exists(data / "attachments"));
}

TEST_F(AttachmentsUpdate, RemovingDropsEveryRecordOfTheNameAndTheFolderOnceEmpty) {
    // Two records share the name a.png while only one such file exists, so one removal has to drop
    // both records and delete one file.
    records("PRO-1") = {named("a.png"), named("b.png"), named("a.png")};
    // Saves the records set by hand, so the item file starts out with the same list as memory.
    write(d.app.issues[0]);
    write_file(folder("PRO-1") / "a.png", "a");
    write_file(folder("PRO-1") / "b.png", "b");

    d.run(msg::RemoveAttachment{"PRO-1", "a.png"});
    EXPECT_EQ(records("PRO-1"), std::vector<Attachment>{named("b.png")});
    // The folder stays as long as another attachment is in it.
    EXPECT_EQ(folder_names(folder("PRO-1")), std::vector<std::string>{"b.png"});
    EXPECT_EQ(read_issue("PRO-1").attachments, std::vector<Attachment>{named("b.png")});
    EXPECT_EQ(read_issue("PRO-1").timestamps.updated_at, later);

    d.run(msg::RemoveAttachment{"PRO-1", "b.png"});
    EXPECT_TRUE(records("PRO-1").empty());
    // Taking the last file removes the folder too.
    EXPECT_FALSE(fs::exists(folder("PRO-1")));
    // One toast for each removal message, although the first dropped two records.
    EXPECT_EQ(toast_texts(),
              (std::vector<std::string>{"Attachment removed", "Attachment removed"}));
}

TEST_F(AttachmentsUpdate, RemovingARecordWhoseFileIsGoneOrOutsideDropsOnlyTheRecord) {
    // From attachments/PRO-2, the path ../../project.yaml climbs to the project file itself.
    // Removing that record must not delete it.
    records("PRO-2") = {named("gone.png"), named("../../project.yaml")};
    // Kept for comparison, so a rewrite of the project file would show as well as a deletion.
    const std::string project_text = file_text(data / "project.yaml");

    d.run(msg::RemoveAttachment{"PRO-2", "gone.png"});
    d.run(msg::RemoveAttachment{"PRO-2", "../../project.yaml"});
    d.run(msg::RemoveAttachment{"PRO-3", "x.png"});  // an epic: no record, no notice

    // A missing or outside file does not block the removal; otherwise such a record could never be
    // cleared.
    EXPECT_TRUE(records("PRO-2").empty());
    EXPECT_EQ(file_text(data / "project.yaml"), project_text);
    EXPECT_EQ(toast_texts(),
              (std::vector<std::string>{"Attachment removed", "Attachment removed"}));
}

// The item's folder is a link to a folder outside the project: removing deletes nothing there
// and keeps the record, adding copies nothing into it, and both say so.
TEST_F(AttachmentsUpdate, ALinkedItemFolderIsNeverWrittenOrRemovedThrough) {
    write_file(dir / "outside" / "a.png", "theirs");
    // Creates only the parent, because the item's own folder name has to be free for the link.
    fs::create_directories(data / "attachments");
    fs::create_directory_symlink(dir / "outside", folder("PRO-1"));
    records("PRO-1") = {named("a.png")};

    d.run(msg::RemoveAttachment{"PRO-1", "a.png"});
    choose({source("b.txt")});
    d.run(msg::AddAttachment{"PRO-1"});

    // The file behind the link was not deleted and b.txt was not copied next to it.
    EXPECT_EQ(folder_names(dir / "outside"), std::vector<std::string>{"a.png"});
    EXPECT_EQ(file_text(dir / "outside" / "a.png"), "theirs");
    EXPECT_TRUE(fs::is_symlink(folder("PRO-1")));
    // The record stays, unlike one whose file is merely missing: here the file still exists and
    // the removal was refused.
    EXPECT_EQ(records("PRO-1"), std::vector<Attachment>{named("a.png")});
    const std::string refusal = "invalid project structure: Folder " + folder("PRO-1").string() +
                                " is a symbolic link; files are not written or removed through it";
    EXPECT_EQ(toast_texts(), (std::vector<std::string>{"Failed to remove attachment: " + refusal,
                                                       "Failed to add attachment: " + refusal}));
}

TEST_F(AttachmentsUpdate, OpeningHandsAnExistingFileToTheOpenerAndNamesWhatIsWrongOtherwise) {
    write_file(folder("PRO-1") / "a.png", "a");
    // This file really exists where ../../project.yaml.png leads from the item's folder, so the
    // "not found" toast below comes from its place outside that folder and not from its absence.
    write_file(data / "project.yaml.png", "outside");
    // Only the returned task is inspected; running it would launch a real opener on the machine.
    EXPECT_NE(
        app_update(d.app, msg::OpenAttachment{"PRO-1", "a.png"}, d.clock).as<Task::Blocking>(),
        nullptr);
    EXPECT_TRUE(d.app.toasts.empty());

    const struct {
        const char* name;
        std::string id, file;
        const char* toast;
    } cases[] = {
        {"missing", "PRO-1", "b.png", "Attachment file not found"},
        {"outside", "PRO-1", "../../project.yaml.png", "Attachment file not found"},
        {"bad_id", "a/b", "a.png",
         "Invalid attachment: invalid project structure: Item ID contains invalid path characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.app.toasts.clear();
        EXPECT_TRUE(app_update(d.app, msg::OpenAttachment{c.id, c.file}, d.clock).is_none());
        EXPECT_EQ(toast_texts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(d.app.toasts.back().level, ToastLevel::Error);
    }
}

// The launcher is passed in, so no program is started. The space in the path shows that it travels
// as one argument and is not split as a shell would do.
TEST(OpenAttachmentTask, PassesTheFileAsOneArgumentAndReportsAFailedOpener) {
    const struct {
        const char* name;
        // A value is the opener's exit status, where anything but 0 is a failure. An error means
        // it could not be started at all.
        Result<int, std::string> outcome;
        const char* toast;  // null: nothing shown
    } cases[] = {
        {"opened", 0, nullptr},
        {"non_zero_exit", 4, "Failed to open file: xdg-open exited with status 4"},
        {"not_started", Unexpected{std::string("xdg-open: No such file or directory")},
         "Failed to open file: xdg-open: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<std::string>> runs;
        runtime::SyncRunner<Message> runner;
        // The fake launcher records the argument list it is given and returns the outcome of the
        // case.
        const auto answers =
            runner.run(tasks::open_attachment_task("/p/.varnolith/attachments/PRO-1/my shot.png",
                                                   [&](const std::vector<std::string>& argv) {
                                                       runs.push_back(argv);
                                                       return c.outcome;
                                                   }));
        EXPECT_EQ(runs, (std::vector<std::vector<std::string>>{
                            {"xdg-open", "/p/.varnolith/attachments/PRO-1/my shot.png"}}));
        // Stops the test here if no answer came, since the lines below index into the list.
        ASSERT_EQ(answers.size(), 1u);
        if (!c.toast) {
            // A task must answer with some message, so success is reported as one that has no
            // effect.
            EXPECT_NE(answers[0].get_if<msg::Ignored>(), nullptr);
            continue;
        }
        const auto* toast = answers[0].get_if<msg::ShowToast>();
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->text, c.toast);
        EXPECT_EQ(toast->level, ToastLevel::Error);
    }
}

TEST_F(AttachmentsUpdate, APastedPictureIsStoredAsAPngAndRecorded) {
    // Two pixels side by side with four bytes each, red, green, blue and alpha. The second is half
    // transparent, so a lost or premultiplied alpha channel would change the bytes read back.
    const std::vector<std::uint8_t> pixels = {1, 2, 3, 255, 4, 5, 6, 128};
    d.runner.set_clipboard_image(runtime::ClipboardImage{2, 1, pixels});

    d.run(msg::PasteImageAttachment{"PRO-2"});
    // Pasted again within the same second, so the name made from the time is already taken and
    // gets a number.
    d.run(msg::PasteImageAttachment{"PRO-2"});

    ASSERT_EQ(records("PRO-2").size(), 2u);
    const Attachment& first = records("PRO-2")[0];
    EXPECT_EQ(first.filename, "paste-20231114-221500.png");
    EXPECT_EQ(records("PRO-2")[1].filename, "paste-20231114-221500-2.png");
    EXPECT_EQ(first.description, "Pasted from clipboard");
    // A pasted picture has no source file to name.
    EXPECT_EQ(first.original_path, std::nullopt);
    EXPECT_EQ(first.added_at, later);
    EXPECT_EQ(read_bug("PRO-2").attachments, records("PRO-2"));
    // Decoded again rather than compared byte for byte, so the test does not depend on how the PNG
    // is compressed.
    const auto png = read_png(folder("PRO-2") / first.filename);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 2u);
    EXPECT_EQ(png->rgba, pixels);
    EXPECT_EQ(toast_texts(), (std::vector<std::string>{"Image pasted from clipboard",
                                                       "Image pasted from clipboard"}));
}

TEST_F(AttachmentsUpdate, PastingFailuresAreShownAsTheyAre) {
    const struct {
        const char* name;
        std::string id;
        // The too_wide case carries only 16 bytes, far too few for its width, yet it is reported
        // as too large, so the size is checked before the buffer length. The short_buffer case
        // needs 2 x 2 x 4 = 16 bytes and has 15.
        runtime::ClipboardImageResult clipboard;
        const char* toast;  // null: nothing shown
        bool file_written;
    } cases[] = {
        {"no_picture", "PRO-1", Unexpected{std::string("No image in clipboard")},
         "No image in clipboard", false},
        {"too_wide", "PRO-1", runtime::ClipboardImage{16'385, 1, std::vector<std::uint8_t>(16)},
         "Clipboard image too large", false},
        {"short_buffer", "PRO-1", runtime::ClipboardImage{2, 2, std::vector<std::uint8_t>(15)},
         "Save failed: invalid project structure: Invalid image data dimensions", false},
        {"bad_id", "..", runtime::ClipboardImage{1, 1, std::vector<std::uint8_t>(4)},
         "Save failed: invalid project structure: Item ID contains invalid path characters", false},
        {"epic", "PRO-3", runtime::ClipboardImage{1, 1, std::vector<std::uint8_t>(4)}, nullptr,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.app.toasts.clear();
        d.runner.set_clipboard_image(c.clipboard);
        d.run(msg::PasteImageAttachment{c.id});
        EXPECT_EQ(toast_texts(),
                  c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_TRUE(records("PRO-1").empty());
        // The clock stands still, so the name is known in advance. Only the epic case writes the
        // file, again without a record or a toast.
        EXPECT_EQ(fs::exists(folder(c.id) / "paste-20231114-221500.png"), c.file_written);
    }
    // An error arriving after the project closed is still shown; a picture is dropped.
    close_project();
    d.app.toasts.clear();
    // Sent as the finished answer of a paste, as if the project had been closed while the
    // clipboard was being read.
    d.run(msg::ClipboardImagePasted{"PRO-1", Unexpected{std::string("No image in clipboard")}});
    d.run(msg::ClipboardImagePasted{"PRO-1", named("paste-x.png")});
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"No image in clipboard"});
    EXPECT_TRUE(records("PRO-1").empty());
}

// The item open in the editor takes its own attachment write as its version, so the watcher's
// report of that write raises no conflict.
TEST_F(AttachmentsUpdate, TheEditorsMarksFollowTheWrite) {
    d.app.editing_item_id = "PRO-1";
    // An earlier version time, 100 seconds before the clock, so the move to the write's time can
    // be seen.
    d.app.editor_loaded_at = Timestamp{1'700'000'000, 0};
    d.run(msg::AttachmentFilePicked{"PRO-1", source("a.png")});
    EXPECT_EQ(d.app.editor_loaded_at, later);
    d.run(msg::PasteImageAttachment{"PRO-2"});  // another item: the marks stay
    EXPECT_EQ(d.app.editor_loaded_at, later);
}

}  // namespace
}  // namespace varnolith::test
