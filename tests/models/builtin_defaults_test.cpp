/*
 * Pins the built-in statuses, labels and agents, and the small functions that build and query such
 * records. The fixed sets are compared by id, order and selected fields, so a changed default
 * shows up here. The later tests cover the default complete status from both sides:
 * default_complete_status picks one when reading a StatusConfig, and set_default_complete_status
 * decides whether a new choice may be stored. Both depend on which statuses are marked as
 * completed.
 */
#include <gtest/gtest.h>

#include "models/builtin_defaults.hpp"
#include "read_helpers.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// Joins the ids with single spaces, so one string comparison checks the number, the order and the
// spelling of the records. An empty list gives an empty string.
std::string ids_of(const auto& records) {
    std::string out;
    for (const auto& r : records) out += (out.empty() ? "" : " ") + r.id;
    return out;
}

TEST(BuiltinDefaults, StatusesLabelsAndAgentsAreTheFixedSets) {
    const std::vector<Status> statuses = default_statuses();
    EXPECT_EQ(ids_of(statuses), "backlog todo in-progress blocked review done");
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        SCOPED_TRACE(statuses[i].id);
        // The order numbers start at 0 and have no gaps, so each equals the position in the list.
        EXPECT_EQ(statuses[i].order, i);
        EXPECT_TRUE(statuses[i].show_on_board);
        EXPECT_EQ(statuses[i].is_completed, statuses[i].id == "done");
    }
    EXPECT_EQ(statuses[1].name, "To Do");
    EXPECT_EQ(statuses[2].name, "In Progress");

    const std::vector<Label> labels = default_label_set();
    EXPECT_EQ(ids_of(labels), "frontend backend bug feature documentation refactor");
    EXPECT_EQ(labels[4], (Label{"documentation", "Documentation", "#E5C07B", std::nullopt}));
    EXPECT_EQ(labels[5].colour, "#D19A66");

    const std::vector<Assignee> agents = default_agent_assignees();
    // Stops the test on a wrong count, because the lines below index three entries.
    ASSERT_EQ(agents.size(), 3u);
    EXPECT_EQ(agents[0], (Assignee{"claude-code", "Claude Code", AssigneeType::AiAgent,
                                   std::string("CC"), "claude-code", true}));
    EXPECT_EQ(agents[1], (Assignee{"codex", "Codex", AssigneeType::AiAgent, std::string("CX"),
                                   "codex", true}));
    EXPECT_EQ(agents[2], (Assignee{"gemini", "Gemini", AssigneeType::AiAgent, std::string("GE"),
                                   "gemini", true}));
}

TEST(BuiltinDefaults, ConstructorsSetOnlyWhatTheyAreGiven) {
    EXPECT_EQ(new_assignee("a1", "Ana", "ana"),
              (Assignee{"a1", "Ana", AssigneeType::Person, std::nullopt, "ana", true}));
    // The function returns the changed record, which is what lets the label calls below be nested.
    // There the inner call sets "first" and the outer one replaces it with "second".
    EXPECT_EQ(assignee_with_initials(new_assignee("a1", "Ana", "ana"), "AN").avatar, "AN");
    const Label described = label_with_description(
        label_with_description(new_label("ui", "UI", "#112233"), "first"), "second");
    EXPECT_EQ(described, (Label{"ui", "UI", "#112233", std::string("second")}));

    std::vector<std::string> hints{"board_drag"};
    // Already present, so nothing is added; the next call appends at the end and the existing
    // order stays.
    push_if_absent(hints, "board_drag");
    push_if_absent(hints, "split_screen");
    EXPECT_EQ(hints, (std::vector<std::string>{"board_drag", "split_screen"}));
}

TEST(StatusIsCompleted, ComparesIdsExactly) {
    // A status that is not completed, an unknown id and an empty list all give false, so a caller
    // cannot tell them apart from the result.
    const std::vector<Status> statuses = default_statuses();
    EXPECT_TRUE(status_is_completed(statuses, "done"));
    EXPECT_FALSE(status_is_completed(statuses, "Done"));
    EXPECT_FALSE(status_is_completed(statuses, "review"));
    EXPECT_FALSE(status_is_completed(statuses, "unknown"));
    EXPECT_FALSE(status_is_completed({}, "done"));
}

// Uses the id as the name too, and gives each status order 0, so in the cases below only the place
// in the list can decide which comes first.
Status status(std::string id, bool completed) { return Status{id, id, completed, true, 0}; }

struct CompleteCase {
    const char* name;
    std::vector<Status> statuses;
    std::optional<std::string> configured;
    std::optional<std::string> expected;
};

// A configured choice counts only while it names a completed status: "shipped" wins over the
// earlier "done", but "review" and "gone" give way to the first completed one. With nothing
// completed the result is empty, even if a choice is set.
const CompleteCase complete_cases[] = {
    {"builtin_without_choice", default_statuses(), std::nullopt, "done"},
    {"completed_choice_wins",
     {status("done", true), status("shipped", true)},
     "shipped",
     "shipped"},
    {"choice_no_longer_completed",
     {status("review", false), status("done", true)},
     "review",
     "done"},
    {"choice_names_no_status", {status("done", true)}, "gone", "done"},
    {"nothing_completed",
     {status("todo", false), status("review", false)},
     std::nullopt,
     std::nullopt},
    {"empty_list", {}, "done", std::nullopt},
};

class DefaultCompleteStatus : public testing::TestWithParam<CompleteCase> {};
TEST_P(DefaultCompleteStatus, FallsBackToTheFirstCompletedStatus) {
    const CompleteCase& c = GetParam();
    const StatusConfig config{std::nullopt, c.statuses, c.configured};
    EXPECT_EQ(default_complete_status(config), c.expected);
}
INSTANTIATE_TEST_SUITE_P(BuiltinDefaults, DefaultCompleteStatus, testing::ValuesIn(complete_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(SetDefaultCompleteStatus, RefusesAStatusThatDoesNotComplete) {
    StatusConfig config{std::nullopt, default_statuses(), std::string("done")};
    // The steps share one config and run in order. The three refusals must leave "done" in place,
    // then it is cleared, and only after that does set_again show that a value is really stored.
    const struct {
        const char* name;
        std::optional<std::string> id;
        std::string expected_error;  // "" for success
        std::optional<std::string> expected_setting;
    } steps[] = {
        {"not_completed", "review", "Status must be marked as completed", "done"},
        {"unknown", "shipped", "Status not found", "done"},
        {"case_matters", "DONE", "Status not found", "done"},
        {"cleared", std::nullopt, "", std::nullopt},
        {"set_again", "done", "", "done"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Copied before the call, so that a refusal can be compared with the whole record and not
        // just with the setting.
        const StatusConfig before = config;
        auto result = set_default_complete_status(config, step.id);
        EXPECT_EQ(result ? std::string() : result.error(), step.expected_error);
        EXPECT_EQ(config.default_complete_status, step.expected_setting);
        if (!result) {
            EXPECT_EQ(config, before);
        }
    }
    StatusConfig empty;
    // Emptied by hand, so the lookup meets no status at all whatever a new StatusConfig holds.
    empty.statuses.clear();
    EXPECT_EQ(set_default_complete_status(empty, "done").error(), "Status not found");
}

}  // namespace
}  // namespace varnolith::test
