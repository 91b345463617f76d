// Every action that writes an item meets the file as it is now: an agent's write that the
// watcher has not reported yet keeps its fields, a file deleted outside stays deleted, and a file
// broken outside is listed as invalid and left as it is. None of these actions starts in the
// editor, so nothing but the write itself can see the outside change.

#include <gtest/gtest.h>

#include <functional>

#include "app/message/archiving.hpp"
#include "app/message/item_editor.hpp"
#include "app/message/item_fields.hpp"
#include "app/message/item_status.hpp"
#include "channel_helpers.hpp"
#include "file_helpers.hpp"
#include "items_fixture.hpp"

namespace varnolith::test {
namespace {

using test::channel;

struct WriteAction {
    const char* name;
    std::function<void(Driver&)> act;
    std::function<bool(const Issue&)> applied;  // the action's own change is in the record
};

void drag_pro1(Driver& d, Message over) {
    d.run(msg::DragStart{"PRO-1", "test", 0});
    d.run(std::move(over));
    d.run(msg::DragDrop{});
}

const WriteAction write_actions[] = {
    {"row_priority_pick",
     [](Driver& d) {
         d.run(msg::ChangeItemPriority{"PRO-1", Priority::High});
     },
     [](const Issue& i) { return i.workflow.priority == Priority::High; }},
    {"row_status_pick",
     [](Driver& d) {
         d.run(msg::SetItemStatus{"PRO-1", "in-progress"});
     },
     [](const Issue& i) { return i.workflow.status == "in-progress"; }},
    {"board_drop", [](Driver& d) { drag_pro1(d, msg::DragOverColumn{"in-progress"}); },
     [](const Issue& i) { return i.workflow.status == "in-progress"; }},
    {"list_group_drop",
     [](Driver& d) {
         drag_pro1(d, msg::DragOverListGroup{"critical", GroupDropField::Priority});
     },
     [](const Issue& i) { return i.workflow.priority == Priority::Critical; }},
    {"flow_drop",
     [](Driver& d) {
         drag_pro1(d, msg::DragOverFlow{FlowDropTarget{std::string("PRO-2"), std::nullopt, false}});
     },
     [](const Issue& i) { return i.scheduling.flow.parent == "PRO-2"; }},
    {"label_add",
     [](Driver& d) {
         d.run(msg::AddItemLabel{"PRO-1", "bug"});
     },
     [](const Issue& i) {
         return std::find(i.labels.begin(), i.labels.end(), "bug") != i.labels.end();
     }},
    {"dependency_add",
     [](Driver& d) {
         d.run(msg::AddBlocksDependency{"PRO-1", "PRO-2"});
     },
     [](const Issue& i) { return i.relationships.blocks == std::vector<std::string>{"PRO-2"}; }},
    {"archive", [](Driver& d) { d.run(msg::ArchiveItemConfirmed{"PRO-1"}); },
     [](const Issue& i) { return i.archive.archived; }},
    {"mark_complete", [](Driver& d) { d.run(msg::MarkCompleteConfirmed{"PRO-1"}); },
     [](const Issue& i) { return i.workflow.status == "done" && i.timestamps.completed_at; }},
};

struct FreshWrites : ItemsProject, testing::WithParamInterface<WriteAction> {
    void SetUp() override {
        ItemsProject::SetUp();
        add<Issue>("PRO-1", "Mine");
        add<Issue>("PRO-2", "Other");
    }
    std::filesystem::path archived_file() const {
        return data / "default" / "issues" / "archive" / "PRO-1.yaml";
    }
    // The record wherever the action left it: active, else archived.
    std::optional<Issue> written() const {
        for (const auto& file : {issue_file("PRO-1"), archived_file()})
            if (auto loaded = load_issue_file(file)) return loaded->issue;
        return std::nullopt;
    }
    bool listed() const { return find_work_item(d.app, "PRO-1").has_value(); }
    bool told(const std::string& start) const {
        for (const std::string& text : toast_texts())
            if (text.rfind(start, 0) == 0) return true;
        return false;
    }
};

TEST_P(FreshWrites, AnOutsideWriteNotYetReportedKeepsItsFields) {
    Issue outside = read_issue("PRO-1");
    outside.title = "Agent title";
    outside.description = "Agent wrote\n";
    outside.labels = {"agent"};
    write(outside);

    GetParam().act(d);

    const std::optional<Issue> result = written();
    ASSERT_TRUE(result);
    EXPECT_TRUE(GetParam().applied(*result));
    EXPECT_EQ(result->title, "Agent title");
    EXPECT_EQ(result->description, "Agent wrote\n");
    EXPECT_NE(std::find(result->labels.begin(), result->labels.end(), "agent"),
              result->labels.end());
    // The list shows what was written, not the copy it had before.
    if (const auto row = find_work_item(d.app, "PRO-1")) {
        EXPECT_EQ(std::get<Issue>(*row).title, "Agent title");
    }
}

TEST_P(FreshWrites, AFileDeletedOutsideStaysDeletedAndTheRowGoes) {
    std::filesystem::remove(issue_file("PRO-1"));

    GetParam().act(d);

    EXPECT_FALSE(std::filesystem::exists(issue_file("PRO-1")));
    EXPECT_FALSE(std::filesystem::exists(archived_file()));
    EXPECT_FALSE(listed());
    EXPECT_TRUE(told("PRO-1 was deleted outside; the change was not saved")) << toast_texts()[0];
}

TEST_P(FreshWrites, AFileBrokenOutsideIsListedAndLeftAsItIs) {
    std::string broken = file_text(issue_file("PRO-1"));
    broken.replace(broken.find("priority: null"), 14, "priority: urgent");
    write_file(issue_file("PRO-1"), broken);

    GetParam().act(d);

    EXPECT_EQ(file_text(issue_file("PRO-1")), broken);
    EXPECT_FALSE(std::filesystem::exists(archived_file()));
    ASSERT_EQ(d.app.invalid_files.size(), 1u);
    EXPECT_EQ(d.app.invalid_files[0].path, issue_file("PRO-1"));
    EXPECT_TRUE(d.app.invalid_files_open);
    EXPECT_TRUE(told("PRO-1 could not be read; the change was not saved"));
    EXPECT_FALSE(listed());
}

INSTANTIATE_TEST_SUITE_P(EveryWritingAction, FreshWrites, testing::ValuesIn(write_actions),
                         [](const auto& action) { return std::string(action.param.name); });

struct FreshWriteCases : ItemsProject {
    // A second channel, "web", with its folder.
    void add_web_channel() {
        d.app.channels.push_back(channel("web", "web"));
        ASSERT_TRUE(save_channels(project, d.app.channels));
        std::filesystem::create_directories(data / "web");
    }
};

// An agent moves an item by editing its channel and leaves the file where it was: the next write
// moves the file, so one item stays one file and both changes are kept.
TEST_F(FreshWriteCases, AChannelEditedOutsideMovesTheFileOnTheNextWrite) {
    ASSERT_NO_FATAL_FAILURE(add_web_channel());
    add<Issue>("PRO-1", "Mine");
    Issue outside = read_issue("PRO-1");
    outside.relationships.channel_id = "web";
    outside.description = "Moved by the agent\n";
    // Written with no channels known, the file stays in default/.
    ASSERT_TRUE(save_issue(data, outside, std::vector<Channel>{}));

    d.run(msg::ChangeItemPriority{"PRO-1", Priority::Low});

    const std::filesystem::path moved = data / "web" / "issues" / "PRO-1.yaml";
    EXPECT_FALSE(std::filesystem::exists(issue_file("PRO-1")));
    ASSERT_TRUE(std::filesystem::exists(moved));
    const Issue result = load_issue_file(moved)->issue;
    EXPECT_EQ(result.workflow.priority, Priority::Low);
    EXPECT_EQ(result.description, "Moved by the agent\n");
    EXPECT_EQ(result.relationships.channel_id, "web");
}

// A same-ID file of another channel is another item: writing ours never merges into it or
// removes it.
TEST_F(FreshWriteCases, ASameIdFileOfAnotherChannelIsLeftAlone) {
    ASSERT_NO_FATAL_FAILURE(add_web_channel());
    add<Issue>("PRO-1", "Mine");
    Issue theirs = read_issue("PRO-1");
    theirs.title = "Theirs";
    theirs.relationships.channel_id = "web";
    EXPECT_TRUE(save_issue(data, theirs, d.app.channels));

    d.run(msg::ChangeItemPriority{"PRO-1", Priority::Low});

    EXPECT_EQ(read_issue("PRO-1").title, "Mine");
    EXPECT_EQ(read_issue("PRO-1").workflow.priority, Priority::Low);
    const Issue other = load_issue_file(data / "web" / "issues" / "PRO-1.yaml")->issue;
    EXPECT_EQ(other.title, "Theirs");
    EXPECT_EQ(other.workflow.priority, std::nullopt);
}

// Saving another item never moves the marks of the item open in the editor, so an outside
// change of the open item is still met by its next save.
TEST_F(FreshWriteCases, SavingAnotherItemLeavesTheOpenItemsMarks) {
    add<Issue>("PRO-1", "Mine");
    add<Issue>("PRO-2", "Other");
    d.run(msg::OpenItem{"PRO-1"});
    const auto loaded_at = d.app.editor_loaded_at;
    const auto file_time = d.app.editor_file_modified;
    d.at(d.clock.now().seconds + 60);

    d.run(msg::ChangeItemPriority{"PRO-2", Priority::High});

    EXPECT_EQ(d.app.editor_loaded_at, loaded_at);
    EXPECT_EQ(d.app.editor_file_modified, file_time);
}

// Both sides of a dependency are written over their files as they are now.
TEST_F(FreshWriteCases, ADependencyKeepsOutsideChangesOnBothSides) {
    add<Issue>("PRO-1", "Mine");
    add<Issue>("PRO-2", "Other");
    for (const char* id : {"PRO-1", "PRO-2"}) {
        Issue outside = read_issue(id);
        outside.description = std::string("Agent on ") + id + "\n";
        write(outside);
    }

    d.run(msg::AddBlocksDependency{"PRO-1", "PRO-2"});

    EXPECT_EQ(read_issue("PRO-1").description, "Agent on PRO-1\n");
    EXPECT_EQ(read_issue("PRO-1").relationships.blocks, std::vector<std::string>{"PRO-2"});
    EXPECT_EQ(read_issue("PRO-2").description, "Agent on PRO-2\n");
    EXPECT_EQ(read_issue("PRO-2").relationships.blocked_by, std::vector<std::string>{"PRO-1"});
}

// A dependency whose first side's file was deleted outside is written on neither side.
TEST_F(FreshWriteCases, ADependencyOnADeletedFileWritesNeitherSide) {
    add<Issue>("PRO-1", "Mine");
    add<Issue>("PRO-2", "Other");
    std::filesystem::remove(issue_file("PRO-1"));

    d.run(msg::AddBlocksDependency{"PRO-1", "PRO-2"});

    EXPECT_FALSE(std::filesystem::exists(issue_file("PRO-1")));
    EXPECT_TRUE(read_issue("PRO-2").relationships.blocked_by.empty());
    EXPECT_EQ(toast_texts(),
              std::vector<std::string>{"PRO-1 was deleted outside; the change was not saved"});
}

}  // namespace
}  // namespace varnolith::test
