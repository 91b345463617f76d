/*
 * Checks that lists inherited from the global settings are copied into both the app state and the
 * project's data folder, and that the project's own lists survive this. The first tests call
 * save_statuses_and_refresh on an App built by hand; the InheritingProject tests create a real
 * project and send messages to a driver. On disk, labels.yaml and assignees.yaml hold the list
 * being shown, while a separate file for each keeps the project's own entries as long as it
 * inherits. Switching inheritance off joins the two again and removes the kept file, unless the
 * shown file cannot be read.
 */
#include "app/update/inherited_lists.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/message/external_changes.hpp"
#include "app/message/global_settings.hpp"
#include "app/message/project_opening.hpp"
#include "app/state/app.hpp"
#include "file_helpers.hpp"
#include "file_stamp.hpp"
#include "models/project/statuses.hpp"
#include "storage/app_data_store.hpp"
#include "storage/document_files.hpp"
#include "storage/layout.hpp"
#include "storage/list_files.hpp"
#include "storage/project_creation.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"
#include "write_failure.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;

// The chain assigns from the right: name takes the moved id, and alias and id are then copied from
// it, so the moved-from parameter is not read again.
Assignee assignee(std::string id, AssigneeType type = AssigneeType::Person) {
    Assignee a;
    a.id = a.alias = a.name = std::move(id);
    a.type = type;
    return a;
}

Label label(std::string id, std::string colour) {
    Label l;
    l.id = l.name = std::move(id);
    l.colour = std::move(colour);
    return l;
}

// The own and the global lists share no entry, so a comparison tells at once which of them ended
// up in the state.
const std::vector<Assignee> own_assignees = {assignee("bo")};
const std::vector<Label> own_labels = {label("old", "#000000")};
const std::vector<Assignee> global_assignees = {assignee("ana"),
                                                assignee("claude", AssigneeType::AiAgent)};
const std::vector<Label> global_labels = {label("ui", "#3366FF")};
const StatusConfig global_statuses{
    std::nullopt,
    {{"todo", "To do", false, true, 0}, {"shipped", "Shipped", true, true, 1}},
    "shipped"};

struct Inherits {
    bool assignees, labels, statuses;
};

// Starts with the project's own lists in the state and none of its files written, so a global list
// found in app.assignees or app.labels, or a file found on disk, was put there by the call under
// test.
App inheriting_app(const fs::path& project, Inherits inherits) {
    App app = initial_app();
    app.project = ProjectFile{};
    app.project->settings.inherit_assignees = inherits.assignees;
    app.project->settings.inherit_labels = inherits.labels;
    app.project->settings.inherit_statuses = inherits.statuses;
    app.project_path = project;
    app.assignees = own_assignees;
    app.labels = own_labels;
    app.global_assignees = global_assignees;
    app.global_labels = global_labels;
    app.global_statuses = global_statuses;
    return app;
}

std::optional<StatusConfig> saved_statuses(const fs::path& data) {
    auto config = load_document(data / "statuses.yaml", deserialize_status_config);
    if (!config) return std::nullopt;
    return *config;
}

// The three flags work independently: with only labels set, app.labels becomes the global list and
// labels.yaml appears, while the assignees stay as they were and neither of the other files is
// made.
TEST(SaveStatusesAndRefresh, PushesEachInheritedListIntoTheStateAndItsFile) {
    const struct {
        const char* name;
        Inherits inherits;
        bool with_path;
    } cases[] = {
        {"nothing", {false, false, false}, true},
        {"everything", {true, true, true}, true},
        {"assignees", {true, false, false}, true},
        {"labels", {false, true, false}, true},
        {"statuses", {false, false, true}, true},
        {"everything_without_a_path", {true, true, true}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const fs::path data = data_folder(dir.path());
        App app = inheriting_app(dir.path(), c.inherits);
        // Without a path the state is still filled, but there is no folder to write to. data keeps
        // pointing at the unused folder, so a stray file there would be noticed.
        if (!c.with_path) app.project_path.reset();

        save_statuses_and_refresh(app);

        EXPECT_EQ(app.assignees, c.inherits.assignees ? global_assignees : own_assignees);
        EXPECT_EQ(app.labels, c.inherits.labels ? global_labels : own_labels);
        const bool writes = c.with_path;
        EXPECT_EQ(fs::exists(data / "assignees.yaml"), writes && c.inherits.assignees);
        EXPECT_EQ(fs::exists(data / "labels.yaml"), writes && c.inherits.labels);
        EXPECT_EQ(fs::exists(data / "statuses.yaml"), writes && c.inherits.statuses);
        if (writes && c.inherits.assignees) {
            EXPECT_EQ(*load_assignees(data), global_assignees);
        }
        if (writes && c.inherits.labels) {
            EXPECT_EQ(*load_labels(data), global_labels);
        }
        if (writes && c.inherits.statuses) {
            StatusConfig expected = global_statuses;
            expected.varnolith = default_metadata_header();  // the global set had none
            EXPECT_EQ(saved_statuses(data), expected);
        }
    }
}

TEST(SaveStatusesAndRefresh, WithoutAProjectNothingHappens) {
    test::TempDir dir;
    App app = inheriting_app(dir.path(), {true, true, true});
    // Only the project goes while its path stays set, so the missing project alone must stop the
    // function.
    app.project.reset();
    save_statuses_and_refresh(app);
    EXPECT_EQ(app.assignees, own_assignees);
    EXPECT_EQ(app.labels, own_labels);
    EXPECT_FALSE(fs::exists(data_folder(dir.path())));
}

// The watcher reports each of these writes and its handling calls the function again, so an
// unchanged file must stay as it is or the two would go round without end.
TEST(SaveStatusesAndRefresh, WritesAFileOnlyWhenItsTextWouldChange) {
    test::TempDir dir;
    const fs::path data = data_folder(dir.path());
    App app = inheriting_app(dir.path(), {true, true, true});
    const char* names[] = {"assignees.yaml", "labels.yaml", "statuses.yaml"};
    const auto stamps = [&] {
        std::map<std::string, test::FileStamp> s;
        for (const char* name : names) s[name] = test::file_stamp(data / name);
        return s;
    };

    save_statuses_and_refresh(app);
    const auto first = stamps();
    save_statuses_and_refresh(app);
    EXPECT_EQ(stamps(), first);

    // A changed global list and a list file edited by hand are each written once more.
    app.global_assignees.pop_back();
    test::write_file(data / "labels.yaml", "labels: []\n");
    // Taken after the edit by hand, so a difference in labels.yaml can come only from the call
    // below. The statuses did not change and must keep their stamp.
    auto edited = stamps();
    save_statuses_and_refresh(app);
    auto after = stamps();
    EXPECT_NE(after["assignees.yaml"], edited["assignees.yaml"]);
    EXPECT_NE(after["labels.yaml"], edited["labels.yaml"]);
    EXPECT_EQ(after["statuses.yaml"], edited["statuses.yaml"]);
    EXPECT_EQ(*load_assignees(data), app.global_assignees);
    EXPECT_EQ(*load_labels(data), global_labels);

    save_statuses_and_refresh(app);
    EXPECT_EQ(stamps(), after);
}

TEST(SaveStatusesAndRefresh, KeepsTheGlobalStatusHeaderWhenItHasOne) {
    test::TempDir dir;
    App app = inheriting_app(dir.path(), {false, false, true});
    // An existing header is copied as it is; the default one is filled in only where the global
    // set has none.
    VarnolithMetadata header{1, "older build", std::nullopt};
    app.global_statuses.varnolith = header;
    save_statuses_and_refresh(app);
    auto saved = saved_statuses(data_folder(dir.path()));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->varnolith, header);
}

TEST(SaveStatusesAndRefresh, AFailedWriteKeepsTheOldFileAndStillFillsTheState) {
    test::TempDir dir;
    const fs::path data = data_folder(dir.path());
    App app = inheriting_app(dir.path(), {true, true, true});
    // Both files start with text unlike the global lists, so a write is due and any change to them
    // would show. statuses.yaml does not exist yet, and the failed write must not leave one
    // behind.
    test::write_file(data / "assignees.yaml", "assignees: []\n");
    test::write_file(data / "labels.yaml", "labels: []\n");
    {
        // The inner block ends the object's life before the checks, so only the call runs with
        // failing writes.
        test::FailingWrites failing;
        save_statuses_and_refresh(app);
    }
    EXPECT_EQ(app.assignees, global_assignees);
    EXPECT_EQ(app.labels, global_labels);
    EXPECT_EQ(test::file_text(data / "assignees.yaml"), "assignees: []\n");
    EXPECT_EQ(test::file_text(data / "labels.yaml"), "labels: []\n");
    EXPECT_FALSE(fs::exists(data / "statuses.yaml"));
}

// A project created with its own lists, opened while the global lists are empty: inheriting
// shows the global lists, and the project's own lists come back when inheritance is switched off.
struct InheritingProject : ::testing::Test {
    // Members are initialised in the order they are declared, and project is built from dir and
    // data from project, so these lines cannot be swapped.
    test::TempDir dir;
    fs::path project = dir / "proj";
    fs::path data = data_folder(project);
    test::Driver d;
    std::vector<Label> created_labels;
    std::vector<Assignee> created_assignees;

    void SetUp() override {
        ASSERT_TRUE(create_project(project, "Proj", "PQ", ViewMode::List));
        // Read before the project is opened, since opening replaces the shown files with the empty
        // global lists.
        created_labels = *load_labels(data);
        created_assignees = *load_assignees(data);
        ASSERT_FALSE(created_labels.empty());
        AppDataFile app_data;
        app_data.onboarding.wizard_completed = true;
        ASSERT_TRUE(save_app_data(app_data));
        d.run(msg::AppDataLoaded{std::make_shared<const AppDataFile>(app_data)});
        d.run(msg::OpenProjectPath{project});
        ASSERT_TRUE(d.app.project);
    }
};

TEST_F(InheritingProject, OwnListsAreKeptAndComeBackWhenInheritanceIsSwitchedOff) {
    EXPECT_TRUE(d.app.labels.empty());  // the global list is shown, empty as it is
    EXPECT_TRUE(load_labels(data)->empty());
    EXPECT_EQ(*load_own_labels(data), created_labels);
    EXPECT_EQ(*load_own_assignees(data), created_assignees);

    // The shown file is empty now, so treating it as the project's list a second time would lose
    // the created labels.
    d.run(msg::OpenProjectPath{project});  // opening again keeps them as they are
    EXPECT_EQ(*load_own_labels(data), created_labels);

    d.run(msg::SetInheritLabels{false});
    d.run(msg::SetInheritAssignees{false});
    EXPECT_EQ(d.app.labels, created_labels);
    EXPECT_EQ(d.app.assignees, created_assignees);
    EXPECT_EQ(*load_labels(data), created_labels);
    EXPECT_EQ(*load_assignees(data), created_assignees);
    // The kept copy is removed once its entries are back in the shown file, so they live in one
    // place.
    EXPECT_FALSE(fs::exists(data / own_labels_file_name));
    EXPECT_FALSE(fs::exists(data / own_assignees_file_name));
}

// An entry an agent adds to the shown list while the project inherits is kept with the project's
// own entries, not thrown away by the rewrite that follows.
TEST_F(InheritingProject, AnEntryAddedOutsideWhileInheritingJoinsTheOwnList) {
    d.app.global_labels = {label("ui", "#3366FF")};
    // Sent again although the project already inherits: it pushes the changed global list into
    // labels.yaml.
    d.run(msg::SetInheritLabels{true});
    std::vector<Label> shown = {label("ui", "#3366FF"), label("agent-made", "#00FF00")};
    ASSERT_TRUE(save_labels(data, shown));
    // Takes the place of the watcher's report, since the file was written directly. In the result
    // ui is skipped because the global list has it, while agent-made goes to the end of the own
    // list.
    d.run(msg::FilesChangedOnDisk{FileChange{file_change::LabelsChanged{}}});
    EXPECT_EQ(*load_labels(data), d.app.global_labels);

    std::vector<Label> expected = created_labels;
    expected.push_back(label("agent-made", "#00FF00"));
    EXPECT_EQ(*load_own_labels(data), expected);
    d.run(msg::SetInheritLabels{false});
    EXPECT_EQ(d.app.labels, expected);
}

// Switching inheritance off reads the shown file as it is at that moment: an entry an agent
// wrote just before, not yet reported by the watcher, is kept along with the project's own list.
TEST_F(InheritingProject, SwitchingOffKeepsAnEntryWrittenOutsideJustBefore) {
    // No change message is sent in either case, so the switch itself has to read the file. The two
    // cases share one project but touch different lists, so the first does not disturb the second.
    const struct {
        const char* name;
        std::function<void()> add_outside;  // writes the shown file with one entry more
        std::function<void()> switch_off;
        std::function<void()> check;
    } cases[] = {
        {"labels",
         [&] {
             std::vector<Label> shown = *load_labels(data);
             shown.push_back(label("agent-made", "#00FF00"));
             // A failed ASSERT here leaves only this lambda; the switch and the checks of the case
             // still run.
             ASSERT_TRUE(save_labels(data, shown));
         },
         [&] { d.run(msg::SetInheritLabels{false}); },
         [&] {
             std::vector<Label> expected = created_labels;
             // The global list is empty, so the shown file held just agent-made; joined with the
             // created labels it comes last.
             expected.push_back(label("agent-made", "#00FF00"));
             EXPECT_EQ(d.app.labels, expected);
             EXPECT_EQ(*load_labels(data), expected);
             EXPECT_FALSE(fs::exists(data / own_labels_file_name));
         }},
        {"assignees",
         [&] {
             std::vector<Assignee> shown = *load_assignees(data);
             shown.push_back(assignee("agent-made", AssigneeType::AiAgent));
             ASSERT_TRUE(save_assignees(data, shown));
         },
         [&] { d.run(msg::SetInheritAssignees{false}); },
         [&] {
             std::vector<Assignee> expected = created_assignees;
             expected.push_back(assignee("agent-made", AssigneeType::AiAgent));
             EXPECT_EQ(d.app.assignees, expected);
             EXPECT_EQ(*load_assignees(data), expected);
             EXPECT_FALSE(fs::exists(data / own_assignees_file_name));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.add_outside();
        c.switch_off();
        c.check();
    }
}

// A list file that cannot be read is not replaced: what it holds cannot be kept.
TEST_F(InheritingProject, AnUnreadableListFileIsLeftAsItIs) {
    test::write_file(data / "labels.yaml", "labels: [unclosed\n");
    d.run(msg::OpenGlobalLabelModal{std::nullopt});
    d.run(msg::GlobalLabelNameChanged{"ui"});
    d.run(msg::SaveGlobalLabel{});  // pushes the changed global list into the project
    ASSERT_EQ(d.app.labels.size(), 1u);
    EXPECT_EQ(test::file_text(data / "labels.yaml"), "labels: [unclosed\n");

    // Nor when inheritance is switched off: the own list shows, and its kept copy stays.
    d.run(msg::SetInheritLabels{false});
    EXPECT_EQ(d.app.labels, created_labels);
    EXPECT_EQ(test::file_text(data / "labels.yaml"), "labels: [unclosed\n");
    // Removing the kept copy here would lose the created labels, since labels.yaml was not
    // rewritten with them.
    EXPECT_EQ(*load_own_labels(data), created_labels);
}

}  // namespace
}  // namespace varnolith
