#include <gtest/gtest.h>

#include "app/message/knowledge.hpp"
#include "app/state/app.hpp"
#include "app/tasks/knowledge_tasks.hpp"
#include "knowledge_fixtures.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

std::vector<std::string> pack_ids(const App& app) {
    std::vector<std::string> ids;
    for (const auto& m : app.knowledge_packs) ids.push_back(m.pack.id);
    return ids;
}

TEST(KnowledgeUpdate, AListingReplacesThePacksAndAFailureKeepsThem) {
    TempDir dir;
    const auto project = dir / "p";
    write_manifest(project, "default", "b1", manifest_text("b1", "beta"));
    write_manifest(project, "default", "a1", manifest_text("a1", "Alpha"));
    Driver d;
    d.app.knowledge_packs.resize(3);

    for (Message m : d.runner.run(tasks::list_knowledge_packs_task(project))) d.run(std::move(m));
    EXPECT_EQ(pack_ids(d.app), (std::vector<std::string>{"a1", "b1"}));

    d.run(msg::KnowledgePacksLoaded{Unexpected{std::string("Task error: gone")}});
    EXPECT_EQ(pack_ids(d.app), (std::vector<std::string>{"a1", "b1"}));
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_EQ(d.app.toasts[0].text, "Failed to load knowledge packs: Task error: gone");
    EXPECT_EQ(d.app.toasts[0].level, ToastLevel::Error);
}

TEST(KnowledgeUpdate, AChosenFileReplacesTheTypedNameAndContent) {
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
        open_knowledge_file_modal(d.app.knowledge_file_form, "pack-1");
        d.app.knowledge_file_form.file_name = "typed.md";
        d.app.knowledge_file_form.content = "typed text";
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
        EXPECT_EQ(form.source_path, c.chosen.front());
        EXPECT_EQ(form.source_name, c.source_name);
        EXPECT_EQ(form.file_name, "");
        EXPECT_EQ(form.content, "");
    }
}

}  // namespace
}  // namespace varnolith::test
