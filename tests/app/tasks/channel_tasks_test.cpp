/*
 * Runs the channel tasks on a real project in a temporary folder and checks both the answering
 * message and what is left on disk. The fixture creates the project, and each task then goes
 * through channel_answer, which hands back its message. Saving and deleting report failure in the
 * `error` field of their usual message, while loading carries a result that holds either the
 * channels or an error text.
 */
#include "app/tasks/channel_tasks.hpp"

#include <gtest/gtest.h>

#include "app/message/channels.hpp"
#include "app/runtime/sync_runner.hpp"
#include "file_helpers.hpp"
#include "storage/project_creation.hpp"
#include "task_answer.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

// Uses one string for id, name and alias, so a test can change a single field afterwards and know
// what differs.
Channel named(std::string id) {
    Channel c;
    c.id = id;
    c.name = id;
    c.alias = id;
    c.colour = "#61AFEF";
    return c;
}

constexpr auto channel_answer = &only_answer<Task::Blocking>;

struct ChannelTasks : testing::Test {
    // Must stay declared before `project`, whose initialiser uses it.
    TempDir dir;
    std::filesystem::path project = dir / "proj";
    // GoogleTest builds a new fixture for each test, so no channel carries over. If creating the
    // project fails here, the test body does not run.
    void SetUp() override {
        ASSERT_TRUE(create_project(project, "Proj", "PRO", ViewMode::List).has_value());
    }
    // Reads the list back through the load task. A failed load gives an empty list, which then
    // fails the comparison with the expected ids.
    std::vector<std::string> listed_ids() {
        const Message answer = channel_answer(tasks::load_channels_task(project));
        const auto* loaded = answer.get_if<msg::ChannelsLoaded>();
        std::vector<std::string> ids;
        if (loaded && loaded->result)
            for (const Channel& c : *loaded->result) ids.push_back(c.id);
        return ids;
    }
};

TEST_F(ChannelTasks, CreateUpdateAndDeleteAnswerWithoutErrorAndChangeTheFile) {
    auto created = channel_answer(tasks::create_channel_task(project, named("web")));
    ASSERT_NE(created.get_if<msg::ChannelSaved>(), nullptr);
    EXPECT_EQ(created.get_if<msg::ChannelSaved>()->error, std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(project / ".varnolith" / "web" / "issues"));
    // "default" comes with the new project; the test adds just "web".
    EXPECT_EQ(listed_ids(), (std::vector<std::string>{"default", "web"}));

    // The id stays "web" because the update finds its channel by id; only the name changes.
    Channel renamed = named("web");
    renamed.name = "Web front";
    auto updated = channel_answer(tasks::update_channel_task(project, renamed));
    EXPECT_EQ(updated.get_if<msg::ChannelSaved>()->error, std::nullopt);
    EXPECT_NE(file_text(project / ".varnolith" / "channels.yaml").find("Web front"),
              std::string::npos);

    // With `true` passed, the channel's folder must go along with its entry in the list.
    auto deleted = channel_answer(tasks::delete_channel_task(project, "web", true));
    ASSERT_NE(deleted.get_if<msg::ChannelDeleted>(), nullptr);
    EXPECT_EQ(deleted.get_if<msg::ChannelDeleted>()->error, std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(project / ".varnolith" / "web"));
    EXPECT_EQ(listed_ids(), std::vector<std::string>{"default"});
}

TEST_F(ChannelTasks, FailuresTravelAsTheStorageText) {
    const struct {
        const char* name;
        Task task;
        std::string error;
    } cases[] = {
        {"create_taken_id", tasks::create_channel_task(project, named("default")),
         "Channel with ID 'default' already exists"},
        {"update_unknown", tasks::update_channel_task(project, named("ghost")),
         "Channel with ID 'ghost' not found"},
        {"delete_unknown", tasks::delete_channel_task(project, "ghost", true),
         "Channel with ID 'ghost' not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Message m = channel_answer(c.task);
        const auto* saved = m.get_if<msg::ChannelSaved>();
        const auto* deleted = m.get_if<msg::ChannelDeleted>();
        // The table mixes saving and deleting, so one of the two pointers is null in each row. The
        // check makes sure the other is set before the next line reads its error.
        ASSERT_TRUE(saved || deleted);
        EXPECT_EQ(saved ? saved->error : deleted->error, c.error);
    }
}

TEST_F(ChannelTasks, AnUnreadableListIsALoadFailure) {
    write_file(project / ".varnolith" / "channels.yaml", "channels: [unclosed\n");
    const Message answer = channel_answer(tasks::load_channels_task(project));
    const auto* loaded = answer.get_if<msg::ChannelsLoaded>();
    ASSERT_NE(loaded, nullptr);
    ASSERT_FALSE(loaded->result.has_value());
    // Compares just the beginning, since the rest is the YAML parser's own wording.
    EXPECT_TRUE(loaded->result.error().starts_with("Failed to load channels: YAML error: "))
        << loaded->result.error();
}

}  // namespace
}  // namespace varnolith::test
