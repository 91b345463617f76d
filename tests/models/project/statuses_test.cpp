/*
 * Checks the built-in status set and how a status document falls back to it. The built-ins apply
 * only when the `statuses` key is absent; once the key is written, even with nothing after it, the
 * list is exactly what the document says. Two plain tests fix the set itself and its use for empty
 * documents, and the table covers entry defaults, limits and errors. Later tests compare against
 * `default_statuses()`, so the literal list in the first test is what pins its contents.
 */
#include <gtest/gtest.h>

#include "models/project/outcome_table.hpp"
#include "models/project/statuses.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

TEST(DefaultStatuses, AreTheSixBuiltInsWithOnlyDoneCompleted) {
    // The values are id, name, is_completed, show_on_board and order. Vector equality also checks
    // the sequence, and `order` runs from 0 to 5 in step with it.
    const std::vector<Status> expected = {
        {"backlog", "Backlog", false, true, 0},         {"todo", "To Do", false, true, 1},
        {"in-progress", "In Progress", false, true, 2}, {"blocked", "Blocked", false, true, 3},
        {"review", "Review", false, true, 4},           {"done", "Done", true, true, 5},
    };
    EXPECT_EQ(default_statuses(), expected);
}

TEST(DeserializeStatusConfig, EmptyDocumentIsTheBuiltInSetWithoutHeader) {
    for (std::string_view text : {"", "# only a comment\n", "{}"}) {
        SCOPED_TRACE(text);
        auto config = read_document_as<StatusConfig>(text);
        ASSERT_TRUE(config.has_value()) << config.error().display();
        // Neither a header nor a default complete status is made up: both optionals stay empty and
        // only the list is filled in.
        EXPECT_EQ(*config, (StatusConfig{std::nullopt, default_statuses(), std::nullopt}));
    }
}

// Setting only `default_complete_status` still brings in all six built-ins. That key is not
// checked against the list: `review` is accepted although it is not a completed status, and `zz`
// although no status has that id. Booleans may be written `True` or `FALSE`, and `0x10` reads as
// 16. For a block entry the position is that of its first key, column 5 after two spaces and a
// dash. One bad entry fails the document, even if a good one follows.
const OutcomeCase status_cases[] = {
    {"only_complete_status", "default_complete_status: review",
     "statuses[0].id = \"backlog\"\nstatuses[5].id = \"done\"\n"
     "default_complete_status = \"review\""},
    // Present but empty is an empty list, not the built-ins.
    {"statuses_empty_value", "statuses:\n", "statuses = []"},
    {"statuses_empty_sequence", "statuses: []", "statuses = []"},
    {"statuses_null", "statuses: null",
     "error: statuses: invalid type: unit value, expected a sequence at line 1 column 11"},
    {"status_defaults", "statuses: [{id: a, name: A}]",
     "statuses[0].is_completed = false\nstatuses[0].show_on_board = true\nstatuses[0].order = 0"},
    {"status_flags_as_written",
     "statuses: [{id: a, name: A, is_completed: True, show_on_board: FALSE, order: 0x10}]",
     "statuses[0].is_completed = true\nstatuses[0].show_on_board = false\nstatuses[0].order = 16"},
    {"status_without_name", "statuses:\n  - id: a\n",
     "error: statuses[0]: missing field `name` at line 2 column 5"},
    {"status_without_id_and_name", "statuses:\n  - order: 1\n",
     "error: statuses[0]: missing field `id` at line 2 column 5"},
    {"bare_dash", "statuses:\n  -\n  - {id: a, name: A}\n",
     "error: statuses[0]: missing field `id` at line 2 column 4"},
    {"order_max", "statuses: [{id: a, name: A, order: 4294967295}]",
     "statuses[0].order = 4294967295"},
    {"order_negative", "statuses: [{id: a, name: A, order: -1}]",
     "error: statuses[0].order: invalid value: integer `-1`, expected u32 at line 1 column 36"},
    {"order_too_big", "statuses: [{id: a, name: A, order: 4294967296}]",
     "error: statuses[0].order: invalid value: integer `4294967296`, expected u32 at line 1 column "
     "36"},
    {"unknown_keys_skipped", "palette: warm\nstatuses: [{id: a, name: A, colour: '#fff'}]",
     "statuses[0].id = \"a\""},
    {"no_cross_checks",
     "statuses: [{id: a, name: A}, {id: a, name: B}]\ndefault_complete_status: zz",
     "statuses[1].id = \"a\"\ndefault_complete_status = \"zz\""},
    {"statuses_twice", "statuses: []\nstatuses: []", "error: duplicate field `statuses`"},
    {"root_sequence", "- id: a", "error: invalid type: sequence, expected struct StatusConfig"},
    {"root_null", "null", "error: invalid type: unit value, expected struct StatusConfig"},
};

class StatusDocument : public testing::TestWithParam<OutcomeCase> {};

TEST_P(StatusDocument, ReadsAsWritten) {
    EXPECT_TRUE(has_outcome(read_outcome<StatusConfig>(GetParam().text), GetParam().expected));
}

// Rows run as separate tests, so one failing row does not hide the results of the others.
INSTANTIATE_TEST_SUITE_P(DeserializeStatusConfig, StatusDocument, testing::ValuesIn(status_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
