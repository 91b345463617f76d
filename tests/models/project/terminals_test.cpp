/*
 * Reads small YAML texts as a terminals document and as an agent templates document, and compares
 * a flat text rendering of the outcome with what is written here. Two tables feed two
 * parameterised suites; a row holds a name, an input and the expected text, and has_outcome judges
 * the rendering that read_outcome returns. A failed read is rendered as an error line, so good and
 * bad inputs go through the same check. The expected text in a row may be just part of the
 * rendering. Two plain tests stand beside the tables and compare a whole rendering and a parsed
 * field directly.
 */
#include <gtest/gtest.h>

#include "models/project/outcome_table.hpp"
#include "models/project/terminals.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// No text at all and an empty mapping read alike, and both succeed because no key at the root is
// required. The comparison is with the whole rendering, so an extra or lost line fails here even
// where a table row, which names only some lines, would still pass.
TEST(TerminalDocuments, EmptyDocumentIsTheEmptyConfiguration) {
    for (std::string_view text : {"", "{}"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(read_outcome<ProjectTerminalsFile>(text),
                  "ok\nvarnolith = none\nid_counter = 0\nterminals = []\nactive_id = none\n");
        EXPECT_EQ(read_outcome<AgentTemplatesFile>(text), "ok\nvarnolith = none\ntemplates = []\n");
    }
}

// A title written in the document is accepted without an error but its value is dropped, so the
// field stays empty after parsing.
TEST(DeserializeTerminalMeta, LiveTitleIsNeverRead) {
    auto file =
        read_document_as<ProjectTerminalsFile>("terminals: [{id: 1, name: t, title: build}]");
    // Stops the test on a failed read, because the lines below use the value; the size check that
    // follows does the same for index 0.
    ASSERT_TRUE(file.has_value()) << file.error().display();
    ASSERT_EQ(file->terminals.size(), 1u);
    EXPECT_EQ(file->terminals[0].title, std::nullopt);
}

// Error columns count from 1. In "id_counter: -1" the key, colon and space take 12 characters, so
// the value is at column 13. A missing field is reported where its mapping starts, or just after a
// bare dash, and id is named before name when both are missing. A quoted '7' is text and not a
// number, while 18446744073709551615, the largest u64, still fits. An active_id that matches no
// terminal is accepted.
const OutcomeCase terminals_cases[] = {
    {"counter_alone", "id_counter: 7", "id_counter = 7\nterminals = []"},
    {"counter_max", "id_counter: 18446744073709551615", "id_counter = 18446744073709551615"},
    {"counter_negative", "id_counter: -1",
     "error: id_counter: invalid value: integer `-1`, expected u64 at line 1 column 13"},
    {"counter_quoted", "id_counter: '7'",
     "error: id_counter: invalid type: string \"7\", expected u64 at line 1 column 13"},
    {"active_null", "active_id: null", "active_id = none"},
    {"active_tilde", "active_id: ~", "active_id = none"},
    {"active_empty", "active_id:", "active_id = none"},
    {"active_names_no_terminal", "active_id: 3", "active_id = 3"},
    {"terminal_defaults", "terminals: [{id: 1, name: t}]",
     "terminals[0].shell = none\nterminals[0].working_directory = none\n"
     "terminals[0].colour = blue\nterminals[0].icon = coding"},
    {"terminal_empty_shell_is_present", "terminals: [{id: 1, name: t, shell: ''}]",
     "terminals[0].shell = \"\""},
    {"terminal_without_name", "terminals: [{id: 1}]",
     "error: terminals[0]: missing field `name` at line 1 column 13"},
    {"terminal_without_id", "terminals: [{name: t}]",
     "error: terminals[0]: missing field `id` at line 1 column 13"},
    {"terminal_text_id", "terminals: [{id: one, name: t}]",
     "error: terminals[0].id: invalid type: string \"one\", expected u64 at line 1 column 18"},
    {"terminal_unknown_colour", "terminals: [{id: 1, name: t, colour: gray}]",
     "error: terminals[0].colour: unknown variant `gray`, expected one of `red`, `orange`, "
     "`yellow`, `green`, `blue`, `purple`, `pink`, `grey` at line 1 column 38"},
    {"terminal_unknown_icon", "terminals: [{id: 1, name: t, icon: devops}]",
     "error: terminals[0].icon: unknown variant `devops`, expected one of `frontend`, `backend`, "
     "`coding`, `writing`, `design`, `database`, `testing`, `dev_ops`, `security`, "
     "`code_review`, `devils_advocate`, `general` at line 1 column 36"},
    {"terminal_bare_dash", "terminals:\n  -\n",
     "error: terminals[0]: missing field `id` at line 2 column 4"},
    {"root_sequence", "- id: 1",
     "error: invalid type: sequence, expected struct ProjectTerminalsFile"},
    {"header_null", "varnolith: null\nid_counter: 2", "varnolith = none\nid_counter = 2"},
};

// Has no state of its own. Being a separate type from TemplatesDocument lets each suite read its
// rows as a different document.
class TerminalsDocument : public testing::TestWithParam<OutcomeCase> {};

TEST_P(TerminalsDocument, ReadsAsWritten) {
    EXPECT_TRUE(
        has_outcome(read_outcome<ProjectTerminalsFile>(GetParam().text), GetParam().expected));
}

// The row name becomes the end of the test name, so it must be unique within the table and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(DeserializeProjectTerminalsFile, TerminalsDocument,
                         testing::ValuesIn(terminals_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// For templates an empty value is an empty list but a written null is an error, whereas active_id
// above takes both as none. A bare 42 is accepted as a text id, and templates that share an id are
// both kept, in order. A timestamp needs its time part: 2024-01-15 ends too soon, and column 42 is
// where that value starts. The unknown made_by key in the header doesn't fail the read.
const OutcomeCase template_cases[] = {
    {"templates_empty_value", "templates:", "templates = []"},
    {"templates_null", "templates: null",
     "error: templates: invalid type: unit value, expected a sequence at line 1 column 12"},
    {"template_defaults",
     "templates: [{id: t, name: T, created_at: 2024-01-15T10:30:00Z, updated_at: "
     "2024-01-15T10:30:00Z}]",
     "templates[0].colour = blue\ntemplates[0].icon = coding\ntemplates[0].shell = none"},
    {"template_without_stamps", "templates: [{id: t, name: T}]",
     "error: templates[0]: missing field `created_at` at line 1 column 13"},
    {"template_without_updated_at",
     "templates: [{id: t, name: T, created_at: 2024-01-15T10:30:00Z}]",
     "error: templates[0]: missing field `updated_at` at line 1 column 13"},
    {"template_number_id",
     "templates: [{id: 42, name: T, created_at: 2024-01-15T10:30:00Z, updated_at: "
     "2024-01-15T10:30:00Z}]",
     "templates[0].id = \"42\""},
    {"template_ids_repeat",
     "templates:\n"
     "  - {id: t, name: A, created_at: 2024-01-15T10:30:00Z, updated_at: 2024-01-15T10:30:00Z}\n"
     "  - {id: t, name: B, created_at: 2024-01-15T10:30:00Z, updated_at: 2024-01-15T10:30:00Z}\n",
     "templates[0].name = \"A\"\ntemplates[1].id = \"t\"\ntemplates[1].name = \"B\""},
    {"template_stamp_without_time",
     "templates: [{id: t, name: T, created_at: 2024-01-15, updated_at: 2024-01-15T10:30:00Z}]",
     "error: templates[0].created_at: premature end of input at line 1 column 42"},
    {"root_sequence", "- id: t",
     "error: invalid type: sequence, expected struct AgentTemplatesFile"},
    {"header_unknown_key", "varnolith: {format_version: 1, made_by: me}",
     "varnolith.format_version = 1"},
};

class TemplatesDocument : public testing::TestWithParam<OutcomeCase> {};

TEST_P(TemplatesDocument, ReadsAsWritten) {
    EXPECT_TRUE(
        has_outcome(read_outcome<AgentTemplatesFile>(GetParam().text), GetParam().expected));
}

// Both tables have a row called root_sequence; the names don't clash because they belong to
// different suites.
INSTANTIATE_TEST_SUITE_P(DeserializeAgentTemplatesFile, TemplatesDocument,
                         testing::ValuesIn(template_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
