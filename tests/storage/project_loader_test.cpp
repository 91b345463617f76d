/*
 * Loads whole project folders and checks which items come back, with which channel, in what order
 * and with which complaints. LoaderProject creates a real project in a temp folder and writes YAML
 * below its data folder; item_text and flow_text supply that YAML, and the id helpers reduce
 * loaded items to "id@channel" strings. Loading also changes the disk, because older item files
 * are repaired in place with a backup beside them. The closing test therefore rewrites its folders
 * before every load, then compares data, warnings and files between job runners.
 */
#include <gtest/gtest.h>

#include <map>

#include "file_helpers.hpp"
#include "storage/project_creation.hpp"
#include "storage/project_loader.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

// Builds a minimal readable item file whose top-level key is the kind. The extra text lands
// between title and timestamps, so it must be indented by two spaces and end in a newline to stay
// inside the item's mapping.
std::string item_text(std::string_view kind, std::string_view id, std::string_view extra = "") {
    return std::string(kind) + ":\n  id: " + std::string(id) + "\n  title: Item " +
           std::string(id) + "\n" + std::string(extra) +
           "  timestamps:\n    created_at: 2024-01-15T10:30:00Z\n"
           "    updated_at: 2024-01-15T10:30:00Z\n";
}

// The channel id is quoted so that leaving it out writes an empty string; an unquoted blank would
// be read as a YAML null.
std::string flow_text(std::string_view id, std::string_view name, int order,
                      std::string_view channel_id = "") {
    return "flow:\n  id: " + std::string(id) + "\n  name: " + std::string(name) +
           "\n  channel_id: '" + std::string(channel_id) + "'\n  order: " + std::to_string(order) +
           "\n  created_at: 2024-01-15T10:30:00Z\n  updated_at: 2024-01-15T10:30:00Z\n"
           "  archived: false\n";
}

// A project made by `create_project` with a second channel "backend" whose id is X.
class LoaderProject {
public:
    // Uses EXPECT because the ASSERT macros return from the function, which a constructor does not
    // allow.
    LoaderProject() {
        auto created = create_project(path(), "Loader", "PQ", ViewMode::List);
        EXPECT_TRUE(created.has_value());
        // Replaces the channel list that create_project wrote. The id X differs from the alias
        // backend, so a test can tell an id looked up in this list from a bare folder name.
        write("channels.yaml", R"(channels:
- {id: default, name: Default, alias: default, colour: '#61AFEF', order: 0}
- {id: X, name: Backend, alias: backend, colour: '#E06C75', order: 1}
)");
    }
    std::filesystem::path path() const { return dir_ / "loader"; }
    std::filesystem::path data() const { return path() / ".varnolith"; }
    // The path is relative to .varnolith and may name channel folders that do not exist yet.
    void write(const std::string& relative, std::string_view text) const {
        write_file(data() / relative, text);
    }
    // A failed load is recorded as a test failure and gives back empty data, so the caller's own
    // checks still run instead of reading a value that is not there.
    ProjectData load(const ParallelFor& parallel_for = parallel_for_on_threads) const {
        auto loaded = load_project_data(path(), parallel_for);
        EXPECT_TRUE(loaded.has_value()) << loaded.error();
        return loaded ? std::move(*loaded) : ProjectData{};
    }

private:
    TempDir dir_;
};

// Ids with channels in the order loaded.
template <class Item>
std::vector<std::string> ids_in_order(const std::vector<Item>& items) {
    std::vector<std::string> out;
    for (const Item& item : items)
        out.push_back(item.id + "@" + item.relationships.channel_id.value_or("none"));
    return out;
}

// Sorting makes the comparison independent of load order. Duplicates are kept, so an id found in
// two folders shows up twice.
template <class Item>
std::vector<std::string> ids_with_channels(const std::vector<Item>& items) {
    std::vector<std::string> out = ids_in_order(items);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(LoadProjectData, ReadsEveryKindOfEveryChannelFolderWithItsChannel) {
    LoaderProject p;
    p.write("default/issues/PQ-001.yaml", item_text("issue", "PQ-001"));
    p.write("backend/issues/PQ-002.yaml", item_text("issue", "PQ-002"));
    // A channel id written in the item wins over the folder: this one stays Y although the backend
    // folder would give X.
    p.write("backend/issues/PQ-003.yaml",
            item_text("issue", "PQ-003", "  relationships:\n    channel_id: Y\n"));
    // Neither a .yml file nor a file in a subfolder of issues is picked up; both are absent from
    // the expected ids and from the invalid files.
    p.write("default/issues/PQ-004.yml", item_text("issue", "PQ-004"));
    p.write("default/issues/archive/PQ-005.yaml", item_text("issue", "PQ-005"));
    // No channel in the list matches this folder, so its items load without one. PQ-001 also
    // exists under default, and both copies are kept.
    p.write("orphan/issues/PQ-006.yaml", item_text("issue", "PQ-006"));
    p.write("orphan/issues/PQ-001.yaml", item_text("issue", "PQ-001"));
    p.write("backend/bugs/BUG-001.yaml", item_text("bug", "BUG-001"));
    p.write("default/epics/EPIC-001.yaml", item_text("epic", "EPIC-001"));

    const ProjectData data = p.load();
    EXPECT_EQ(data.path, p.path());
    EXPECT_EQ(data.project.project.name, "Loader");
    ASSERT_EQ(data.channels.size(), 2u);
    EXPECT_EQ(ids_with_channels(data.issues),
              (std::vector<std::string>{"PQ-001@default", "PQ-001@none", "PQ-002@X", "PQ-003@Y",
                                        "PQ-006@none"}));
    EXPECT_EQ(ids_with_channels(data.bugs), std::vector<std::string>{"BUG-001@X"});
    EXPECT_EQ(ids_with_channels(data.epics), std::vector<std::string>{"EPIC-001@default"});
    // The three assignees and fourteen labels come from create_project, since this test writes
    // neither file.
    EXPECT_EQ(data.assignees.size(), 3u);
    EXPECT_EQ(data.labels.size(), 14u);
    EXPECT_TRUE(data.sprints.empty());
    EXPECT_TRUE(data.invalid_files.empty());
}

TEST(LoadProjectData, RepairsOlderItemFilesAndListsTheUnreadableOnes) {
    LoaderProject p;
    p.write("default/issues/PQ-001.yaml", item_text("issue", "PQ-001"));
    // The older form holds additional_details as plain text. The load turns it into a structure
    // with the text under notes, and the untouched original stays beside it as a .bak file.
    p.write("default/issues/PQ-002.yaml",
            item_text("issue", "PQ-002", "  additional_details: Old free text\n"));
    // Three ways to be unreadable: a title of the wrong type, a missing title, and a number where
    // the whole item should be.
    p.write("default/issues/PQ-003.yaml", "issue:\n  id: PQ-003\n  title: [broken]\n");
    p.write("default/bugs/BUG-001.yaml", "bug:\n  id: BUG-001\n");
    p.write("default/epics/EPIC-001.yaml", "epic: 7\n");

    const ProjectData data = p.load();
    ASSERT_EQ(ids_with_channels(data.issues),
              (std::vector<std::string>{"PQ-001@default", "PQ-002@default"}));
    // The assertion above guarantees that PQ-002 is present, so the iterator can be used without a
    // check against end().
    const auto repaired = std::find_if(data.issues.begin(), data.issues.end(),
                                       [](const Issue& i) { return i.id == "PQ-002"; });
    ASSERT_TRUE(repaired->additional_details.has_value());
    EXPECT_EQ(repaired->additional_details->notes, "Old free text");
    EXPECT_TRUE(std::filesystem::exists(p.data() / "default/issues/PQ-002.yaml.bak"));

    std::vector<std::string> invalid;
    for (const InvalidItemFile& f : data.invalid_files)
        invalid.push_back(f.path.lexically_relative(p.data()).string() + " " + f.item_type + ": " +
                          f.error);
    EXPECT_EQ(invalid,
              (std::vector<std::string>{
                  "default/epics/EPIC-001.yaml epic: YAML error: epic: invalid type: integer `7`, "
                  "expected struct Epic at line 1 column 7",
                  "default/issues/PQ-003.yaml issue: YAML error: issue.title: invalid type: "
                  "sequence, expected a string at line 3 column 10",
                  "default/bugs/BUG-001.yaml bug: YAML error: bug: missing field `title` at line 2 "
                  "column 3"}));
}

TEST(LoadProjectData, FlowsTakeTheirFolderChannelAndSortByOrderThenName) {
    LoaderProject p;
    p.write("default/flows/FLOW-001.yaml", flow_text("FLOW-001", "B", 1));
    p.write("backend/flows/FLOW-002.yaml", flow_text("FLOW-002", "A", 1));
    // A flow that names its own channel keeps it, while the two with an empty channel id take the
    // one of their folder. Z comes first with order 0; A and B share order 1 and are then sorted
    // by name.
    p.write("backend/flows/FLOW-003.yaml", flow_text("FLOW-003", "Z", 0, "elsewhere"));
    p.write("backend/flows/FLOW-004.yml", flow_text("FLOW-004", "yml", 0));
    // An unreadable flow is dropped with a warning on stderr and does not stop the others. The
    // .yml file above it is ignored without a warning.
    p.write("backend/flows/FLOW-005.yaml", "flow: [not a flow]\n");

    // Capturing has to start before the load and end right after it, so that the text holds the
    // loader's warnings and nothing else.
    testing::internal::CaptureStderr();
    const ProjectData data = p.load();
    const std::string warnings = testing::internal::GetCapturedStderr();

    std::vector<std::string> flows;
    for (const Flow& f : data.flows) flows.push_back(f.name + "@" + f.channel_id);
    EXPECT_EQ(flows, (std::vector<std::string>{"Z@elsewhere", "A@X", "B@default"}));
    EXPECT_EQ(warnings, "Warning: Failed to load flow from " +
                            (p.data() / "backend/flows/FLOW-005.yaml").string() +
                            ": YAML error: flow: invalid type: sequence, expected struct Flow at "
                            "line 1 column 7\n");
}

TEST(LoadProjectData, AFlowsFolderThatCannotBeListedLeavesNoFlowsAtAll) {
    LoaderProject p;
    p.write("default/flows/FLOW-001.yaml", flow_text("FLOW-001", "Kept only if all list", 0));
    // A regular file in place of the folder makes the listing fail. That one failure also discards
    // the valid flow under default, but the issue in the same channel folder still loads.
    p.write("zzz/flows", "a file where the flows folder should be\n");
    p.write("zzz/issues/PQ-001.yaml", item_text("issue", "PQ-001"));
    const ProjectData data = p.load();
    EXPECT_TRUE(data.flows.empty());
    EXPECT_EQ(ids_with_channels(data.issues), std::vector<std::string>{"PQ-001@none"});
}

TEST(LoadProjectData, OnlyProjectYamlKeepsTheProjectClosed) {
    LoaderProject p;
    // An empty labels file, a sprints value of the wrong type and a missing channel list each end
    // as an empty list, not as a failed load.
    p.write("labels.yaml", "");
    p.write("sprints.yaml", "sprints: oops\n");
    std::filesystem::remove(p.data() / "channels.yaml");
    p.write("default/issues/PQ-001.yaml", item_text("issue", "PQ-001"));
    const ProjectData data = p.load();
    EXPECT_TRUE(data.labels.empty());
    EXPECT_TRUE(data.sprints.empty());
    EXPECT_TRUE(data.channels.empty());
    // Without the channel list even the default folder matches no channel, so its issue has none.
    EXPECT_EQ(ids_with_channels(data.issues), std::vector<std::string>{"PQ-001@none"});

    std::filesystem::remove(p.data() / "project.yaml");
    // Called directly, because load() on the fixture would report the expected error as a test
    // failure.
    auto missing = load_project_data(p.path());
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error(), "path not found: " + (p.data() / "project.yaml").string());
}

// Every index once, last first: a load that leaned on the order of its jobs would show it.
void parallel_for_reversed(std::size_t count, const IndexedJob& job) {
    // The test happens before the decrement, so a count of 3 runs 2, 1, 0, and a count of 0 runs
    // nothing although the index is unsigned.
    for (std::size_t i = count; i-- > 0;) job(i);
}

// Channel folders with enough items to spread over threads, among them files that need a
// repair, files that stay unreadable (one of them after a repair), ids found in two folders and
// a bad flow. Written afresh before every load, since a load repairs files in place.
void write_mixed_channel_folders(const LoaderProject& p) {
    // Removing the folders also clears the .bak files of an earlier load, which would otherwise
    // show up in the comparison of files.
    for (const char* folder : {"default", "backend", "orphan"})
        std::filesystem::remove_all(p.data() / folder);
    const std::string old_details = "  additional_details: Old free text\n";
    for (int n = 1; n <= 60; ++n) {
        // Spreads the numbers evenly, twenty to a folder: 3 goes to default, 4 to backend, 5 to
        // orphan.
        const std::string folder = n % 3 == 0 ? "default" : n % 3 == 1 ? "backend" : "orphan";
        const std::string number = std::to_string(n);
        // Multiples of 7 carry the older free-text details, so 7, 14 and so on up to 56 do in all
        // three kinds.
        const std::string extra = n % 7 == 0 ? old_details : "";
        p.write(folder + "/issues/PQ-" + number + ".yaml",
                item_text("issue", "PQ-" + number, extra));
        p.write(folder + "/bugs/BUG-" + number + ".yaml", item_text("bug", "BUG-" + number, extra));
        p.write(folder + "/epics/EPIC-" + number + ".yaml",
                item_text("epic", "EPIC-" + number, extra));
        // Six flows with only two order values: 20, 40 and 60 get order 0, while 10, 30 and 50 get
        // order 10. Ties are common, so the sort by name matters as well.
        if (n % 10 == 0)
            p.write(folder + "/flows/FLOW-" + number + ".yaml",
                    flow_text("FLOW-" + number, "Flow " + number, n % 20));
    }
    // These two are additional files, as PQ-3 already lies in default and BUG-5 in orphan. The
    // next four item files overwrite ones from the loop, so the folder must match the remainder:
    // 33 and 42 give default, 22 backend, 8 orphan.
    p.write("orphan/issues/PQ-3.yaml", item_text("issue", "PQ-3"));
    p.write("backend/bugs/BUG-5.yaml", item_text("bug", "BUG-5"));
    p.write("default/issues/PQ-33.yaml", "issue:\n  id: PQ-33\n  title: [broken]\n");
    p.write("backend/bugs/BUG-22.yaml", "bug:\n  id: BUG-22\n");
    p.write("orphan/epics/EPIC-8.yaml", "epic: 7\n");
    // Has the older details and a broken title, so it is backed up for the repair and still ends
    // among the invalid files.
    p.write("default/issues/PQ-42.yaml", "issue:\n  id: PQ-42\n  title: [broken]\n" + old_details);
    p.write("backend/flows/FLOW-99.yaml", "flow: [not a flow]\n");
}

// Every file of the data folder with its text: shows what the repairs wrote.
std::map<std::string, std::string> data_files(const LoaderProject& p) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(p.data()))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(p.data()).string()] = file_text(entry.path());
    return files;
}

// What one load leaves behind: the returned data, its text on stderr and the state of the disk
// afterwards.
struct LoadOutcome {
    ProjectData data;
    std::string warnings;
    std::map<std::string, std::string> files;
};

// The files are written before capturing starts, and the folder is read only after the load, so
// the snapshot contains the repairs. Runs to be compared should share one project, because the
// warnings contain full paths.
LoadOutcome load_mixed(const LoaderProject& p, const ParallelFor& parallel_for) {
    write_mixed_channel_folders(p);
    testing::internal::CaptureStderr();
    ProjectData data = p.load(parallel_for);
    std::string warnings = testing::internal::GetCapturedStderr();
    return {std::move(data), std::move(warnings), data_files(p)};
}

TEST(LoadProjectData, ReadsTheSameWhateverRunsTheJobs) {
    LoaderProject p;
    const LoadOutcome serial = load_mixed(p, parallel_for_serial);
    // PQ-33, PQ-42, BUG-22 and EPIC-8. The bad flow is not counted, as flows only produce
    // warnings.
    ASSERT_EQ(serial.data.invalid_files.size(), 4u);
    // Sixty numbers in three kinds make 180 item files, the two duplicated ids make 182, and the
    // four invalid ones are missing from the lists.
    ASSERT_EQ(serial.data.issues.size() + serial.data.bugs.size() + serial.data.epics.size(),
              182u - 4u);
    // 21 is a multiple of both 7 and 3, so it has older details and lies in default.
    EXPECT_EQ(serial.files.count("default/issues/PQ-21.yaml.bak"), 1u);
    EXPECT_EQ(serial.files.count("default/issues/PQ-42.yaml.bak"), 1u);

    const struct {
        const char* name;
        ParallelFor parallel_for;
    } runners[] = {{"threads", parallel_for_on_threads}, {"reversed", parallel_for_reversed}};
    for (const auto& e : runners) {
        SCOPED_TRACE(e.name);
        const LoadOutcome other = load_mixed(p, e.parallel_for);
        // Covers the whole data but says little when it fails; the comparisons below narrow down
        // which part differs.
        EXPECT_TRUE(other.data == serial.data);
        EXPECT_EQ(other.data.invalid_files, serial.data.invalid_files);
        // The unsorted helper is used on purpose, since the order of items must not depend on
        // which job finishes first.
        EXPECT_EQ(ids_in_order(other.data.issues), ids_in_order(serial.data.issues));
        EXPECT_EQ(other.warnings, serial.warnings);
        EXPECT_EQ(other.files, serial.files);
    }
}

}  // namespace
}  // namespace varnolith::test
