#include <gtest/gtest.h>

#include "app/message/window.hpp"
#include "app/state/app.hpp"
#include "models/writers/terminal_writers.hpp"
#include "storage/document_files.hpp"
#include "storage/terminals_store.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

TEST(WindowUpdate, NoOperationsChangeNothingAndStartNothing) {
    for (Message m : {Message{msg::Noop{}}, Message{msg::Ignored{}}, Message{msg::NoopAlt{}}}) {
        App app;
        const float width = app.window_width;
        EXPECT_TRUE(app_update(app, m).is_none());
        EXPECT_EQ(app.window_width, width);
        EXPECT_TRUE(app.toasts.empty());
    }
}

TEST(WindowUpdate, ResizeKeepsTheWidth) {
    App app;
    EXPECT_TRUE(app_update(app, msg::WindowResized{1000, 700}).is_none());
    EXPECT_EQ(app.window_width, 1000.0f);
}

TEST(WindowUpdate, CloseEmptiesEveryKnownProjectsTerminalsAndExits) {
    TempDir dir;
    const auto kept = dir / "kept";
    const auto unreadable = dir / "unreadable";
    const auto moved = dir / "moved";
    std::filesystem::create_directories(kept / ".varnolith");
    std::filesystem::create_directories(unreadable / ".varnolith");
    ProjectTerminalsFile saved;
    saved.id_counter = 7;
    saved.terminals.push_back(TerminalMeta{});
    saved.active_id = 3;
    ASSERT_TRUE(save_project_terminals(kept / ".varnolith", saved));
    ASSERT_TRUE(save_document_text(unreadable / ".varnolith" / "terminals.yaml",
                                   std::string_view("id_counter: [x")));

    App app;
    app.projects = {{kept, "Kept"}, {unreadable, "Unreadable"}, {moved, "Moved"}};
    Task task = app_update(app, msg::WindowCloseRequested{});
    ASSERT_NE(task.as<runtime::WindowOp>(), nullptr);

    auto after = load_project_terminals(kept / ".varnolith");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->id_counter, 7u);  // the next run's terminals get new ids
    EXPECT_TRUE(after->terminals.empty());
    EXPECT_FALSE(after->active_id);
    auto repaired = load_project_terminals(unreadable / ".varnolith");
    ASSERT_TRUE(repaired);
    EXPECT_EQ(repaired->id_counter, 0u);
    EXPECT_FALSE(std::filesystem::exists(moved));  // no folder is made for a moved project
}

TEST(AppCleanUp, DroppingTheStateEmptiesTheSavedTerminalLists) {
    TempDir dir;
    const auto project = dir / "p";
    ProjectTerminalsFile saved;
    saved.id_counter = 4;
    saved.terminals.push_back(TerminalMeta{});
    ASSERT_TRUE(save_project_terminals(project / ".varnolith", saved));
    {
        App app;
        app.projects = {{project, "P"}};
    }
    auto after = load_project_terminals(project / ".varnolith");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->id_counter, 4u);
    EXPECT_TRUE(after->terminals.empty());
}

TEST(WindowUpdate, CloseWithoutProjectsStillExits) {
    App app;
    EXPECT_NE(app_update(app, msg::WindowCloseRequested{}).as<runtime::WindowOp>(), nullptr);
}

}  // namespace
}  // namespace varnolith::test
