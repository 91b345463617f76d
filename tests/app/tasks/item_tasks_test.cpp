#include "app/tasks/item_tasks.hpp"
#include "app/message/items.hpp"
#include "channel_helpers.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "app/runtime/sync_runner.hpp"
#include "file_helpers.hpp"
#include "read_helpers.hpp"
#include "temp_dir.hpp"

namespace varnolith::tasks {
namespace {

using test::channel;
using test::PrintTo;

template <class Item>
Item item(std::string id, std::optional<std::string> channel_id) {
    Item i;
    i.id = std::move(id);
    i.title = "Item " + i.id;
    i.relationships.channel_id = std::move(channel_id);
    return i;
}

const std::vector<Channel> channels = {channel("main", "main"), channel("be", "backend")};

// The one answer's saved id and kind word, or "error: <text>".
template <class Saved>
std::string outcome(const Message& m) {
    const Saved* saved = m.get_if<Saved>();
    if (!saved) return "wrong message";
    if (!saved->result) return "error: " + saved->result.error();
    return saved->result->id;
}

struct SaveCase {
    const char* name;
    std::function<Task(const std::filesystem::path& data)> task;
    std::function<std::string(const Message&)> outcome;
    std::string id;
    std::string file;  // relative to the data folder
};

const SaveCase save_cases[] = {
    {"issue",
     [](const auto& data) { return save_issue_task(data, item<Issue>("PQ-1", "be"), channels); },
     outcome<msg::IssueSaved>, "PQ-1", "backend/issues/PQ-1.yaml"},
    {"bug",
     [](const auto& data) {
         return save_bug_task(data, item<Bug>("BUG-1", std::nullopt), channels);
     },
     outcome<msg::BugSaved>, "BUG-1", "default/bugs/BUG-1.yaml"},
    {"epic",
     [](const auto& data) { return save_epic_task(data, item<Epic>("EPIC-1", "main"), channels); },
     outcome<msg::EpicSaved>, "EPIC-1", "main/epics/EPIC-1.yaml"},
};

class SaveItemTask : public testing::TestWithParam<SaveCase> {};

TEST_P(SaveItemTask, WritesTheChannelFolderAndAnswersWithTheRecord) {
    test::TempDir dir;
    const auto data = dir / ".varnolith";
    runtime::SyncRunner<Message> runner;
    const auto answers = runner.run(GetParam().task(data));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(GetParam().outcome(answers[0]), GetParam().id);
    EXPECT_TRUE(std::filesystem::is_regular_file(data / GetParam().file));
}

TEST_P(SaveItemTask, AnswersWithTheErrorTextWhenTheFolderCannotBeMade) {
    test::TempDir dir;
    const auto data = dir / ".varnolith";
    test::write_file(data, "a file where the data folder should be");
    runtime::SyncRunner<Message> runner;
    const auto answers = runner.run(GetParam().task(data));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(GetParam().outcome(answers[0]), "error: I/O error: Not a directory (os error 20)");
}

TEST_P(SaveItemTask, DoesNothingUntilRun) {
    test::TempDir dir;
    const auto data = dir / ".varnolith";
    { Task dropped = GetParam().task(data); }
    EXPECT_FALSE(std::filesystem::exists(data));
}

INSTANTIATE_TEST_SUITE_P(ItemTasks, SaveItemTask, testing::ValuesIn(save_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::tasks
