/*
 * Checks how flows are created, edited and deleted and how items are assigned to them, both in the
 * application state and in the YAML files of the project. A new flow first raises the counter in
 * the project file and is then written to a file of its own, so a failure in between uses up an id
 * but overwrites nothing. Deletion goes through the confirm dialog and takes the items out of the
 * flow only when the flow's file could be removed. Tests set the clock to a known time and compare
 * it with the timestamps to tell touched records from untouched ones.
 */
#include "app/message/channels.hpp"
#include "app/message/notifications.hpp"
#include "app/state/flow_records.hpp"
#include "channels_fixture.hpp"
#include "storage/flow_files.hpp"
#include "storage/item_documents.hpp"
#include "storage/item_files.hpp"
#include "storage/project_loader.hpp"

#include <map>

namespace varnolith::test {
namespace {

struct FlowsUpdate : OpenProject {
    // The empty id asks for a new flow; an id would open an existing one for editing. Saving is
    // left to the test, so it can change the state in between.
    void start_flow(std::string name) {
        d.run(msg::OpenFlowEditor{std::nullopt});
        d.run(msg::FlowNameChanged{std::move(name)});
    }
    // The timestamps lie far before the times the tests put on the clock, so a field that was
    // rewritten stands out.
    Flow flow_of(std::string id, std::uint32_t order) {
        Flow flow{.id = std::move(id),
                  .name = "Flow",
                  .description = std::string("old"),
                  .channel_id = "default",
                  .order = order,
                  .created_at = Timestamp{1'000, 0},
                  .updated_at = Timestamp{1'000, 0},
                  .archived = false,
                  .archived_at = std::nullopt};
        return flow;
    }
    // One template serves Issue and Bug, as both have the fields set here.
    template <class Item>
    Item item_in(std::string id, std::optional<std::string> flow) {
        Item item;
        item.id = std::move(id);
        // Reads the item's id and not the parameter, which was moved from on the line before.
        item.title = "Item " + item.id;
        item.timestamps = {Timestamp{1'000, 0}, Timestamp{1'000, 0}, std::nullopt};
        // The second value must survive when an item leaves its flow, so several tests look for
        // "PRO-0" afterwards.
        item.scheduling.flow = {std::move(flow), std::string("PRO-0")};
        return item;
    }
    std::filesystem::path flow_file(std::string_view id) {
        return data / "default" / "flows" / (std::string(id) + ".yaml");
    }
};

TEST_F(FlowsUpdate, ANewFlowTakesTheNextCounterAndIsWrittenAfterProjectYaml) {
    // The id is the counter plus one, padded to three digits: 7 gives FLOW-008, while 999 gives
    // FLOW-1000 and simply grows longer.
    const struct {
        std::uint32_t counter;
        const char* id;
    } cases[] = {{7, "FLOW-008"}, {999, "FLOW-1000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        d.app.project->counters.flow = c.counter;
        // Gives each case its own time, 1,700,000,107 and 1,700,001,099, so created_at cannot pass
        // with the time of the other case.
        d.at(1'700'000'100 + c.counter);
        start_flow("  Release ");
        d.run(msg::FlowDescriptionChanged{"  Ship it "});
        d.run(msg::SaveFlow{});
        EXPECT_FALSE(d.app.flow_form.visible);
        // Read back from the project file, so the raised counter is known to be stored and not
        // just held in memory.
        EXPECT_EQ(saved_project().counters.flow, c.counter + 1);
        const Flow* saved = find_flow_by_id(d.app.flows, c.id);
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->name, "Release");
        EXPECT_EQ(saved->description, "Ship it");
        EXPECT_EQ(saved->channel_id, "default");
        EXPECT_EQ(saved->created_at, d.clock.now());
        EXPECT_TRUE(std::filesystem::exists(flow_file(c.id)));
        EXPECT_EQ(d.app.toasts.back().text, "Flow saved");
    }
}

TEST_F(FlowsUpdate, EditingKeepsWhatTheDialogDoesNotShow) {
    // The archive state, the order and the creation time are not in the dialog, so a save must
    // take them from the loaded flow.
    Flow archived = flow_of("FLOW-002", 3);
    archived.archived = true;
    archived.archived_at = Timestamp{2'000, 0};
    // The edited flow stands in the middle, and the orders 0, 3 and 5 leave gaps, so moving or
    // renumbering it would show.
    d.app.flows = {flow_of("FLOW-001", 0), archived, flow_of("FLOW-004", 5)};
    d.at(1'700'000'900);
    d.run(msg::OpenFlowEditor{std::string("FLOW-002")});
    EXPECT_EQ(d.app.flow_form.description, "old");
    d.run(msg::FlowNameChanged{" Renamed "});
    d.run(msg::FlowDescriptionChanged{"  "});
    d.run(msg::SaveFlow{});

    Flow expected = archived;
    expected.name = "Renamed";
    // A description of nothing but blanks is trimmed away and stored as none, not as an empty
    // string.
    expected.description = std::nullopt;
    expected.updated_at = d.clock.now();
    std::vector<std::string> ids;
    for (const Flow& f : d.app.flows) ids.push_back(f.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"FLOW-001", "FLOW-002", "FLOW-004"}));
    EXPECT_EQ(d.app.flows[1], expected);
    EXPECT_EQ(d.app.project->counters.flow, 0u);  // editing takes no new id
    auto stored = load_project_data(project);
    ASSERT_TRUE(stored.has_value()) << stored.error();
    // Only the saved flow is on disk; the other two were put into memory by this test and not
    // written.
    ASSERT_EQ(stored->flows.size(), 1u);
    EXPECT_EQ(stored->flows[0], expected);
}

TEST_F(FlowsUpdate, EditingAFlowNoLongerLoadedBuildsItFromTheForm) {
    d.app.flows = {flow_of("FLOW-002", 3)};
    d.run(msg::OpenFlowEditor{std::string("FLOW-002")});
    // The dialog is still open with its id and texts, but the flow it came from is gone, so
    // nothing is left to copy the hidden fields from.
    d.app.flows.clear();  // reloaded meanwhile without it
    d.run(msg::FlowNameChanged{"Renamed"});
    d.run(msg::SaveFlow{});
    ASSERT_EQ(d.app.flows.size(), 1u);
    const Flow& saved = d.app.flows[0];
    EXPECT_EQ(saved.name, "Renamed");
    // The order falls back to 0 from 3 and the creation time becomes now, while the description
    // "old" survives because the form held it.
    EXPECT_EQ(saved.order, 0u);
    EXPECT_EQ(saved.created_at, d.clock.now());
    EXPECT_EQ(saved.description, "old");
    EXPECT_TRUE(std::filesystem::exists(flow_file("FLOW-002")));
}

TEST_F(FlowsUpdate, RefusedSavesKeepTheDialogOpenAndSayNothing) {
    // Each arrangement gets the fixture as an argument and opens the dialog itself, since some
    // cases must change the state before that and others after.
    const struct {
        const char* name;
        std::function<void(FlowsUpdate&)> arrange;
    } cases[] = {
        {"blank_name", [](FlowsUpdate& t) { t.start_flow(" \t "); }},
        {"no_channels",
         [](FlowsUpdate& t) {
             // Cleared before the dialog opens, so the form finds no channel to preset.
             t.d.app.channels.clear();
             t.start_flow("Release");
         }},
        {"no_project_path",
         [](FlowsUpdate& t) {
             // The dialog opens normally, and the path disappears only before the save.
             t.start_flow("Release");
             t.d.app.project_path.reset();
         }},
        {"new_flow_without_project",
         [](FlowsUpdate& t) {
             t.start_flow("Release");
             t.d.app.project.reset();
         }},
    };
    // Copies taken before the loop, because the cases clear these very fields. Each round puts
    // them back, so a refusal comes from its own cause and not from the case before.
    const auto project_file = d.app.project;
    const auto channels = d.app.channels;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.app.project = project_file;
        d.app.project_path = project;
        d.app.channels = channels;
        c.arrange(*this);
        d.run(msg::SaveFlow{});
        EXPECT_TRUE(d.app.flow_form.visible);
        EXPECT_TRUE(d.app.flows.empty());
        EXPECT_TRUE(d.app.toasts.empty());
        // The counter starts at 0, so FLOW-001 is the file that a save getting through would have
        // made.
        EXPECT_FALSE(std::filesystem::exists(data / "default" / "flows" / "FLOW-001.yaml"));
    }
}

TEST_F(FlowsUpdate, AFailedProjectWriteStopsTheSaveButKeepsTheRaisedCounter) {
    start_flow("Release");
    // From here on the project file cannot be written, and that is the first step of saving a new
    // flow.
    block_project_file();
    d.run(msg::SaveFlow{});
    EXPECT_TRUE(d.app.flow_form.visible);
    // The counter stays at 1 although nothing was stored. Taking it back could hand out the same
    // id twice, while a gap in the numbers does no harm.
    EXPECT_EQ(d.app.project->counters.flow, 1u);
    ASSERT_EQ(d.app.toasts.size(), 1u);
    // Only the start is compared, because the rest of the text depends on the system's error.
    EXPECT_TRUE(d.app.toasts[0].text.starts_with("Failed to save project: I/O error: "))
        << d.app.toasts[0].text;
    EXPECT_FALSE(std::filesystem::exists(flow_file("FLOW-001")));
}

TEST_F(FlowsUpdate, ANewIdNeverOverwritesAFlowMadeOutside) {
    // The file exists on disk, but neither the loaded flows nor the counter know of it, so the
    // next id, FLOW-001, runs into it.
    write_file(flow_file("FLOW-001"), "made by an agent\n");
    start_flow("Release");
    d.run(msg::SaveFlow{});
    EXPECT_EQ(d.app.toasts.back().text,
              "Failed to save flow: invalid project structure: flow already exists: FLOW-001.yaml");
    EXPECT_EQ(file_text(flow_file("FLOW-001")), "made by an agent\n");
    EXPECT_FALSE(d.app.flow_form.visible);  // a failed save leaves the dialog closed

    // The failed try has used up number 1, so the same steps now give FLOW-002 and find no file in
    // the way.
    start_flow("Release");
    d.run(msg::SaveFlow{});
    EXPECT_EQ(d.app.toasts.back().text, "Flow saved");
    // One entry only: the failed save must not leave a flow in the list.
    ASSERT_EQ(d.app.flows.size(), 1u);
    EXPECT_EQ(d.app.flows[0].id, "FLOW-002");
}

TEST_F(FlowsUpdate, DeletingAsksWithTheFlowsNameAndHowManyItemsLeaveIt) {
    d.app.flows = {flow_of("FLOW-001", 0), flow_of("FLOW-002", 1)};
    d.app.flows[0].name = "Release";
    // Issues and bugs are counted together: PRO-1 and BUG-1 are in FLOW-001, which makes the 2 of
    // the warning, and PRO-2 belongs to the other flow.
    d.app.issues = {item_in<Issue>("PRO-1", "FLOW-001"), item_in<Issue>("PRO-2", "FLOW-002")};
    d.app.bugs = {item_in<Bug>("BUG-1", "FLOW-001")};
    const struct {
        const char* id;
        const char* message;
        std::optional<std::string> warning;
    } cases[] = {
        {"FLOW-001", "Are you sure you want to delete \"Release\"?",
         "This flow holds 2 item(s). They will leave the flow."},
        {"FLOW-404", "Are you sure you want to delete \"FLOW-404\"?", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        d.run(msg::DeleteFlowRequested{c.id});
        const ConfirmDialog& dialog = d.app.confirm_dialog;
        EXPECT_TRUE(dialog.visible);
        EXPECT_EQ(dialog.title, "Delete Flow");
        // An id that is not loaded stands in for the missing name, and with no items in it there
        // is no warning.
        EXPECT_EQ(dialog.message, c.message);
        EXPECT_EQ(dialog.warning, c.warning);
        ASSERT_NE(dialog.pending, nullptr);
        // The dialog carries the message that confirming will send, so it must name the flow that
        // was asked about.
        EXPECT_EQ(*dialog.pending, Message{msg::DeleteFlow{c.id}});
        // Asking changes nothing yet.
        EXPECT_EQ(d.app.issues[0].scheduling.flow.id, "FLOW-001");
        EXPECT_EQ(d.app.flows.size(), 2u);
        // Closes the question, so the next case starts without a pending message.
        d.run(msg::ConfirmDialogCancelled{});
    }
}

// Adds files to the state in memory: deleting works on the flow's file and the item files, so both
// sides must agree before the test starts.
struct FlowDeletion : FlowsUpdate {
    void SetUp() override {
        // The base set-up comes first, as the saves below need its data folder and channels.
        FlowsUpdate::SetUp();
        d.app.flows = {flow_of("FLOW-001", 0), flow_of("FLOW-002", 1)};
        d.app.issues = {item_in<Issue>("PRO-1", "FLOW-001"), item_in<Issue>("PRO-2", "FLOW-002")};
        d.app.bugs = {item_in<Bug>("BUG-1", "FLOW-001")};
        for (const Flow& flow : d.app.flows)
            ASSERT_TRUE(save_flow_file(data, flow, d.app.channels).has_value());
        for (const Issue& issue : d.app.issues)
            ASSERT_TRUE(save_issue(data, issue, d.app.channels).has_value());
        ASSERT_TRUE(save_bug(data, d.app.bugs[0], d.app.channels).has_value());
        // The dialog is open on the very flow to be deleted, so the tests can see it close after a
        // success and stay after a failure.
        d.run(msg::OpenFlowEditor{std::string("FLOW-001")});
        d.at(1'700'000'700);
    }
    // Takes the same way as a user, question first, so the pending message is tested along with
    // the deletion.
    void confirm_delete(const char* id) {
        d.run(msg::DeleteFlowRequested{id});
        d.run(msg::ConfirmDialogConfirmed{});
    }
};

TEST_F(FlowDeletion, LeavesNoItemNamingTheFlowAfterAReload) {
    confirm_delete("FLOW-001");
    EXPECT_EQ(d.app.toasts.back().text, "Flow deleted");
    EXPECT_FALSE(d.app.flow_form.visible);
    // Only the flow's id is cleared; the rest of the position stays as it was.
    EXPECT_EQ(d.app.issues[0].scheduling.flow, (FlowPosition{std::nullopt, "PRO-0"}));
    EXPECT_EQ(d.app.issues[0].timestamps.updated_at, d.clock.now());
    EXPECT_EQ(d.app.issues[1].timestamps.updated_at, (Timestamp{1'000, 0}));  // not in it

    auto reloaded = load_project_data(project);
    ASSERT_TRUE(reloaded.has_value()) << reloaded.error();
    ASSERT_EQ(reloaded->flows.size(), 1u);
    EXPECT_EQ(reloaded->flows[0].id, "FLOW-002");
    // Keyed by id, so the comparison does not depend on the order in which files are loaded and
    // covers issues and bugs at once.
    std::map<std::string, FlowPosition> positions;
    for (const Issue& issue : reloaded->issues) positions[issue.id] = issue.scheduling.flow;
    for (const Bug& bug : reloaded->bugs) positions[bug.id] = bug.scheduling.flow;
    const std::map<std::string, FlowPosition> expected{{"BUG-1", {std::nullopt, "PRO-0"}},
                                                       {"PRO-1", {std::nullopt, "PRO-0"}},
                                                       {"PRO-2", {"FLOW-002", "PRO-0"}}};
    EXPECT_EQ(positions, expected);
}

TEST_F(FlowDeletion, AFailedDeleteLeavesEveryItemAsItWas) {
    // Copies of memory and, below, of the files, because a failure must leave both as they were.
    const std::vector<Issue> issues = d.app.issues;
    const std::vector<Bug> bugs = d.app.bugs;
    const auto before = load_project_data(project);
    ASSERT_TRUE(before.has_value());
    // With its file missing, the flow cannot be deleted, and the attempt has to stop before any
    // item is changed.
    std::filesystem::remove(flow_file("FLOW-001"));  // gone under the application's feet
    confirm_delete("FLOW-001");
    // The path in the message is a pattern, with "**" in place of the channel's folder, because
    // the file is looked for in whichever channel holds it.
    EXPECT_EQ(d.app.toasts.back().text, "Failed to delete flow: path not found: " +
                                            (data / "**/flows/FLOW-001.yaml").string());
    EXPECT_TRUE(d.app.flow_form.visible);
    EXPECT_EQ(d.app.flows.size(), 2u);
    EXPECT_EQ(d.app.issues, issues);
    EXPECT_EQ(d.app.bugs, bugs);
    const auto after = load_project_data(project);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->issues, before->issues);
    EXPECT_EQ(after->bugs, before->bugs);
}

TEST_F(FlowsUpdate, AssigningAnItemSavesItWithTheFlow) {
    d.app.issues = {item_in<Issue>("PRO-1", std::nullopt)};
    // The first bug shares its id with the issue, which shows whom an ambiguous id reaches.
    d.app.bugs = {item_in<Bug>("PRO-1", std::nullopt), item_in<Bug>("BUG-1", "FLOW-001")};
    ASSERT_TRUE(save_issue(data, d.app.issues[0], d.app.channels));
    for (const Bug& bug : d.app.bugs) ASSERT_TRUE(save_bug(data, bug, d.app.channels));
    // Removes the file that the loop above has just written for the bug PRO-1. Should it exist
    // again at the end, the assignment went to the bug as well.
    std::filesystem::remove(data / "default" / "bugs" / "PRO-1.yaml");  // only the issue has a file
    d.at(1'700'000'500);
    // Three cases in a row: putting an item into a flow, taking one out with an empty id, and an
    // unknown id that is passed over without a notice.
    d.run(msg::AssignItemToFlow{"PRO-1", std::string("FLOW-002")});
    d.run(msg::AssignItemToFlow{"BUG-1", std::nullopt});
    d.run(msg::AssignItemToFlow{"PRO-404", std::string("FLOW-002")});
    EXPECT_EQ(d.app.issues[0].scheduling.flow, (FlowPosition{"FLOW-002", "PRO-0"}));
    EXPECT_EQ(d.app.issues[0].timestamps.updated_at, d.clock.now());
    EXPECT_EQ(d.app.bugs[0].scheduling.flow.id, std::nullopt);  // the issue of that id wins
    EXPECT_EQ(d.app.bugs[1].scheduling.flow.id, std::nullopt);
    EXPECT_TRUE(d.app.toasts.empty());

    // The files are loaded again because a change held in memory alone would be lost at the next
    // load.
    auto issue = load_issue_file(data / "default" / "issues" / "PRO-1.yaml");
    ASSERT_TRUE(issue.has_value()) << issue.error().display();
    EXPECT_EQ(issue->issue.scheduling.flow.id, "FLOW-002");
    auto bug = load_bug_file(data / "default" / "bugs" / "BUG-1.yaml");
    ASSERT_TRUE(bug.has_value()) << bug.error().display();
    EXPECT_EQ(bug->bug.scheduling.flow.id, std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(data / "default" / "bugs" / "PRO-1.yaml"));
}

// The assignment is written over the file as it is then: a file gone meanwhile stays gone.
TEST_F(FlowsUpdate, AnAssignmentWhoseFileIsGoneWritesNothingAndSaysSo) {
    d.app.issues = {item_in<Issue>("PRO-1", std::nullopt)};
    // A plain file now takes the place of the folder, so PRO-1.yaml cannot exist and the folder
    // cannot be made again either. An assignment that tried to write the item anew would fail
    // instead of bringing it back.
    std::filesystem::remove_all(data / "default" / "issues");
    write_file(data / "default" / "issues", "a file where the folder belongs\n");
    d.run(msg::AssignItemToFlow{"PRO-1", std::string("FLOW-001")});
    // The item leaves the list too, so memory matches the disk again.
    EXPECT_TRUE(d.app.issues.empty());
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_EQ(d.app.toasts[0].text, "PRO-1 was deleted outside; the change was not saved");
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "default" / "issues"));
}

TEST_F(FlowsUpdate, TheNewFlowDialogPresetsAChannel) {
    // The second channel is a copy of the first with another id, so the id alone tells which one
    // was preset.
    d.app.channels.push_back(d.app.channels[0]);
    d.app.channels[1].id = "web";
    d.run(msg::OpenFlowEditor{std::nullopt});
    // With no channel selected, the preset is the first one.
    EXPECT_EQ(d.app.flow_form.channel_id, "default");
    d.app.selected_channel_id = "web";
    // Opened again without closing; the preset now follows the selected channel.
    d.run(msg::OpenFlowEditor{std::nullopt});
    EXPECT_EQ(d.app.flow_form.channel_id, "web");
    d.run(msg::CloseFlowEditor{});
    d.run(msg::OpenFlowEditor{std::string("FLOW-404")});
    // For an unknown id the form stays at its defaults and so stays hidden, without presetting a
    // channel as a new flow would.
    EXPECT_EQ(d.app.flow_form, FlowForm{});
    // The result is sent by hand, so the notice can be checked without a disk that is really full.
    d.run(msg::FlowSaved{Unexpected{std::string("I/O error: disk full")}});
    EXPECT_EQ(d.app.toasts.back().text, "Failed to save flow: I/O error: disk full");
}

}  // namespace
}  // namespace varnolith::test
