// Files written by agents while the project is open: what the watcher's reports leave in the
// state must be what opening the project would show, broken files included.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/message/external_changes.hpp"
#include "app/message/invalid_files.hpp"
#include "items_fixture.hpp"
#include "storage/flow_files.hpp"
#include "storage/project_loader.hpp"

namespace varnolith::test {
namespace {

// Plays the part of an agent and the watcher: a test changes files in the project, calls report()
// with the kind of change, then compares the state with a fresh load of the same project. Expected
// results thus come from the loader itself, and a change in how opening treats a file must be
// matched by how reports are handled.
struct OutsideFiles : ItemsProject {
    void add_channel(const std::string& alias) {
        Channel channel;
        // The id differs from the alias on purpose: issues refer to "backend-id" while the folder
        // on disk is "backend", so mixing up the two shows.
        channel.id = alias + "-id";
        channel.name = alias;
        channel.alias = alias;
        channel.colour = "#336699";
        ASSERT_TRUE(create_channel_blocking(project, channel).has_value());
        // Reads the channels back into the App, so that the state knows the new channel before a
        // report about a file in its folder arrives.
        auto channels = load_channels(project);
        ASSERT_TRUE(channels.has_value()) << channels.error();
        d.app.channels = *channels;
    }
    void report(FileChangeKind kind) {
        d.run(msg::FilesChangedOnDisk{FileChange{std::move(kind)}});
    }

    // Loads the project anew on each call, with nothing taken from the App. If loading fails, the
    // failure is recorded and empty data returned, so the comparison can still run.
    ProjectData opened() const {
        auto loaded = load_project_data(project);
        EXPECT_TRUE(loaded.has_value()) << loaded.error();
        return loaded ? std::move(*loaded) : ProjectData{};
    }
    // "PRO-1 Title @channel" per issue, sorted: the list's order is not what is compared.
    static std::vector<std::string> rows(const std::vector<Issue>& issues) {
        std::vector<std::string> out;
        for (const Issue& i : issues)
            out.push_back(i.id + " " + i.title + " @" + i.relationships.channel_id.value_or("-"));
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<std::string> rows(const std::vector<InvalidItemFile>& files) {
        std::vector<std::string> out;
        // The error text is part of the row, so a report must give the same wording as opening
        // does, not just list the same path.
        for (const InvalidItemFile& f : files)
            out.push_back(f.path.string() + " | " + f.item_type + " | " + f.error);
        std::sort(out.begin(), out.end());
        return out;
    }
    // The issue rows and invalid files the state shows against those opening gives now.
    void expect_as_opened() {
        const ProjectData disk = opened();
        EXPECT_EQ(rows(d.app.issues), rows(disk.issues));
        EXPECT_EQ(rows(d.app.invalid_files), rows(disk.invalid_files));
    }
};

TEST_F(OutsideFiles, ASameIdFileInAnotherChannelIsListedAsOpeningListsIt) {
    add_channel("backend");
    add<Issue>("PRO-1", "Default one");
    add<Issue>("PRO-2", "Other");
    Issue theirs;
    theirs.id = "PRO-1";
    theirs.title = "Backend one";
    theirs.relationships.channel_id = "backend-id";
    write(theirs);
    // The report carries only the id, and two channels now have a file for PRO-1. Both must be
    // shown, which with PRO-2 makes three rows; matching on the id alone would replace the default
    // channel's issue.
    report(file_change::IssueChanged{"PRO-1"});
    expect_as_opened();
    EXPECT_EQ(rows(d.app.issues).size(), 3u);

    theirs.title = "Backend two";
    write(theirs);
    report(file_change::IssueChanged{"PRO-1"});
    expect_as_opened();

    // Removes just the default channel's copy. The id still exists in the backend channel, so the
    // report must not be taken as the end of PRO-1 altogether.
    std::filesystem::remove(issue_file("PRO-1"));
    report(file_change::IssueChanged{"PRO-1"});
    expect_as_opened();
    EXPECT_EQ(rows(d.app.issues),
              (std::vector<std::string>{"PRO-1 Backend two @backend-id", "PRO-2 Other @default"}));

    write_file(data / "backend" / "issues" / "PRO-1.yaml", "issue: [unclosed\n");
    report(file_change::IssueChanged{"PRO-1"});
    expect_as_opened();
}

// A broken file is listed at once, as opening lists it, and said so once; fixed, it leaves the
// list and its item comes back.
TEST_F(OutsideFiles, ABrokenItemFileIsListedAtOnceAndLeavesWhenItReadsAgain) {
    add<Issue>("PRO-1", "First");
    Issue& second = add<Issue>("PRO-2", "Second");
    // A copy, not the reference: the report below takes PRO-2 out of the state, and this value is
    // needed later to write the readable file again.
    const Issue good = second;
    write_file(issue_file("PRO-2"), "issue: [unclosed\n");
    report(file_change::IssueChanged{"PRO-2"});
    expect_as_opened();
    EXPECT_EQ(ids_of<Issue>(), std::vector<std::string>{"PRO-1"});
    EXPECT_TRUE(d.app.invalid_files_open);
    EXPECT_EQ(toast_texts(), std::vector<std::string>{
                                 "PRO-2.yaml could not be read and is listed with the invalid "
                                 "files."});

    d.run(msg::CloseInvalidFiles{});
    report(file_change::IssueChanged{"PRO-2"});  // written again, still broken
    EXPECT_FALSE(d.app.invalid_files_open) << "a file already listed does not open the list";
    EXPECT_EQ(d.app.toasts.size(), 1u);

    // This parses as YAML, but a number stands where the bug's fields belong, so a file can be
    // invalid without a syntax error. Being newly listed, it opens the list that was closed above.
    write_file(bug_file("BUG-9"), "bug: 7\n");
    report(file_change::BugChanged{"BUG-9"});
    expect_as_opened();
    ASSERT_EQ(d.app.invalid_files.size(), 2u);
    EXPECT_EQ(d.app.invalid_files[1].item_type, "bug");
    EXPECT_TRUE(d.app.invalid_files_open);

    // PRO-2 reads again but BUG-9 is still listed, so the list stays open. It closes once the last
    // invalid file has gone, here by deletion.
    write(good);
    report(file_change::IssueChanged{"PRO-2"});
    expect_as_opened();
    EXPECT_EQ(ids_of<Issue>(), (std::vector<std::string>{"PRO-1", "PRO-2"}));
    EXPECT_TRUE(d.app.invalid_files_open);

    std::filesystem::remove(bug_file("BUG-9"));
    report(file_change::BugChanged{"BUG-9"});
    EXPECT_TRUE(d.app.invalid_files.empty());
    EXPECT_FALSE(d.app.invalid_files_open);
    EXPECT_EQ(d.app.conflict, std::nullopt);
}

// An older form that opening repairs is repaired by the watcher too, not listed as invalid.
TEST_F(OutsideFiles, AFileInTheOlderFormIsRepairedAsOpeningRepairsIt) {
    // In this form additional_details is plain text; once repaired, the text is found in its notes
    // field.
    write_file(issue_file("PRO-4"),
               "issue:\n  id: PRO-4\n  title: Old form\n  additional_details: plain notes\n"
               "  timestamps:\n    created_at: 2024-01-15T10:30:00Z\n"
               "    updated_at: 2024-01-15T10:30:00Z\n");
    report(file_change::IssueChanged{"PRO-4"});
    EXPECT_TRUE(d.app.invalid_files.empty());
    ASSERT_EQ(ids_of<Issue>(), std::vector<std::string>{"PRO-4"});
    EXPECT_EQ(d.app.issues[0].additional_details->notes, "plain notes");
    expect_as_opened();
}

// Adds flows to the fixture. Its rows() hides the inherited overloads inside this struct and its
// tests, while the inherited expect_as_opened() goes on using those of OutsideFiles.
struct OutsideFlows : OutsideFiles {
    Flow flow(std::string id, std::string name, std::string channel, std::uint32_t order) {
        return Flow{.id = std::move(id),
                    .name = std::move(name),
                    .description = std::nullopt,
                    .channel_id = std::move(channel),
                    .order = order,
                    .created_at = Timestamp{1'000, 0},
                    .updated_at = Timestamp{1'000, 0},
                    .archived = false,
                    .archived_at = std::nullopt};
    }
    // Takes the App's channels to place the file, so a flow for "backend-id" needs
    // add_channel("backend") first.
    void save(const Flow& f) { ASSERT_TRUE(save_flow_file(data, f, d.app.channels).has_value()); }
    std::filesystem::path flow_file(const std::string& folder, const std::string& id) const {
        return data / folder / "flows" / (id + ".yaml");
    }
    // "FLOW-001 Name @channel order 1" per flow, in list order: that order is what opening gives.
    static std::vector<std::string> rows(const std::vector<Flow>& flows) {
        std::vector<std::string> out;
        for (const Flow& f : flows)
            out.push_back(f.id + " " + f.name + " @" + f.channel_id + " order " +
                          std::to_string(f.order));
        return out;
    }
    void expect_flows_as_opened() {
        const std::vector<Flow> disk = opened().flows;
        // The rows come first for a readable failure message; the full comparison then covers
        // fields they leave out, such as the timestamps.
        EXPECT_EQ(rows(d.app.flows), rows(disk));
        EXPECT_EQ(d.app.flows, disk);
    }
};

TEST_F(OutsideFlows, FlowFilesWrittenOutsideAreShownAtOnce) {
    add_channel("backend");
    save(flow("FLOW-001", "Zeta", "", 1));  // no channel: its folder's is taken
    report(file_change::FlowChanged{"FLOW-001"});
    ASSERT_EQ(d.app.flows.size(), 1u);
    EXPECT_EQ(d.app.flows[0].channel_id, "default");
    expect_flows_as_opened();

    // Both flows now have order 1, and Alpha must come first although its id is higher and it
    // arrived later. Appending new flows or sorting them by id would fail here.
    save(flow("FLOW-002", "Alpha", "backend-id", 1));
    report(file_change::FlowChanged{"FLOW-002"});
    expect_flows_as_opened();
    EXPECT_EQ(d.app.flows.at(0).name, "Alpha");

    // Order 0 comes before 1, so Zeta moves back to the front: a report on a known flow must sort
    // the list again, not just replace the entry where it stands.
    save(flow("FLOW-001", "Zeta", "default", 0));
    report(file_change::FlowChanged{"FLOW-001"});
    expect_flows_as_opened();
    EXPECT_EQ(d.app.flows.at(0).name, "Zeta");

    write_file(flow_file("backend", "FLOW-002"), "flow: [unclosed\n");
    report(file_change::FlowChanged{"FLOW-002"});
    expect_flows_as_opened();

    // FLOW-002 is still on disk but unreadable, so an empty list also shows that a broken flow is
    // not kept in its last good form.
    std::filesystem::remove(flow_file("default", "FLOW-001"));
    report(file_change::FlowChanged{"FLOW-001"});
    EXPECT_TRUE(d.app.flows.empty());
}

TEST_F(OutsideFlows, RefreshReadsTheFlowsAgain) {
    // FLOW-009 exists only in the state and FLOW-001 only on disk. A reload that merged the two
    // would leave two flows instead of one.
    d.app.flows = {flow("FLOW-009", "Gone", "default", 0)};
    save(flow("FLOW-001", "Written outside", "default", 0));
    d.run(msg::ReloadProject{});
    ASSERT_EQ(d.app.flows.size(), 1u);
    EXPECT_EQ(d.app.flows[0].id, "FLOW-001");
    expect_flows_as_opened();
}

}  // namespace
}  // namespace varnolith::test
