/*
 * Runs one set of tests over the save tasks of issues, bugs and epics, checking that an edit is
 * merged into the file as it stands when the task runs. Each SaveCase carries closures that hide
 * the item type: one puts an outside change on disk, one makes the task, one turns the answer into
 * text. The tests differ mainly in what they do to the data folder before `run` executes the task,
 * so the order of those calls is what they test.
 */
#include "app/tasks/item_tasks.hpp"
#include "app/message/items.hpp"
#include "channel_helpers.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "app/runtime/sync_runner.hpp"
#include "file_helpers.hpp"
#include "read_helpers.hpp"
#include "storage/item_files.hpp"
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

// The ids differ from the folders for "be" and "away", so a path built from the id would miss the
// file. "away" serves only as the target of the move that fails.
const std::vector<Channel> channels = {channel("main", "main"), channel("be", "backend"),
                                       channel("away", "elsewhere")};

// What the one answer says: the outcome, and the title and description of what was written.
template <class Saved>
std::string outcome(const Message& m) {
    const Saved* saved = m.get_if<Saved>();
    if (!saved) return "wrong message";
    const auto& write = saved->write;
    switch (write.outcome) {
        case ItemWriteOutcome::Written:
            return "written " + write.item.title + " / " + write.item.description.value_or("");
        case ItemWriteOutcome::Gone:
            return "gone";
        case ItemWriteOutcome::Unreadable:
            return "unreadable";
        // Leaves the switch for the return below it, which carries the error text.
        case ItemWriteOutcome::Failed:
            break;
    }
    return "error: " + write.error;
}

// Each kind's task, its first write and the file it lands in.
struct SaveCase {
    const char* name;
    // Writes the item's file as it was loaded, then an outside change of its description.
    std::function<void(const std::filesystem::path& data)> on_disk;
    // The task retitling the item, moved to `channel_id`.
    std::function<Task(const std::filesystem::path& data, std::optional<std::string> channel_id)>
        task;
    // An `outcome<Saved>` for the kind's own answer type; the signature is the same for all kinds,
    // so they fit in one array.
    std::function<std::string(const Message&)> outcome;
    std::string file;  // relative to the data folder, before any move
};

// The closures hold their own copy of the base item, so a case can be run by several tests without
// one changing it for the next.
template <class Item, auto Save, auto MakeTask, class Saved>
SaveCase save_case(const char* name, std::string id, std::optional<std::string> channel_id,
                   std::string file) {
    const Item base = item<Item>(std::move(id), std::move(channel_id));
    return {name,
            [base](const std::filesystem::path& data) {
                Item outside = base;
                outside.description = "Outside";
                // ASSERT_TRUE returns from the function it stands in, so a failed write ends only
                // this lambda and the calling test goes on.
                ASSERT_TRUE(Save(data, outside, channels));
            },
            [base](const std::filesystem::path& data, std::optional<std::string> moved_to) {
                // Starts from the item as loaded, without the outside description. "Outside" can
                // therefore reach the answer only by way of the file.
                Item mine = base;
                mine.title = "Mine";
                // Without a target the item stays in its own channel.
                if (moved_to) mine.relationships.channel_id = moved_to;
                return MakeTask(data, base, mine, channels, std::nullopt);
            },
            outcome<Saved>, std::move(file)};
}

// The bug has no channel, which puts its file in the default folder; the issue's channel "be" puts
// its file in "backend".
const SaveCase save_cases[] = {
    save_case<Issue, save_issue, save_issue_task, msg::IssueSaved>("issue", "PQ-1", "be",
                                                                   "backend/issues/PQ-1.yaml"),
    save_case<Bug, save_bug, save_bug_task, msg::BugSaved>("bug", "BUG-1", std::nullopt,
                                                           "default/bugs/BUG-1.yaml"),
    save_case<Epic, save_epic, save_epic_task, msg::EpicSaved>("epic", "EPIC-1", "main",
                                                               "main/epics/EPIC-1.yaml"),
};

class SaveItemTask : public testing::TestWithParam<SaveCase> {};

std::vector<Message> run(Task task) {
    runtime::SyncRunner<Message> runner;
    return runner.run(std::move(task));
}

TEST_P(SaveItemTask, LaysTheChangeOverTheFileAsItIsWhenItRuns) {
    test::TempDir dir;
    const auto data = dir / ".varnolith";
    // Nothing is on disk yet, so a task that read the file while being made could not know the
    // outside description.
    Task task = GetParam().task(data, std::nullopt);
    GetParam().on_disk(data);  // after the task was made, before it runs
    const auto answers = run(std::move(task));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(GetParam().outcome(answers[0]), "written Mine / Outside");
    // The answer alone would not show that the merged item was also written, so the file is read
    // as well.
    EXPECT_NE(test::file_text(data / GetParam().file).find("Outside"), std::string::npos);
}

TEST_P(SaveItemTask, AFileGoneIsNotWrittenAgain) {
    test::TempDir dir;
    const auto data = dir / ".varnolith";
    // The data folder is there and only the item's file is missing, which has to read as a removal
    // and not as a reason to create it.
    std::filesystem::create_directories(data / "default");
    const auto answers = run(GetParam().task(data, std::nullopt));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(GetParam().outcome(answers[0]), "gone");
    EXPECT_FALSE(std::filesystem::exists(data / GetParam().file));
}

TEST_P(SaveItemTask, AnswersWithTheErrorTextWhenTheFolderCannotBeMade) {
    test::TempDir dir;
    const auto data = dir / ".varnolith";
    GetParam().on_disk(data);
    // Channel "away" lives in "elsewhere". A plain file of that name keeps the folder from being
    // created, so the move cannot finish.
    test::write_file(data / "elsewhere", "a file where the channel folder should be");
    const auto answers = run(GetParam().task(data, std::string("away")));
    ASSERT_EQ(answers.size(), 1u);
    // `rfind` from position 0 tests for a prefix; the text after it is left open.
    EXPECT_EQ(GetParam().outcome(answers[0]).rfind("error: ", 0), 0u)
        << GetParam().outcome(answers[0]);
    // The failed move must not have cost the item its old file.
    EXPECT_TRUE(std::filesystem::exists(data / GetParam().file));
}

TEST_P(SaveItemTask, DoesNothingUntilRun) {
    test::TempDir dir;
    const auto data = dir / ".varnolith";
    { Task dropped = GetParam().task(data, std::nullopt); }
    // The task was destroyed at the end of the block above without being run, so even the data
    // folder must be absent.
    EXPECT_FALSE(std::filesystem::exists(data));
}

// The case name becomes the end of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(ItemTasks, SaveItemTask, testing::ValuesIn(save_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::tasks
