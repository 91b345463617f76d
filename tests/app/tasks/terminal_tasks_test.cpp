/*
 * Checks the tasks that load a project's saved terminals and the user's agent templates, each in
 * three states: a saved file, no file and a broken file. A missing file is a success with an empty
 * value, while a broken one gives the error text. The saved files are written through the store's
 * own functions, so the tests also cover the way from saving to loading.
 */
#include "app/tasks/terminal_tasks.hpp"

#include <gtest/gtest.h>

#include "app/message/terminals.hpp"
#include "app/runtime/sync_runner.hpp"
#include "file_helpers.hpp"
#include "storage/agent_templates_store.hpp"
#include "storage/terminals_store.hpp"
#include "task_answer.hpp"
#include "temp_dir.hpp"

namespace varnolith::tasks {
namespace {

template <class Answer>
Answer answer_of(Task task) {
    // Stands in when no fitting answer came, so callers see a failed result and need not unwrap an
    // optional first.
    Unexpected<std::string> none{"no answer"};
    if constexpr (std::is_same_v<Answer, msg::TerminalsLoaded>)
        return test::answer_as<Answer>(std::move(task)).value_or(Answer{{}, none});
    else
        return test::answer_as<Answer>(std::move(task)).value_or(Answer{none});
}

TEST(LoadTerminalsTask, AnswersWithTheSavedListTheEmptyDefaultOrTheErrorText) {
    test::TempDir dir;
    const auto saved = dir / "saved/.varnolith";
    // The counter, the terminal's id and the active id are all set, so losing one of them on the
    // way through the file is noticed.
    ProjectTerminalsFile file;
    file.id_counter = 5;
    TerminalMeta agent;
    agent.id = 4;
    agent.name = "Agent";
    file.terminals.push_back(agent);
    file.active_id = 4;
    ASSERT_TRUE(save_project_terminals(saved, file));
    const auto broken = dir / "broken/.varnolith";
    test::write_file(broken / "terminals.yaml", "id_counter: [\n");

    // The store was given the .varnolith folder, but the task takes the project folder above it.
    const auto answer = answer_of<msg::TerminalsLoaded>(load_terminals(saved.parent_path()));
    EXPECT_EQ(answer.project, saved.parent_path());
    auto loaded = answer.result;
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ(loaded->id_counter, 5u);
    ASSERT_EQ(loaded->terminals.size(), 1u);
    EXPECT_EQ(loaded->terminals[0].name, "Agent");
    EXPECT_EQ(loaded->active_id, 4u);

    auto missing = answer_of<msg::TerminalsLoaded>(load_terminals(dir / "none")).result;
    ASSERT_TRUE(missing);
    EXPECT_EQ(*missing, ProjectTerminalsFile{});

    auto failed = answer_of<msg::TerminalsLoaded>(load_terminals(broken.parent_path())).result;
    ASSERT_FALSE(failed);
    // Only the prefix is compared, as the rest is the parser's own wording.
    EXPECT_EQ(failed.error().rfind("YAML error: ", 0), 0u) << failed.error();
}

TEST(LoadAgentTemplatesTask, ReadsTheHomeFoldersTemplates) {
    test::TempDir dir;  // HOME points into it
    // The task takes no path and finds the file through HOME, so the TempDir has to exist before
    // it runs.
    auto none = answer_of<msg::AgentTemplatesLoaded>(load_agent_templates()).result;
    ASSERT_TRUE(none) << none.error();
    EXPECT_TRUE(none->empty());

    AgentTemplate claude;
    claude.id = "t1";
    claude.name = "Claude";
    ASSERT_TRUE(save_app_agent_templates({claude}));
    auto saved = answer_of<msg::AgentTemplatesLoaded>(load_agent_templates()).result;
    ASSERT_TRUE(saved) << saved.error();
    ASSERT_EQ(saved->size(), 1u);
    EXPECT_EQ((*saved)[0].name, "Claude");

    // Overwrites the file that the save above produced, with a brace left open.
    test::write_file(dir.home() / ".varnolith/agent_templates.yaml", "templates: {\n");
    auto failed = answer_of<msg::AgentTemplatesLoaded>(load_agent_templates()).result;
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().rfind("YAML error: ", 0), 0u) << failed.error();
}

}  // namespace
}  // namespace varnolith::tasks
