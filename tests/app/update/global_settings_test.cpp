/*
 * Checks how status lists are edited and how the global lists reach an open project. The first two
 * tests call save_status and move_status on plain vectors, while the rest send messages through a
 * driver and compare its app state with what is read back from disk. The fixture stores an empty
 * app data file and puts two known statuses in memory before each test. Messages within a test
 * build on each other, so their order matters: a name typed into a form counts only once the save
 * message follows it.
 */
#include <fstream>

#include "app/message/global_settings.hpp"
#include "app/state/status_records.hpp"
#include "channels_fixture.hpp"
#include "models/builtin_defaults.hpp"
#include "storage/app_data_store.hpp"
#include "storage/list_files.hpp"

namespace varnolith::test {
namespace {

Status status(std::string id, std::uint32_t order) { return Status{id, id, false, true, order}; }

std::vector<std::string> ids(const std::vector<Status>& statuses) {
    std::vector<std::string> out;
    for (const Status& s : statuses) out.push_back(s.id);
    return out;
}

// A new status gets the highest order plus one, not the last entry's order plus one: orders 5 and
// 2 give 6, though the last entry holds 2. With nothing stored the order is 1.
TEST(StatusRecords, NewStatusesTakeTheirIdFromTheNameAndGoLast) {
    std::vector<Status> statuses{status("todo", 5), status("done", 2)};
    StatusForm form;
    form.name = "In Review";
    EXPECT_FALSE(save_status(statuses, form, std::nullopt));
    EXPECT_EQ(statuses.back().id, "in-review");
    EXPECT_EQ(statuses.back().order, 6u);

    std::vector<Status> empty;
    EXPECT_FALSE(save_status(empty, form, std::nullopt));
    EXPECT_EQ(empty.back().order, 1u);

    // Editing keeps the id and the order.
    form.name = "Finished";
    // The id passed here selects the entry to edit, where nullopt asked for a new one. Its order
    // stays 2 although the list now goes up to 6.
    EXPECT_FALSE(save_status(statuses, form, std::string("done")));
    EXPECT_EQ(statuses[1].name, "Finished");
    EXPECT_EQ(statuses[1].order, 2u);
}

// The stored list c 9, a 3, b 3 sorts to a, b, c, because equal orders keep their stored sequence.
// Moving b up then swaps it with a, giving b, a, c. A move past either end, or of an unknown id,
// returns false.
TEST(StatusRecords, ReorderingSortsSwapsAndRenumbers) {
    const struct {
        const char* name;
        const char* id;
        StatusMove move;
        bool moved;
        std::vector<std::string> order;
    } cases[] = {
        {"first_up", "a", StatusMove::Up, false, {}},
        {"last_down", "c", StatusMove::Down, false, {}},
        {"unknown", "x", StatusMove::Up, false, {}},
        {"second_up", "b", StatusMove::Up, true, {"b", "a", "c"}},
        {"first_down", "a", StatusMove::Down, true, {"b", "a", "c"}},
        {"last_up", "c", StatusMove::Up, true, {"a", "c", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored out of order: the list is sorted by order first.
        std::vector<Status> statuses{status("c", 9), status("a", 3), status("b", 3)};
        // A refused move must not leave its sorting behind, so the whole unsorted list is
        // compared, not just the ids.
        const auto before = statuses;
        EXPECT_EQ(move_status(statuses, c.id, c.move), c.moved);
        if (!c.moved) {
            EXPECT_EQ(statuses, before);
            continue;
        }
        EXPECT_EQ(ids(statuses), c.order);
        // Orders are rewritten from 0 after a move: a swap of two equal values, such as 3 and 3,
        // would otherwise change nothing.
        for (std::uint32_t i = 0; i < statuses.size(); ++i) EXPECT_EQ(statuses[i].order, i);
    }
}

struct GlobalSettings : OpenProject {
    void SetUp() override {
        OpenProject::SetUp();
        ASSERT_TRUE(save_app_data(AppDataFile{}));
        // Set in memory only; the file gets these statuses with the first successful save.
        d.app.global_statuses.statuses = {status("todo", 0), status("done", 1)};
    }
    // Reads the file again instead of d.app, so a change that never reached the disk fails the
    // comparison.
    StatusConfig stored_global_statuses() const { return load_app_data()->global_statuses; }
};

TEST_F(GlobalSettings, ANewStatusWhoseIdIsEmptyOrTakenIsRefused) {
    for (const char* scope : {"global", "project"}) {
        SCOPED_TRACE(scope);
        const bool global = std::string(scope) == "global";
        for (const char* name : {"", "Todo"}) {
            SCOPED_TRACE(name);
            // Without this, a toast left by the round before would satisfy the check below.
            d.app.toasts.clear();
            if (global) d.run(msg::OpenGlobalStatusModal{});
            d.app.status_dialog_open = true;
            d.run(global ? Message{msg::GlobalStatusNameChanged{name}}
                         : Message{msg::ProjectStatusNameChanged{name}});
            d.run(global ? Message{msg::SaveGlobalStatus{}} : Message{msg::SaveProjectStatus{}});
            ASSERT_FALSE(d.app.toasts.empty());
            EXPECT_EQ(d.app.toasts.back().level, ToastLevel::Error);
            EXPECT_TRUE(global ? d.app.global_status_dialog_open : d.app.status_dialog_open);
        }
    }
    EXPECT_EQ(d.app.toasts.back().text, "Status with ID 'todo' already exists");
    EXPECT_EQ(ids(d.app.global_statuses.statuses), (std::vector<std::string>{"todo", "done"}));
}

TEST_F(GlobalSettings, AGlobalStatusIsStoredAndReachesAnInheritingProject) {
    d.run(msg::OpenGlobalStatusModal{});
    d.run(msg::GlobalStatusNameChanged{"In Review"});
    d.run(msg::SaveGlobalStatus{});
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Status saved"});
    EXPECT_FALSE(d.app.global_status_dialog_open);
    EXPECT_EQ(ids(stored_global_statuses().statuses),
              (std::vector<std::string>{"todo", "done", "in-review"}));
    // No save message follows: the move has to store the list itself. It swaps in-review with
    // done, its neighbour above.
    d.run(msg::MoveGlobalStatusUp{"in-review"});
    EXPECT_EQ(ids(stored_global_statuses().statuses),
              (std::vector<std::string>{"todo", "in-review", "done"}));
}

TEST_F(GlobalSettings, AFailedStatusWriteIsReportedInPlaceOfSaved) {
    // projects.yaml cannot be replaced while a folder stands in its place.
    const auto app_file = dir.home() / ".varnolith" / "projects.yaml";
    std::filesystem::remove(app_file);
    std::filesystem::create_directories(app_file / "blocker");
    d.run(msg::OpenGlobalStatusModal{});
    d.run(msg::GlobalStatusNameChanged{"Review"});
    d.run(msg::SaveGlobalStatus{});
    // Exactly one toast, so no success message is shown next to the error.
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_TRUE(d.app.toasts[0].text.starts_with("Failed to save statuses: "))
        << d.app.toasts[0].text;

    block_project_file();
    d.run(msg::ProjectStatusNameChanged{"Blocked"});
    d.run(msg::SaveProjectStatus{});
    ASSERT_EQ(d.app.toasts.size(), 2u);
    EXPECT_TRUE(d.app.toasts[1].text.starts_with("Failed to save project: "))
        << d.app.toasts[1].text;
}

TEST_F(GlobalSettings, ProjectStatusesStartFromTheGlobalSetAndInheritingDropsThem) {
    d.run(msg::SetInheritStatuses{false});
    d.run(msg::ProjectStatusNameChanged{"Blocked"});
    // The project has no list yet, so this save first copies the global statuses into it and then
    // appends blocked.
    d.run(msg::SaveProjectStatus{});
    auto own = saved_project().settings.statuses;
    ASSERT_TRUE(own);
    EXPECT_EQ(ids(own->statuses), (std::vector<std::string>{"todo", "done", "blocked"}));
    EXPECT_FALSE(saved_project().settings.inherit_statuses);
    d.run(msg::MoveProjectStatusDown{"todo"});
    EXPECT_EQ(ids(saved_project().settings.statuses->statuses),
              (std::vector<std::string>{"done", "todo", "blocked"}));

    // Blocked goes with the project's list, and statuses.yaml is written again from the global
    // set, which the raw text below shows.
    d.run(msg::SetInheritStatuses{true});
    EXPECT_FALSE(saved_project().settings.statuses);
    EXPECT_TRUE(saved_project().settings.inherit_statuses);
    std::ifstream file(data / "statuses.yaml");
    const std::string written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(written.find("id: todo"), std::string::npos) << written;
    EXPECT_EQ(written.find("id: blocked"), std::string::npos) << written;
}

TEST_F(GlobalSettings, ANewProjectStatusMayBeStartedBeforeTheProjectHasItsOwnList) {
    d.run(msg::SetInheritStatuses{false});
    // Switching inheritance off creates no list; the first saved status does.
    ASSERT_FALSE(d.app.project->settings.statuses);
    d.run(msg::OpenProjectStatusModal{"todo"});
    EXPECT_FALSE(d.app.status_dialog_open);  // nothing of its own to edit yet
    d.run(msg::OpenProjectStatusModal{});
    EXPECT_TRUE(d.app.status_dialog_open);
    EXPECT_EQ(d.app.status_form, StatusForm{});
    d.run(msg::ProjectStatusNameChanged{"Blocked"});
    d.run(msg::SaveProjectStatus{});
    EXPECT_FALSE(d.app.status_dialog_open);
    ASSERT_TRUE(saved_project().settings.statuses);
    EXPECT_EQ(ids(saved_project().settings.statuses->statuses),
              (std::vector<std::string>{"todo", "done", "blocked"}));

    // With no project there is nothing to add a status to, so even the form for a new one stays
    // closed.
    d.app.project.reset();
    d.app.status_dialog_open = false;
    d.run(msg::OpenProjectStatusModal{});
    EXPECT_FALSE(d.app.status_dialog_open);
}

TEST_F(GlobalSettings, InheritSwitchesCopyTheGlobalLists) {
    d.app.global_labels = {{"g", "Global", "#000000", std::nullopt}};
    d.app.labels = {{"own", "Own", "#111111", std::nullopt}};
    d.app.label_filters = {"own", "g"};
    // The filter for own goes because the copied list has no such label, while g still matches
    // one.
    d.run(msg::SetInheritLabels{true});
    EXPECT_EQ(d.app.labels, d.app.global_labels);
    EXPECT_EQ(d.app.label_filters, std::vector<std::string>{"g"});
    EXPECT_TRUE(saved_project().settings.inherit_labels);

    d.app.global_assignees = {new_assignee("a", "Ana", "ana")};
    d.run(msg::SetInheritAssignees{false});
    EXPECT_FALSE(saved_project().settings.inherit_assignees);
    EXPECT_EQ(d.app.assignees, *load_assignees(data));  // the project's own list
    d.run(msg::SetInheritAssignees{true});
    EXPECT_EQ(d.app.assignees, d.app.global_assignees);

    // A deleted inherited label leaves the saved filter too.
    d.run(msg::DeleteGlobalLabel{"g"});
    EXPECT_TRUE(d.app.label_filters.empty());
    EXPECT_TRUE(saved_project().settings.saved_label_filters.empty());
}

TEST_F(GlobalSettings, GlobalLabelsAndAssigneesAreSavedTrimmed) {
    d.run(msg::OpenGlobalLabelModal{});
    d.run(msg::GlobalLabelNameChanged{"  Infra "});
    // An empty colour is replaced with a default on save.
    d.run(msg::GlobalLabelColourChanged{""});
    d.run(msg::SaveGlobalLabel{});
    d.run(msg::OpenGlobalAssigneeModal{});
    d.run(msg::GlobalAssigneeNameChanged{" Release Manager "});
    // The alias is made from the trimmed name: Release Manager becomes release-manager, with no
    // hyphen from the outer spaces.
    d.run(msg::SaveGlobalAssignee{});
    const auto stored = load_app_data();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->global_labels.size(), 1u);
    EXPECT_EQ(stored->global_labels[0].name, "Infra");
    EXPECT_EQ(stored->global_labels[0].colour, "#6B7280");
    ASSERT_EQ(stored->global_assignees.size(), 1u);
    EXPECT_EQ(stored->global_assignees[0].name, "Release Manager");
    EXPECT_EQ(stored->global_assignees[0].alias, "release-manager");
    // Unlike a saved status, a saved label or assignee shows no message.
    EXPECT_TRUE(d.app.toasts.empty());
}

TEST_F(GlobalSettings, OpeningSettingsPicksTheScopeAndTicksTheChecklist) {
    d.app.getting_started = GettingStartedState{};
    d.app.sort_menu_open = true;
    d.run(msg::OpenSettings{});
    EXPECT_EQ(d.app.settings_scope, SettingsScope::Project);
    EXPECT_FALSE(d.app.sort_menu_open);
    ASSERT_TRUE(d.app.general_settings_form);
    EXPECT_EQ(d.app.general_settings_form->name, "Proj");
    EXPECT_TRUE(load_app_data()->onboarding.getting_started.visited_settings);

    Driver none;
    none.run(msg::OpenSettings{});
    EXPECT_EQ(none.app.settings_scope, SettingsScope::Global);
    EXPECT_FALSE(none.app.general_settings_form);
}

}  // namespace
}  // namespace varnolith::test
