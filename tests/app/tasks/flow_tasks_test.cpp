/*
 * Runs the save and delete tasks for flows on a temporary project folder and checks both the
 * answer message and the file left on disk. Tasks go through `flow_answer`, which wants a
 * Task::Job and exactly one answer. A save finds its folder through the channel list, while a
 * delete gets only the id, so in the first test the save has to run first to give the delete a
 * file.
 */
#include "app/tasks/flow_tasks.hpp"
#include "app/message/channels.hpp"
#include "channel_helpers.hpp"

#include <gtest/gtest.h>

#include "app/runtime/sync_runner.hpp"
#include "file_helpers.hpp"
#include "storage/item_documents.hpp"
#include "task_answer.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

const Timestamp moment{1'700'000'000, 0};

// The second channel's id and folder differ, so a path built from the id "web" instead of the
// folder "web-a" fails the test.
const std::vector<Channel> channels = {channel("default", "default"), channel("web", "web-a")};

Flow flow(std::string id, std::string channel_id) {
    return Flow{.id = std::move(id),
                .name = "Release",
                .description = std::nullopt,
                .channel_id = std::move(channel_id),
                .order = 0,
                .created_at = moment,
                .updated_at = moment,
                .archived = false,
                .archived_at = std::nullopt};
}

template <class Item>
Item item(std::string id, std::string channel_id) {
    Item i;
    i.id = std::move(id);
    i.title = "Item";
    i.relationships.channel_id = std::move(channel_id);
    i.timestamps = {moment, moment, std::nullopt};
    if constexpr (requires { i.scheduling.flow; }) i.scheduling.flow.id = "FLOW-001";
    return i;
}

// Bound to Task::Job, so a flow task whose work moves elsewhere fails each test that uses this.
constexpr auto flow_answer = &only_answer<Task::Job>;

TEST(FlowTasks, SaveAnswersWithTheFlowAndDeleteWithItsId) {
    TempDir dir;
    const Flow saved_flow = flow("FLOW-001", "web");
    auto saved = flow_answer(tasks::save_flow_task(dir.path(), saved_flow, channels));
    ASSERT_NE(saved.get_if<msg::FlowSaved>(), nullptr);
    ASSERT_TRUE(saved.get_if<msg::FlowSaved>()->result.has_value());
    EXPECT_EQ(*saved.get_if<msg::FlowSaved>()->result, saved_flow);
    EXPECT_TRUE(std::filesystem::exists(dir / "web-a" / "flows" / "FLOW-001.yaml"));

    auto deleted = flow_answer(tasks::delete_flow_task(dir.path(), "FLOW-001"));
    ASSERT_NE(deleted.get_if<msg::FlowDeleted>(), nullptr);
    ASSERT_TRUE(deleted.get_if<msg::FlowDeleted>()->result.has_value());
    EXPECT_EQ(*deleted.get_if<msg::FlowDeleted>()->result, "FLOW-001");
    EXPECT_FALSE(std::filesystem::exists(dir / "web-a" / "flows" / "FLOW-001.yaml"));
}

TEST(FlowTasks, FailuresAreTheDisplayTextWithoutPrefix) {
    TempDir dir;
    write_file(dir / "default" / "flows" / "FLOW-002.yaml", "kept\n");
    // The empty channel id leads to the default folder, where FLOW-002.yaml already lies, so
    // CreateNew has to refuse.
    auto taken = flow_answer(
        tasks::save_flow_task(dir.path(), flow("FLOW-002", ""), channels, WriteMode::CreateNew));
    EXPECT_EQ(taken.get_if<msg::FlowSaved>()->result.error(),
              "invalid project structure: flow already exists: FLOW-002.yaml");
    EXPECT_EQ(file_text(dir / "default" / "flows" / "FLOW-002.yaml"), "kept\n");

    auto missing = flow_answer(tasks::delete_flow_task(dir.path(), "FLOW-404"));
    // With no channel to go by, the error names the pattern that was searched, not a single path.
    EXPECT_EQ(missing.get_if<msg::FlowDeleted>()->result.error(),
              "path not found: " + (dir / "**/flows/FLOW-404.yaml").string());
}

}  // namespace
}  // namespace varnolith::test
