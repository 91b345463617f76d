/*
 * Sends knowledge pack and file messages through the app's update function and checks the state,
 * toasts and stored files they leave behind. Most tests use a Driver, which applies a message and
 * also carries its tasks and follow-up messages through, so d.app can be read straight after
 * d.run. The test about late answers takes the Task from app_update instead and picks the order in
 * which results arrive. Packs are manifests under a temporary project folder, and
 * d.app.project_path decides which project's packs get listed.
 */
#include <gtest/gtest.h>

#include "app/message/knowledge.hpp"
#include "app/message/notifications.hpp"
#include "app/state/app.hpp"
#include "app/tasks/knowledge_tasks.hpp"
#include "knowledge_fixtures.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

// Keeps the order of the list, so comparing the result checks the sorting as well as the content.
std::vector<std::string> pack_ids(const App& app) {
    std::vector<std::string> ids;
    for (const auto& m : app.knowledge_packs) ids.push_back(m.pack.id);
    return ids;
}

TEST(KnowledgeUpdate, AListingReplacesThePacksAndAFailureKeepsThem) {
    TempDir dir;
    const auto project = dir / "p";
    // b1 is written before a1, so the expected order a1, b1 cannot come from the order of writing.
    write_manifest(project, "default", "b1", manifest_text("b1", "beta"));
    write_manifest(project, "default", "a1", manifest_text("a1", "Alpha"));
    Driver d;
    d.app.project_path = project;
    // Three blank entries play the older list: a listing that appended instead of replacing would
    // leave five packs, not two.
    d.app.knowledge_packs.resize(3);

    for (Message m : d.runner.run(tasks::list_knowledge_packs_task(project))) d.run(std::move(m));
    EXPECT_EQ(pack_ids(d.app), (std::vector<std::string>{"a1", "b1"}));

    // The failure names the open project, so it counts as a current answer and has to be reported,
    // while the packs from the last good listing stay.
    d.run(msg::KnowledgePacksLoaded{Unexpected{std::string("Task error: gone")}, project});
    EXPECT_EQ(pack_ids(d.app), (std::vector<std::string>{"a1", "b1"}));
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_EQ(d.app.toasts[0].text, "Failed to load knowledge packs: Task error: gone");
    EXPECT_EQ(d.app.toasts[0].level, ToastLevel::Error);
}

TEST(KnowledgeUpdate, AChosenFileReplacesTheTypedNameAndContent) {
    // The source name is the last part of the chosen path. A path ending in ".." has no usable
    // file name and gives "unknown"; the lone byte E9 is not valid UTF-8 and is replaced by
    // U+FFFD, the bytes EF BF BD.
    const struct {
        const char* name;
        std::vector<std::filesystem::path> chosen;  // empty: the dialog is cancelled
        std::optional<std::string> source_name;     // none: the form is left as it was
    } cases[] = {
        {"file", {"/home/u/docs/design notes.md"}, "design notes.md"},
        {"parent_step", {"/home/u/docs/.."}, "unknown"},
        {"not_utf8", {"/tmp/caf\xe9.txt"}, "caf\xEF\xBF\xBD.txt"},
        {"cancelled", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Driver d;
        // Opened directly on the state rather than by a message, so the dialog is the one effect
        // the runner has to record.
        open_knowledge_file_modal(d.app.knowledge_file_form, "pack-1");
        d.app.knowledge_file_form.file_name = "typed.md";
        d.app.knowledge_file_form.content = "typed text";
        // Capturing c by reference is fine because the driver that holds the lambda ends with the
        // same pass of the loop.
        d.runner.answer_dialogs([&](const runtime::DialogRequest&) { return c.chosen; });

        d.run(msg::ChooseUploadFile{});

        ASSERT_EQ(d.runner.effects().size(), 1u);  // one open-file dialog
        const KnowledgeFileForm& form = d.app.knowledge_file_form;
        EXPECT_EQ(form.pack_id, "pack-1");
        EXPECT_TRUE(form.open);
        if (!c.source_name) {
            EXPECT_FALSE(form.source_path);
            EXPECT_EQ(form.file_name, "typed.md");
            EXPECT_EQ(form.content, "typed text");
            continue;
        }
        // front() needs a non-empty list: each case with a source name also has one chosen path.
        EXPECT_EQ(form.source_path, c.chosen.front());
        EXPECT_EQ(form.source_name, c.source_name);
        // The typed values are emptied, not kept beside the file, so there is no second name or
        // text competing with the chosen one.
        EXPECT_EQ(form.file_name, "");
        EXPECT_EQ(form.content, "");
    }
}

struct KnowledgeFlow : ::testing::Test {
    void SetUp() override {
        d.app.project_path = dir / "p";
        d.app.project = ProjectFile{};
    }
    // Points into d.app.knowledge_packs, or is null when no pack has the name. A new listing
    // replaces that vector, so look the pack up again after any message that reloads it.
    const KnowledgeManifest* pack_named(const std::string& name) const {
        for (const auto& m : d.app.knowledge_packs)
            if (m.pack.name == name) return &m;
        return nullptr;
    }
    // The update's answer to a message, left unrun: its result arrives later.
    Task later(Message m) { return app_update(d.app, std::move(m), d.clock); }

    // Declared before the driver, so the folder is destroyed after it.
    TempDir dir;
    Driver d;
};

TEST_F(KnowledgeFlow, CreatingEditingAndDeletingAPack) {
    // A new pack starts in the channel that is selected when the form opens.
    d.app.selected_channel_id = "web";
    d.run(msg::OpenKnowledgePackModal{});
    EXPECT_EQ(d.app.knowledge_pack_form.channel_id, "web");
    d.run(msg::KnowledgePackNameChanged{"   "});
    d.run(msg::SaveKnowledgePack{});
    EXPECT_TRUE(d.app.knowledge_pack_form.open);  // a blank name saves nothing

    // Saving trims the name to "Guides" and turns a blank description into none. The tags are
    // split at commas, trimmed and stripped of empty pieces, but a repeated tag stays: "api, ,
    // docs ,api" becomes api, docs, api.
    d.run(msg::KnowledgePackNameChanged{"  Guides "});
    d.run(msg::KnowledgePackDescriptionChanged{"  "});
    d.run(msg::KnowledgePackTagsChanged{"api, , docs ,api"});
    d.run(msg::SaveKnowledgePack{});
    EXPECT_FALSE(d.app.knowledge_pack_form.open);
    EXPECT_EQ(d.app.toasts.back().text, "Knowledge pack saved");
    const KnowledgeManifest* pack = pack_named("Guides");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->pack.tags, (std::vector<std::string>{"api", "docs", "api"}));
    EXPECT_FALSE(pack->pack.description);
    EXPECT_EQ(pack->pack.channel_id, "web");
    // A copy, because the next save reloads the list and `pack` must not be used after that.
    const std::string id = pack->pack.id;

    d.run(msg::OpenKnowledgePackModal{id});
    EXPECT_EQ(d.app.knowledge_pack_form.tags_text, "api, docs, api");
    d.run(msg::KnowledgePackNameChanged{"Manuals"});
    // Moves the clock on before the edit is saved, so an edit that stamped created_at anew would
    // no longer show 1'700'000'000.
    d.at(1'800'000'000);
    d.run(msg::SaveKnowledgePack{});
    ASSERT_NE(pack_named("Manuals"), nullptr);
    EXPECT_EQ(pack_named("Manuals")->pack.id, id);
    EXPECT_EQ(pack_named("Manuals")->pack.created_at, (Timestamp{1'700'000'000, 0}));

    // Selected first, so that the deletion has a selection to clear.
    d.run(msg::SelectKnowledgePack{id});
    d.run(msg::DeleteKnowledgePackRequested{id});
    EXPECT_TRUE(d.app.confirm_dialog.visible);
    EXPECT_EQ(d.app.knowledge_packs.size(), 1u);  // nothing is deleted before the answer
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_TRUE(d.app.knowledge_packs.empty());
    EXPECT_FALSE(d.app.selected_knowledge_pack);
    EXPECT_EQ(d.app.toasts.back().text, "Knowledge pack deleted");
}

TEST_F(KnowledgeFlow, AddingViewingAndDeletingFiles) {
    write_manifest(dir / "p", "default", "p1", manifest_text("p1", "Guides"));
    write_file(dir / "src" / "spec.md", "# Spec");
    d.run(msg::OpenKnowledgeUpload{"p1"});
    d.run(msg::UploadFileNameChanged{"notes"});
    d.run(msg::UploadContentChanged{"hello"});
    d.run(msg::SubmitKnowledgeUpload{});
    EXPECT_FALSE(d.app.knowledge_file_form.open);
    EXPECT_EQ(d.app.toasts.back().text, "File added to knowledge pack");

    d.runner.answer_dialogs([&](const runtime::DialogRequest&) {
        return std::vector<std::filesystem::path>{dir / "src" / "spec.md"};
    });
    d.run(msg::OpenKnowledgeUpload{"p1"});
    d.run(msg::UploadFileNameChanged{"ignored"});
    d.run(msg::ChooseUploadFile{});
    d.run(msg::SubmitKnowledgeUpload{});
    ASSERT_NE(pack_named("Guides"), nullptr);
    const std::vector<KnowledgeFile>& files = pack_named("Guides")->files;
    // The manifest already brings one file; the two uploads are appended after it, at 1 and 2.
    ASSERT_EQ(files.size(), 3u);
    // A typed name without an extension is stored as a .txt file, while the display name stays
    // "notes", as the confirmation text further down shows.
    EXPECT_EQ(files[1].filename, "notes.txt");
    EXPECT_EQ(files[2].name, "spec.md");

    d.run(msg::ViewKnowledgeFile{"p1", files[2].id});
    EXPECT_EQ(d.app.toasts.back().text, "Viewing file: " + files[2].id + " in pack p1");
    EXPECT_EQ(d.app.toasts.back().level, ToastLevel::Info);

    // Copied before the deletion, since `files` refers into the list that the reload afterwards
    // replaces.
    const std::string removed = files[1].id;
    d.run(msg::DeleteKnowledgeFileRequested{"p1", removed});
    EXPECT_NE(d.app.confirm_dialog.message.find("\"notes\""), std::string::npos);
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_EQ(d.app.toasts.back().text, "File deleted");
    EXPECT_EQ(pack_named("Guides")->files.size(), 2u);
}

TEST_F(KnowledgeFlow, StoreFailuresAreNotifiedAndKeepTheList) {
    write_manifest(dir / "p", "default", "p1", manifest_text("p1", "Guides"));
    d.run(msg::SelectKnowledgePack{"p1"});
    // This message comes after the confirmation step, so it goes straight to the store, which
    // finds no such pack.
    d.run(msg::DeleteKnowledgeFile{"missing-pack", "f"});
    EXPECT_EQ(d.app.toasts.back().text, "Failed to delete file: Knowledge pack not found");
    // "gone" is the error text of a failed deletion here, not the id of a pack.
    d.run(msg::KnowledgePackDeleted{"gone"});
    EXPECT_EQ(d.app.selected_knowledge_pack, "p1");  // only a deletion that worked clears it
    EXPECT_EQ(d.app.toasts.back().text, "Failed to delete knowledge pack: gone");
}

TEST_F(KnowledgeFlow, AProjectSwitchOrANewerListingDropsALateListing) {
    write_manifest(dir / "p", "default", "p1", manifest_text("p1", "Guides"));
    write_manifest(dir / "q", "default", "q1", manifest_text("q1", "Other"));
    // A successful save answers with a task that lists the packs again, which makes it a handy
    // source of listings to hold back.
    Task first = later(msg::KnowledgePackSaved{});
    Task second = later(msg::KnowledgePackSaved{});
    d.run_task(std::move(second));
    ASSERT_EQ(d.app.knowledge_packs.size(), 1u);
    // Emptied by hand so that the late listing, if it were wrongly applied, would show up as one
    // pack.
    d.app.knowledge_packs.clear();
    d.run_task(std::move(first));  // overtaken by the second listing
    EXPECT_TRUE(d.app.knowledge_packs.empty());

    // Asked for while p is open. The project then changes to q and KnowledgeFileAdded lists q, so
    // this answer is both for another project and older than the newest request.
    Task late = later(msg::KnowledgePackSaved{});
    d.app.project_path = dir / "q";
    d.run(msg::KnowledgeFileAdded{});
    d.run_task(std::move(late));
    ASSERT_EQ(d.app.knowledge_packs.size(), 1u);
    EXPECT_EQ(d.app.knowledge_packs[0].pack.name, "Other");
}

}  // namespace
}  // namespace varnolith::test
