/*
 * Checks how the header under the varnolith key of an issue file is read, and what the default
 * header holds. Each case puts a header value into a small but complete issue document and
 * compares the start of the dumped record or the whole error. The cases separate a header that is
 * missing, one that leaves keys out and one whose values are of the wrong type or range.
 */
#include <gtest/gtest.h>

#include "read_helpers.hpp"
#include "yaml/sample_records.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

struct HeaderCase {
    const char* name;
    std::string_view header;  // the value of `varnolith`
    std::string_view expected;
};

// No value or null means no header, but {} is a header without its required version. An absent
// project_url takes the default while null clears it, and a null generator becomes the text
// "null". The version must fit 32 bits: 4294967295 is accepted and 4294967296 is not. "varnolith:
// " takes 11 characters, so errors about the header as a whole point to column 12, and a version
// after "{format_version: " stands at column 29.
const HeaderCase header_cases[] = {
    {"null", "null", "varnolith = none\n"},
    {"tilde", "~", "varnolith = none\n"},
    {"empty", "", "varnolith = none\n"},
    {"empty_mapping", "{}", "error: varnolith: missing field `format_version` at line 1 column 12"},
    {"version_only", "{format_version: 1}",
     "varnolith.format_version = 1\nvarnolith.generator = \"varnolith\"\n"
     "varnolith.project_url = \"https://varnolith.invalid\"\n"},
    {"url_null_means_none", "{format_version: 1, project_url: null}",
     "varnolith.format_version = 1\nvarnolith.generator = \"varnolith\"\nvarnolith.project_url = "
     "none\n"},
    {"all_three_kept", "{format_version: 2, generator: other-tool, project_url: 'x'}",
     "varnolith.format_version = 2\nvarnolith.generator = \"other-tool\"\nvarnolith.project_url = "
     "\"x\"\n"},
    {"generator_null_is_text", "{format_version: 0, generator: null}",
     "varnolith.format_version = 0\nvarnolith.generator = \"null\"\n"
     "varnolith.project_url = \"https://varnolith.invalid\"\n"},
    {"version_max", "{format_version: 4294967295, created_by: someone}",
     "varnolith.format_version = 4294967295\n"},
    {"version_negative", "{format_version: -1}",
     "error: varnolith.format_version: invalid value: integer `-1`, expected u32 at line 1 column "
     "29"},
    {"version_too_big", "{format_version: 4294967296}",
     "error: varnolith.format_version: invalid value: integer `4294967296`, expected u32 at line 1 "
     "column 29"},
    {"version_text", "{format_version: 'one'}",
     "error: varnolith.format_version: invalid type: string \"one\", expected u32 at line 1 column "
     "29"},
    {"generator_twice", "{format_version: 1, generator: a, generator: b}",
     "error: varnolith: duplicate field `generator` at line 1 column 12"},
    {"sequence", "[1, 2]",
     "error: varnolith: invalid type: sequence, expected struct VarnolithMetadata at line 1 column "
     "12"},
    {"number", "1",
     "error: varnolith: invalid type: integer `1`, expected struct VarnolithMetadata at line 1 "
     "column 12"},
    {"quoted_empty", "''",
     "error: varnolith: invalid type: string \"\", expected struct VarnolithMetadata at line 1 "
     "column 12"},
};

class DocumentHeader : public testing::TestWithParam<HeaderCase> {};

TEST_P(DocumentHeader, ReadsItsThreeKeys) {
    const std::string text =
        "varnolith: " + std::string(GetParam().header) + "\nissue: {id: A-1, title: t}\n";
    const std::string out = read_outcome<SampleIssueFile>(text);
    const std::string_view expected = GetParam().expected;
    // Errors are compared in full. A successful dump starts with "ok" and a line feed, 3
    // characters, followed by the header's lines, so only that much is compared and the issue's
    // lines are left out.
    if (expected.substr(0, 7) == "error: ")
        EXPECT_EQ(out, expected);
    else
        EXPECT_EQ(out.substr(0, 3 + expected.size()), "ok\n" + std::string(expected));
}

INSTANTIATE_TEST_SUITE_P(VisitMetadataHeader, DocumentHeader, testing::ValuesIn(header_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(DefaultMetadataHeader, IsVersionOneOfThisProgram) {
    const VarnolithMetadata h = default_metadata_header();
    // The generator is checked against both the function and the literal, so changing the default
    // in one place still fails here.
    EXPECT_EQ(h.format_version, 1u);
    EXPECT_EQ(h.generator, default_generator());
    EXPECT_EQ(h.generator, "varnolith");
    EXPECT_EQ(h.project_url, default_project_url());
}

}  // namespace
}  // namespace varnolith::test
