/*
 * Checks how a saved terminal list and the agent templates are merged into the app state once they
 * have been read. The first test writes a real file and runs the load task, while the others hand
 * the loaded result or an error straight to `app_update`. A loaded list is taken over where the
 * project has no terminals of its own in this run; otherwise only its id counter counts. It goes
 * to the project named in the message, whichever one is open. A failed read is reported on stderr
 * and leaves the existing state alone.
 */
#include <gtest/gtest.h>

#include "app/message/terminals.hpp"
#include "app/state/app.hpp"
#include "app/tasks/terminal_tasks.hpp"
#include "storage/terminals_store.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

const std::filesystem::path project = "/work/project";

TerminalMeta terminal(std::uint64_t id, std::optional<std::string> title = std::nullopt) {
    TerminalMeta meta;
    meta.id = id;
    meta.name = "T" + std::to_string(id);
    meta.title = std::move(title);
    return meta;
}

// Builds a list with one terminal whose id is one below the counter, as it would be right after
// that terminal was created. A counter of 3 gives terminal 2, named "T2" and active. The counter
// has to be at least 1, because 0 - 1 would wrap around.
ProjectTerminalsFile saved_list(std::uint64_t counter) {
    ProjectTerminalsFile file;
    file.id_counter = counter;
    file.terminals = {terminal(counter - 1, "stale title")};
    file.active_id = counter - 1;
    return file;
}

TEST(TerminalsUpdate, AListForTheOpenProjectTakesThePlaceOfAnEmptyEntry) {
    TempDir dir;
    const auto folder = dir / "p";
    ASSERT_TRUE(save_project_terminals(folder / ".varnolith", saved_list(3)));
    Driver d;
    d.app.project_path = folder;
    // The entry exists but lists nothing, and its counter is lower than the saved one. The test
    // shows that such an entry does not block the loaded list.
    d.app.project_terminals[folder].id_counter = 1;

    for (Message m : d.runner.run(tasks::load_terminals(folder))) d.run(std::move(m));

    const ProjectTerminals& entry = d.app.project_terminals.at(folder);
    EXPECT_EQ(entry.id_counter, 3u);
    EXPECT_EQ(entry.active_id, 2u);
    ASSERT_EQ(entry.terminals.size(), 1u);
    EXPECT_EQ(entry.terminals[0].id, 2u);
    // A title tells what was running in the terminal earlier, so it does not come back with the
    // list.
    EXPECT_FALSE(entry.terminals[0].title);
}

// The higher counter wins, so no id is given out twice: held 2 and loaded 9 give 9, held 7 and
// loaded 3 give 7. A running session protects the entry just as a listed terminal does.
TEST(TerminalsUpdate, TerminalsOfThisRunStayAndOnlyTheCounterRises) {
    const struct {
        const char* name;
        bool listed;   // the held entry lists a terminal
        bool running;  // a session of the project runs
        std::uint64_t held_counter, loaded_counter, expected_counter;
    } cases[] = {
        {"listed_file_higher", true, false, 2, 9, 9},
        {"listed_file_lower", true, false, 7, 3, 7},
        {"running_without_list", false, true, 4, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        app.project_path = project;
        ProjectTerminals held{
            .active_id = std::nullopt, .terminals = {}, .id_counter = c.held_counter};
        if (c.listed) held.terminals = {terminal(1, "vim")};
        app.project_terminals[project] = held;
        // A null session is enough here, since only the presence of a key for this project
        // matters.
        if (c.running) app.terminal_sessions[TerminalKey{project, 1}] = nullptr;

        // Merging returns no task, so loading a list does not cause a save.
        EXPECT_TRUE(
            app_update(app, msg::TerminalsLoaded{project, saved_list(c.loaded_counter)}).is_none());

        held.id_counter = c.expected_counter;
        // Compares the whole entry: the title "vim" stays, and neither the loaded terminal nor its
        // active id slips in.
        EXPECT_EQ(app.project_terminals.at(project), held);
    }
}

TEST(TerminalsUpdate, AFailedReadGivesAnEmptyEntryOnlyWhenThereIsNone) {
    App app;
    app.project_path = project;
    testing::internal::CaptureStderr();
    (void)app_update(app,
                     msg::TerminalsLoaded{project, Unexpected{std::string("I/O error: denied")}});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Failed to load terminals: I/O error: denied\n");
    // The first failure still creates an entry, with default values. The second finds one with
    // counter 5 and must not reset it, or old ids could return.
    EXPECT_EQ(app.project_terminals.at(project), ProjectTerminals{});

    app.project_terminals[project].id_counter = 5;
    testing::internal::CaptureStderr();
    (void)app_update(app, msg::TerminalsLoaded{project, Unexpected{std::string("again")}});
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(app.project_terminals.at(project).id_counter, 5u);
}

// A list read for a project that is no longer open belongs to that project, not the open one.
TEST(TerminalsUpdate, AListLandsOnTheProjectItWasReadFor) {
    App app;
    app.project_path = "/work/other";
    (void)app_update(app, msg::TerminalsLoaded{project, saved_list(3)});
    // `count` looks without inserting; `[]` would create the very entry that must be absent.
    EXPECT_EQ(app.project_terminals.count("/work/other"), 0u);
    EXPECT_EQ(app.project_terminals.at(project).id_counter, 3u);

    // With no project open at all, the list still lands under its own folder.
    app.project_path.reset();
    (void)app_update(app, msg::TerminalsLoaded{"/work/closed", saved_list(6)});
    EXPECT_EQ(app.project_terminals.at("/work/closed").id_counter, 6u);
}

TEST(TerminalsUpdate, TemplatesReplaceTheListAndAFailureKeepsIt) {
    App app;
    // Two blank templates stand in the list beforehand, so the result would hold three if loading
    // appended instead of replacing.
    app.agent_templates.resize(2);
    AgentTemplate claude;
    claude.id = "t1";
    claude.name = "Claude";
    (void)app_update(app, msg::AgentTemplatesLoaded{std::vector<AgentTemplate>{claude}});
    EXPECT_EQ(app.agent_templates, std::vector<AgentTemplate>{claude});

    testing::internal::CaptureStderr();
    (void)app_update(app, msg::AgentTemplatesLoaded{Unexpected{std::string("YAML error: x")}});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Failed to load agent templates: YAML error: x\n");
    EXPECT_EQ(app.agent_templates, std::vector<AgentTemplate>{claude});
    EXPECT_TRUE(app.toasts.empty());
}

}  // namespace
}  // namespace varnolith::test
