// Keys that no record declares, as agents write them into item and flow files: each is kept by
// the record whose mapping holds it and written back after that mapping's declared keys, as it
// was written, so that a save loses none of them.

#include <gtest/gtest.h>

#include "models/writers/item_writers.hpp"
#include "round_trip.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// The two timestamps that the item texts below share. It is a macro so that it can join
// neighbouring string literals. The two leading spaces make it a key of the item's mapping, so it
// must follow text at that depth and end the item.
#define TIMES "  timestamps: {created_at: 2024-01-15T10:30:00Z, updated_at: 2024-01-15T10:30:00Z}\n"

// Reads `text`, writes the record and reads that again: the two records must be equal, writing
// again must give the same text, and the first text written must hold `expected` (or the reading
// error must be `expected`).
template <class File>
testing::AssertionResult keeps(std::string_view text, std::string_view expected) {
    // One reader for both passes, so the original text and the written text are parsed by the same
    // rules.
    const auto read = [](std::string_view t) {
        return read_yaml_document(t,
                                  [](const yaml::Node& n) { return yaml::Reader<File>::read(n); });
    };
    auto first = read(text);
    // A failed read can be the wanted result. The error, prefixed with "error: ", must then equal
    // `expected` in full, while a successful read needs only a matching fragment.
    if (!first) {
        const std::string outcome = "error: " + first.error().display();
        if (outcome == expected) return testing::AssertionSuccess();
        return testing::AssertionFailure() << outcome;
    }
    const std::string once = written(*first);
    // Looks for a fragment. Cases therefore include neighbouring declared keys in `expected` where
    // the position of the unknown key matters.
    if (once.find(expected) == std::string::npos)
        return testing::AssertionFailure() << "written:\n" << once;
    auto again = read(once);
    if (!again) return testing::AssertionFailure() << once << again.error().display();
    // The records are compared with `==`, and the dumps serve only to explain a difference.
    if (!(*again == *first))
        return testing::AssertionFailure() << "read back differently:\n"
                                           << yaml::dump_record(*again) << "\nfirst:\n"
                                           << yaml::dump_record(*first);
    // Equal records are not enough: writing the second one must give the same bytes, so that
    // repeated saves do not keep changing a document.
    if (written(*again) != once) return testing::AssertionFailure() << "not stable:\n" << once;
    return testing::AssertionSuccess();
}

struct KeptCase {
    const char* name;
    // An instance of `keeps`, which fixes the record type the text is read as.
    testing::AssertionResult (*check)(std::string_view text, std::string_view expected);
    std::string_view text;
    // A fragment of the written text, or the complete error when the text must be refused.
    std::string_view expected;
};

// Short names for the instances of `keeps`, one for each kind of document, to keep the table
// readable.
constexpr auto as_issue = &keeps<IssueFile>;
constexpr auto as_bug = &keeps<BugFile>;
constexpr auto as_epic = &keeps<EpicFile>;
constexpr auto as_flow = &keeps<FlowFile>;

const KeptCase kept_cases[] = {
    {"top_level_scalar_after_the_declared_keys", as_issue,
     "issue:\n  x_note: keep me\n  id: A\n  title: t\n" TIMES,
     "  additional_details: null\n  ai_agent_support: null\n  x_note: keep me\n"},
    {"several_in_document_order", as_issue,
     "issue:\n  z_first: 1\n  id: A\n  a_second: 2\n  title: t\n  m_third: 3\n" TIMES,
     "  ai_agent_support: null\n  z_first: 1\n  a_second: 2\n  m_third: 3\n"},
    {"in_a_nested_block", as_issue,
     "issue:\n  id: A\n  title: t\n  workflow: {x_flag: on, status: todo}\n" TIMES,
     "  workflow:\n    status: todo\n    resolution: null\n    priority: null\n"
     "    current_progress: null\n    x_flag: on\n  requirements:\n"},
    {"in_a_block_two_levels_down", as_issue,
     "issue:\n  id: A\n  title: t\n  scheduling: {flow: {lane: 2, id: F}}\n" TIMES,
     "    flow:\n      id: F\n      parent: null\n      lane: 2\n  timestamps:\n"},
    {"a_sequence", as_issue,
     "issue:\n  id: A\n  title: t\n  x_list: [1, 'two', {k: v}, []]\n" TIMES,
     "  x_list:\n  - 1\n  - \"two\"\n  - k: v\n  - []\n"},
    {"a_mapping", as_issue,
     "issue:\n  id: A\n  title: t\n  x_map:\n    a: {b: [c]}\n    d: null\n    e: {}\n" TIMES,
     "  x_map:\n    a:\n      b:\n      - c\n    d: null\n    e: {}\n"},
    {"quoted_texts_that_look_like_other_kinds", as_issue,
     "issue:\n  id: A\n  title: t\n  x: {n: '12', b: 'true', y: \"yes\", z: '~', e: '', p: 12, "
     "t: true, o: yes, f: 1.5}\n" TIMES,
     "  x:\n    n: \"12\"\n    b: \"true\"\n    y: \"yes\"\n    z: \"~\"\n    e: \"\"\n    p: 12\n"
     "    t: true\n    o: yes\n    f: 1.5\n"},
    {"quoted_and_odd_keys", as_issue, "issue:\n  id: A\n  title: t\n  '12': a\n  ~: b\n" TIMES,
     "  \"12\": a\n  null: b\n"},
    {"tags", as_issue,
     "issue:\n  id: A\n  title: t\n  x_str: !!str 12\n  x_local: !agent {a: 1}\n  x_seq: !list "
     "[1]\n"
     "  x_bare: !mark\n" TIMES,
     "  x_str: !!str 12\n  x_local: !agent\n    a: 1\n  x_seq: !list\n  - 1\n  x_bare: !mark\n"},
    {"a_multi_line_text", as_issue,
     "issue:\n  id: A\n  title: t\n  x_log: |\n    one\n    two\n" TIMES,
     "  x_log: |\n    one\n    two\n"},
    {"an_alias_written_out", as_issue,
     "issue:\n  id: A\n  title: t\n  x_a: &a {k: v}\n  x_b: *a\n" TIMES,
     "  x_a:\n    k: v\n  x_b:\n    k: v\n"},
    {"a_repeated_unknown_key_as_often_as_written", as_issue,
     "issue:\n  id: A\n  title: t\n  x: 1\n  x: 2\n  x_map: {k: 1, k: 2}\n" TIMES,
     "  x: 1\n  x: 2\n  x_map:\n    k: 1\n    k: 2\n"},
    {"in_list_elements", as_issue,
     "issue:\n  id: A\n  title: t\n  comments: [{id: c1, author_id: a, content: hi, created_at: "
     "2024-01-15T10:30:00Z, type: status_change}]\n" TIMES,
     "    visibility: public\n    type: status_change\n"},
    {"a_time_tracking_block_of_unknown_keys_only", as_issue,
     "issue:\n  id: A\n  title: t\n  time_tracking: {total_hours: 3.5}\n" TIMES,
     "  time_tracking:\n    total_hours: 3.5\n"},
    {"agent_blocks_of_unknown_keys_only", as_issue,
     "issue:\n  id: A\n  title: t\n  ai_agent_support: {complexity: {why: x}, verification: "
     "{runner: ci}, handoff: {eta: soon}}\n" TIMES,
     "  ai_agent_support:\n    complexity:\n      level: simple\n      why: x\n    verification:\n"
     "      runner: ci\n    handoff:\n      eta: soon\n"},
    {"bug_environment", as_bug,
     "bug:\n  id: B\n  title: t\n  bug_details: {environment: {gpu: x, os: Linux}}\n" TIMES,
     "    environment:\n      os: Linux\n      gpu: x\n  relationships:\n"},
    {"epic_key_of_another_kind", as_epic,
     "epic:\n  id: E\n  title: t\n  people: {reporter_id: r, assignee_id: claude-code}\n" TIMES,
     "  people:\n    reporter_id: r\n    assignee_id: claude-code\n  scheduling:\n"},
    {"flow", as_flow,
     "flow:\n  id: F\n  x_color: red\n  name: n\n  channel_id: c\n  created_at: "
     "2024-01-15T10:30:00Z\n  updated_at: 2024-01-15T10:30:00Z\n",
     "  archived: false\n  x_color: red\n"},
    {"declared_key_repeated_beside_unknown_ones", as_issue,
     "issue:\n  id: A\n  x: 1\n  title: t\n  id: A\n" TIMES,
     "error: issue: duplicate field `id` at line 2 column 3"},
    {"declared_key_repeated_in_a_nested_block", as_issue,
     "issue:\n  id: A\n  title: t\n  workflow: {x: 1, status: a, status: b}\n" TIMES,
     "error: issue.workflow: duplicate field `status` at line 4 column 13"},
};

// The parameter is a whole table row, so adding a row adds a test without further code.
class UnknownKeys : public testing::TestWithParam<KeptCase> {};

// Passes both strings of the row to the check chosen by that row, and streams its message when it
// fails.
TEST_P(UnknownKeys, AreWrittenBackAfterTheDeclaredKeysAsRead) {
    EXPECT_TRUE(GetParam().check(GetParam().text, GetParam().expected));
}

// Row names become test names, so they must be unique and free of spaces and punctuation other
// than underscores.
INSTANTIATE_TEST_SUITE_P(ItemDocuments, UnknownKeys, testing::ValuesIn(kept_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
