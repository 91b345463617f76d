/*
 * Checks the messages that change single fields of an item, its links, dependencies and channel,
 * and those that delete it. Most of the plain setters run through one table-driven test, which
 * changes an item, reads it back from disk and compares it with the copy in memory. The separate
 * tests cover repeated and refused changes, failed writes and what a save must leave alone. The
 * shared fixture gives an issue, a bug and an epic the same ID, so each message also reveals the
 * order in which it searches the lists.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/message/item_editor.hpp"
#include "app/message/item_fields.hpp"
#include "app/message/notifications.hpp"
#include "channel_helpers.hpp"
#include "file_stamp.hpp"
#include "items_fixture.hpp"
#include "read_helpers.hpp"

namespace varnolith::test {
namespace {

using test::channel;

using test::PrintTo;

// 500 seconds after 1'700'000'000, the time the fixture's records carry, so a stamped record can
// be told from an untouched one.
constexpr std::int64_t later = 1'700'000'500;

// One ID in all three lists, so each change shows which kind its search finds first.
struct FieldChangeTest : ItemsProject {
    // The clock is moved after the records are added; moved earlier, they would carry the later
    // time themselves and a new stamp would not show.
    void SetUp() override {
        ItemsProject::SetUp();
        add<Issue>("X-1", "Issue");
        add<Bug>("X-1", "Bug");
        add<Epic>("X-1", "Epic");
        d.at(later);
    }
    // The record on disk of that kind, which must equal the listed one.
    WorkItem read_back(ItemType kind) {
        // Compares with the first entry of the list, where SetUp put X-1. Epics leave the switch
        // and are handled below it, so the function ends in a return on each path.
        switch (kind) {
            case ItemType::Issue:
                EXPECT_EQ(read_issue("X-1"), d.app.issues[0]);
                return read_issue("X-1");
            case ItemType::Bug:
                EXPECT_EQ(read_bug("X-1"), d.app.bugs[0]);
                return read_bug("X-1");
            case ItemType::Epic:
                break;
        }
        EXPECT_EQ(read_epic("X-1"), d.app.epics[0]);
        return read_epic("X-1");
    }
};

template <class Item>
const Item& as(const WorkItem& item) {
    // Throws if the record is of another kind, so a table row whose check does not fit its kind
    // fails instead of passing unnoticed.
    return std::get<Item>(item);
}

struct SetterCase {
    const char* name;
    // Empty where the message carries the new value itself. Messages that carry just the ID take
    // their values from the editor inputs, which this fills.
    std::function<void(App&)> prepare;
    Message message;
    ItemType changed;
    // Receives the record as read from disk, not the one in memory.
    std::function<bool(const WorkItem&)> holds;
    std::string notice;
};

// Most rows expect the issue, as it is found first; the reporter goes to the epic, and the
// environment to the bug. The rows also fix how texts are treated: the title " New " is stored
// with its spaces, while the OS "  Linux " is stored as "Linux".
const SetterCase setter_cases[] = {
    {"priority",
     {},
     msg::ChangeItemPriority{"X-1", Priority::High},
     ItemType::Issue,
     [](const WorkItem& i) { return as<Issue>(i).workflow.priority == Priority::High; },
     "Priority updated"},
    {"assignee",
     {},
     msg::ChangeItemAssignee{"X-1", "claude"},
     ItemType::Issue,
     [](const WorkItem& i) { return as<Issue>(i).people.assignee_id == "claude"; },
     "Assignee updated"},
    {"reporter_searches_epics_first",
     {},
     msg::ChangeItemReporter{"X-1", "me"},
     ItemType::Epic,
     [](const WorkItem& i) { return as<Epic>(i).people.reporter_id == "me"; },
     "Reporter updated"},
    {"sprint",
     {},
     msg::ChangeItemSprint{"X-1", "s1"},
     ItemType::Issue,
     [](const WorkItem& i) { return as<Issue>(i).relationships.sprint_id == "s1"; },
     "Sprint updated"},
    {"epic",
     {},
     msg::ChangeItemEpic{"X-1", "EPIC-9"},
     ItemType::Issue,
     [](const WorkItem& i) { return as<Issue>(i).relationships.epic_id == "EPIC-9"; },
     "Epic updated"},
    {"resolution",
     {},
     msg::ChangeItemResolution{"X-1", Resolution::WontFix},
     ItemType::Issue,
     [](const WorkItem& i) { return as<Issue>(i).workflow.resolution == Resolution::WontFix; },
     "Resolution updated"},
    {"effort",
     {},
     msg::ChangeItemEffort{"X-1", EstimatedEffort::Small},
     ItemType::Issue,
     [](const WorkItem& i) {
         return as<Issue>(i).scheduling.estimated_effort == EstimatedEffort::Small;
     },
     "Effort updated"},
    {"label",
     {},
     msg::AddItemLabel{"X-1", "ui"},
     ItemType::Issue,
     [](const WorkItem& i) { return as<Issue>(i).labels == std::vector<std::string>{"ui"}; },
     "Label added"},
    {"title",
     {},
     msg::SaveEditorTitle{"X-1", " New "},
     ItemType::Issue,
     [](const WorkItem& i) { return as<Issue>(i).title == " New "; },
     "Title updated"},
    {"description",
     {},
     msg::SaveEditorDescription{"X-1", "Text\n"},
     ItemType::Issue,
     [](const WorkItem& i) { return as<Issue>(i).description == "Text\n"; },
     "Description updated"},
    {"additional_details",
     [](App& a) {
         // The journey comes back as "Journey\n", since an editor's text ends with a line break,
         // and the blank notes come back as no value.
         a.editor_user_journeys_editor = ui::EditorContent("Journey");
         a.editor_notes_editor = ui::EditorContent("  \n");
     },
     msg::SaveAdditionalDetails{"X-1"}, ItemType::Issue,
     [](const WorkItem& i) {
         return as<Issue>(i).additional_details == AdditionalDetails{.user_journeys = "Journey\n",
                                                                     .key_requirements = {},
                                                                     .notes = {}};
     },
     "Additional details saved"},
    {"environment_only_for_bugs", [](App& a) { a.editor_env_os = "  Linux "; },
     msg::SaveEnvironment{"X-1"}, ItemType::Bug,
     [](const WorkItem& i) { return as<Bug>(i).bug_details.environment->os == "Linux"; },
     "Environment saved"},
    {"ai_agent_support",
     [](App& a) {
         a.editor_supporting_info_editor = ui::EditorContent("Context");
         a.editor_skills = {"testing"};
     },
     msg::SaveAiAgentSupport{"X-1"}, ItemType::Issue,
     [](const WorkItem& i) {
         // The implementation notes were left empty in the editor and so must be absent from the
         // stored block, not present as an empty text.
         const auto& s = as<Issue>(i).ai_agent_support;
         return s && s->prompt_context == "Context\n" && !s->implementation_notes &&
                s->recommended_skills == std::vector<std::string>{"testing"};
     },
     "AI agent support saved"},
    {"link",
     [](App& a) {
         // The URL is trimmed before it is stored, and a title of white space becomes no title.
         a.editor_link_type = LinkType::Design;
         a.editor_link_url = " https://example.com ";
         a.editor_link_title = "  ";
     },
     msg::AddExternalLink{"X-1"}, ItemType::Issue,
     [](const WorkItem& i) {
         return as<Issue>(i).external_links ==
                std::vector<ExternalLink>{{LinkType::Design, "https://example.com", std::nullopt}};
     },
     "Link added"},
};

class FieldSetter : public FieldChangeTest, public testing::WithParamInterface<SetterCase> {};

TEST_P(FieldSetter, ChangesTheFirstKindFoundStampsAndWritesItAndSaysSo) {
    const SetterCase& c = GetParam();
    // An empty std::function throws when called, so the rows without preparation have to be
    // skipped here.
    if (c.prepare) c.prepare(d.app);
    // A different item counts as open, so changing X-1 must not set the load time that belongs to
    // that one.
    d.app.editing_item_id = "OTHER";
    d.run(c.message);
    const WorkItem changed = read_back(c.changed);
    EXPECT_TRUE(c.holds(changed));
    EXPECT_EQ(std::visit([](const auto& i) { return i.timestamps.updated_at; }, changed),
              d.clock.now());
    EXPECT_EQ(d.app.editor_loaded_at, std::nullopt);  // the open item's marks stay where they were
    // The two kinds that share the ID must still have their first time stamp; read_back also makes
    // sure that their files and the list agree.
    for (ItemType other : {ItemType::Issue, ItemType::Bug, ItemType::Epic}) {
        if (other == c.changed) continue;
        EXPECT_EQ(std::visit([](const auto& i) { return i.timestamps.updated_at.seconds; },
                             read_back(other)),
                  1'700'000'000);
    }
    EXPECT_EQ(toast_texts(), std::vector<std::string>{c.notice});
}

// The row names become part of the test names, so they must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(ItemFields, FieldSetter, testing::ValuesIn(setter_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

using ItemFieldsTest = FieldChangeTest;

TEST_F(ItemFieldsTest, LabelsAddOnceAndRemoveAlwaysWrites) {
    d.run(msg::AddItemLabel{"X-1", "ui"});
    // Adding a label the item already has leaves the file as it is and gives no notice. Removing a
    // label it never had still writes the file and reports "Label removed".
    const FileStamp after_add = file_stamp(issue_file("X-1"));
    d.run(msg::AddItemLabel{"X-1", "ui"});
    EXPECT_EQ(file_stamp(issue_file("X-1")), after_add);
    d.run(msg::RemoveItemLabel{"X-1", "api"});
    EXPECT_NE(file_stamp(issue_file("X-1")), after_add);
    EXPECT_EQ(toast_texts(), (std::vector<std::string>{"Label added", "Label removed"}));
}

TEST_F(ItemFieldsTest, ABlankTitleIsRefusedAndUnknownIdsOrNoProjectChangeNothing) {
    const FileStamp before = file_stamp(issue_file("X-1"));
    d.run(msg::SaveEditorTitle{"X-1", "   "});
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Title is required"});
    d.run(msg::ChangeItemPriority{"NOPE", Priority::Low});
    // With the project gone even a known ID is ignored. The one toast counted at the end is the
    // refused title's, so neither of the two priority changes said anything.
    d.app.project.reset();
    d.run(msg::ChangeItemPriority{"X-1", Priority::Low});
    EXPECT_EQ(file_stamp(issue_file("X-1")), before);
    EXPECT_EQ(d.app.toasts.size(), 1u);
}

// The file reads, but its new channel's folder cannot be made.
TEST_F(ItemFieldsTest, AFailedWriteIsReportedAndTheChangeStaysInMemory) {
    d.app.channels.push_back(channel("blocked", "blocked"));
    // A plain file takes the name of the channel's folder, so the folder cannot be created and the
    // write fails.
    write_file(data / "blocked", "a file where the folder belongs\n");
    d.run(msg::MoveItemToChannel{"X-1", "blocked"});
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_TRUE(d.app.toasts[0].text.starts_with("Failed to save issue: ")) << d.app.toasts[0].text;
    EXPECT_EQ(d.app.toasts[0].level, ToastLevel::Error);
    // The new channel is kept in memory although the write failed, and the old file is still
    // there, so the item is not lost from disk.
    EXPECT_EQ(d.app.issues[0].relationships.channel_id, "blocked");
    EXPECT_TRUE(std::filesystem::exists(issue_file("X-1")));
}

TEST_F(ItemFieldsTest, DependenciesKeepBothSidesInStep) {
    add<Bug>("BUG-1", "Other");
    // One message changes two files: the issue lists what it blocks, and the bug lists what blocks
    // it.
    d.run(msg::AddBlocksDependency{"X-1", "BUG-1"});
    EXPECT_EQ(read_issue("X-1").relationships.blocks, std::vector<std::string>{"BUG-1"});
    EXPECT_EQ(read_bug("BUG-1").relationships.blocked_by, std::vector<std::string>{"X-1"});
    // The same link stated from the other end adds no second entry, yet it is still announced,
    // hence "Dependency added" twice below.
    d.run(msg::AddBlockedByDependency{"BUG-1", "X-1"});  // both sides list it already
    EXPECT_EQ(read_bug("BUG-1").relationships.blocked_by, std::vector<std::string>{"X-1"});
    d.run(msg::RemoveBlocksDependency{"X-1", "BUG-1"});
    EXPECT_TRUE(read_issue("X-1").relationships.blocks.empty());
    EXPECT_TRUE(read_bug("BUG-1").relationships.blocked_by.empty());
    EXPECT_EQ(toast_texts(), (std::vector<std::string>{"Dependency added", "Dependency added",
                                                       "Dependency removed"}));
}

TEST_F(ItemFieldsTest, MovingToAnotherChannelMovesTheFile) {
    d.app.channels.push_back(channel("web", "web"));
    d.run(msg::MoveItemToChannel{"X-1", "web"});
    // The old file must go, or the same item would be found in two channels.
    EXPECT_FALSE(std::filesystem::exists(issue_file("X-1")));
    auto moved = load_issue_file(data / "web" / "issues" / "X-1.yaml");
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->issue.relationships.channel_id, "web");
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Moved to new channel"});
}

// Another item's file of the same ID in the target channel: nothing is overwritten or removed.
TEST_F(ItemFieldsTest, MovingOntoAnItemOfTheSameIdIsRefused) {
    Channel web = channel("web", "web");
    // The name differs from the ID so that the error text shows which of the two it uses.
    web.name = "Web App";
    d.app.channels.push_back(web);
    // This copy is saved to disk without being added to the app's list, so the clash can be
    // noticed only by looking at the files.
    Issue other = d.app.issues[0];
    other.title = "Someone else's";
    other.relationships.channel_id = "web";
    ASSERT_TRUE(save_issue(data, other, d.app.channels));
    const std::filesystem::path theirs = data / "web" / "issues" / "X-1.yaml";
    // Both stamps are taken before the move, as the refusal must leave either file unwritten.
    const FileStamp their_stamp = file_stamp(theirs), our_stamp = file_stamp(issue_file("X-1"));

    d.run(msg::MoveItemToChannel{"X-1", "web"});
    EXPECT_EQ(file_stamp(theirs), their_stamp);
    EXPECT_EQ(file_stamp(issue_file("X-1")), our_stamp);
    EXPECT_EQ(read_issue("X-1").title, "Issue");
    // Unlike after a failed write, a refused move leaves the channel in memory as it was.
    EXPECT_EQ(d.app.issues[0].relationships.channel_id, "default");
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_EQ(d.app.toasts[0].text, "An item with ID X-1 already exists in Web App");
    EXPECT_EQ(d.app.toasts[0].level, ToastLevel::Error);
}

TEST_F(ItemFieldsTest, LinksNeedAUrlAndRemovalPastTheEndStillWrites) {
    // A URL of white space is refused without a notice, and the typed title is kept so the user
    // can go on.
    d.app.editor_link_url = "   ";
    d.app.editor_link_title = "kept";
    d.run(msg::AddExternalLink{"X-1"});
    EXPECT_EQ(d.app.editor_link_title, "kept");
    EXPECT_TRUE(d.app.toasts.empty());

    d.app.editor_link_url = "https://a";
    d.run(msg::AddExternalLink{"X-1"});
    EXPECT_EQ(d.app.editor_link_url, "");
    EXPECT_EQ(d.app.editor_link_title, "");
    // The list has one link, so index 5 removes nothing, but the item is written and the notice is
    // given all the same.
    d.run(msg::RemoveExternalLink{"X-1", 5});
    EXPECT_EQ(read_issue("X-1").external_links.size(), 1u);
    d.run(msg::RemoveExternalLink{"X-1", 0});
    EXPECT_TRUE(read_issue("X-1").external_links.empty());
    EXPECT_EQ(toast_texts(),
              (std::vector<std::string>{"Link added", "Link removed", "Link removed"}));
}

// The editor shows four environment fields and three agent-support fields; the rest of each
// stored block survives its save.
TEST_F(ItemFieldsTest, SavesKeepTheFieldsTheEditorDoesNotShow) {
    Bug& bug = d.app.bugs[0];
    Environment environment;
    // The OS has an input in the editor and the stack trace has none, so one save can be seen to
    // change the first and keep the second.
    environment.os = "mac";
    environment.stack_trace = "trace";
    bug.bug_details.environment = environment;
    AiAgentSupport support;
    support.prompt_context = "old";
    support.complexity.emplace().level = ComplexityLevel::Complex;
    bug.ai_agent_support = support;
    write(bug);
    // With the issue of the same ID gone, the agent support save reaches the bug.
    d.app.issues.clear();
    // No item was opened, so the inputs are empty and saving them clears the shown fields: "mac"
    // and "old" disappear, while the trace and the complexity stay.
    d.run(msg::SaveEnvironment{"X-1"});
    d.run(msg::SaveAiAgentSupport{"X-1"});
    const Bug saved = read_bug("X-1");
    Environment kept;
    kept.stack_trace = "trace";
    EXPECT_EQ(saved.bug_details.environment, kept);
    ASSERT_TRUE(saved.ai_agent_support.has_value());
    EXPECT_EQ(saved.ai_agent_support->prompt_context, std::nullopt);
    EXPECT_EQ(saved.ai_agent_support->complexity->level, ComplexityLevel::Complex);

    // emplace replaces the whole block, so the stack trace is gone and the OS is its sole content.
    // Once the save clears that, nothing is left and the block itself is dropped.
    d.app.bugs[0].bug_details.environment.emplace().os = "mac";
    // With no stored block and empty inputs, the save must not create an empty one.
    d.app.bugs[0].ai_agent_support.reset();
    write(d.app.bugs[0]);
    d.run(msg::SaveEnvironment{"X-1"});
    d.run(msg::SaveAiAgentSupport{"X-1"});
    EXPECT_EQ(read_bug("X-1").bug_details.environment, std::nullopt);
    EXPECT_EQ(read_bug("X-1").ai_agent_support, std::nullopt);
}

TEST_F(ItemFieldsTest, DeletingAsksFirstThenRemovesTheItemAndClosesItsEditor) {
    d.run(msg::OpenItem{"X-1"});
    d.run(msg::DeleteItemRequested{"X-1"});
    EXPECT_TRUE(d.app.confirm_dialog.visible);
    EXPECT_EQ(d.app.confirm_dialog.title, "Delete Item");
    // The question quotes the item's title; for an ID that is not found, as further below, it
    // quotes the ID instead.
    EXPECT_EQ(d.app.confirm_dialog.message, "Are you sure you want to delete \"Issue\"?");
    EXPECT_TRUE(std::filesystem::exists(issue_file("X-1")));

    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_FALSE(std::filesystem::exists(issue_file("X-1")));
    EXPECT_TRUE(d.app.issues.empty());
    // The deleted item was the open one, so its editor closes and the load time is cleared with
    // it.
    EXPECT_EQ(d.app.editing_item_id, std::nullopt);
    EXPECT_EQ(d.app.editor_loaded_at, std::nullopt);
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Item deleted successfully"});

    d.run(msg::DeleteItemRequested{"GONE"});
    EXPECT_EQ(d.app.confirm_dialog.message, "Are you sure you want to delete \"GONE\"?");
    // Nothing has this ID, so the confirmed deletion ends without a notice and the count stays at
    // one.
    d.run(msg::DeleteItemConfirmed{"GONE"});
    EXPECT_EQ(d.app.toasts.size(), 1u);
}

TEST_F(ItemFieldsTest, AFailedDeleteKeepsTheItemAndAFileAlreadyGoneCountsAsDeleted) {
    std::filesystem::remove(issue_file("X-1"));
    // Takes the place of the item's file. A folder with something in it is not deleted by a plain
    // remove, so the deletion fails.
    write_file(issue_file("X-1") / "blocker", "");  // a folder that cannot simply be removed
    d.run(msg::DeleteItemConfirmed{"X-1"});
    // The item leaves the list only once its file is gone, so a failure keeps it there for another
    // try.
    EXPECT_EQ(ids_of<Issue>(), std::vector<std::string>{"X-1"});
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_TRUE(d.app.toasts[0].text.starts_with("Failed to delete item: "))
        << d.app.toasts[0].text;

    // Now nothing is left at the path. The aim of the deletion is already met, so it reports
    // success and drops the item from the list.
    std::filesystem::remove_all(issue_file("X-1"));
    d.run(msg::DeleteItemConfirmed{"X-1"});
    EXPECT_TRUE(d.app.issues.empty());
    EXPECT_EQ(d.app.toasts.back().text, "Item deleted successfully");
}

}  // namespace
}  // namespace varnolith::test
