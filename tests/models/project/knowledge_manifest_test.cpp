/*
 * Feeds small YAML texts to the KnowledgeManifest reader and checks either the complete error
 * message or selected lines of the resulting dump. Each row goes through `read_outcome`, which
 * turns success or failure into text, and then through `has_outcome`, which picks the kind of
 * comparison from the `error: ` prefix of the expected text. Rows share a valid pack through two
 * macros, so a row shows only the part it is about. Error rows also fix the path, line and column,
 * so reformatting an input can break its expectation.
 */
#include <gtest/gtest.h>

#include "models/project/knowledge_manifest.hpp"
#include "models/project/outcome_table.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

#define PACK \
    "pack: {id: p, name: P, created_at: 2024-01-20T08:00:00Z, updated_at: 2024-01-20T08:00:00Z}\n"
// Both required stamps without braces or a trailing comma, to be placed last inside a flow
// mapping.
#define STAMPS "created_at: 2024-01-20T08:00:00Z, updated_at: 2024-01-20T08:00:00Z"

// An empty value and an explicit null differ: `files:` reads as an empty list, while `files: null`
// is a type error. Positions count from 1, so a file entry in `files: [{` is reported at column 9,
// its opening brace. Errors about the root's own fields carry no position. When both `filename`
// and `size_bytes` are missing, only `filename` is reported. Sizes span the full u64 range:
// 18446744073709551615 is kept and one more is rejected. Two files with the same id are both kept,
// in written order.
const OutcomeCase manifest_cases[] = {
    {"pack_only", PACK,
     "varnolith = none\npack.description = none\npack.tags = []\npack.channel_id = none\nfiles = "
     "[]"},
    {"empty_document", "", "error: missing field `pack`"},
    {"files_only", "files: []", "error: missing field `pack`"},
    {"pack_empty_value", "pack:\n", "error: pack: missing field `id` at line 1 column 6"},
    {"pack_null", "pack: null",
     "error: pack: invalid type: unit value, expected struct KnowledgePack at line 1 column 7"},
    {"pack_without_name", "pack: {id: p, " STAMPS "}",
     "error: pack: missing field `name` at line 1 column 7"},
    {"pack_without_stamps", "pack: {id: p, name: P}",
     "error: pack: missing field `created_at` at line 1 column 7"},
    {"pack_stamp_without_time",
     "pack: {id: p, name: P, created_at: 2024-01-20, updated_at: 2024-01-20T08:00:00Z}",
     "error: pack.created_at: premature end of input at line 1 column 36"},
    {"pack_tags_twice", "pack: {id: p, name: P, tags: [a], tags: [b], " STAMPS "}",
     "error: pack: duplicate field `tags` at line 1 column 7"},
    {"pack_twice", PACK PACK, "error: duplicate field `pack`"},
    {"file_defaults", PACK "files: [{id: f, name: F, filename: f.md, size_bytes: 3, " STAMPS "}]",
     "files[0].mime_type = none\nfiles[0].size_bytes = 3"},
    {"file_mime_null",
     PACK "files: [{id: f, name: F, filename: f.md, mime_type: null, size_bytes: 3, " STAMPS "}]",
     "files[0].mime_type = none"},
    {"file_without_size", PACK "files: [{id: f, name: F, filename: f.md, " STAMPS "}]",
     "error: files[0]: missing field `size_bytes` at line 2 column 9"},
    {"file_without_filename_and_size", PACK "files: [{id: f, name: F, " STAMPS "}]",
     "error: files[0]: missing field `filename` at line 2 column 9"},
    {"size_max",
     PACK "files: [{id: f, name: F, filename: f, size_bytes: 18446744073709551615, " STAMPS "}]",
     "files[0].size_bytes = 18446744073709551615"},
    {"size_negative", PACK "files: [{id: f, name: F, filename: f, size_bytes: -1, " STAMPS "}]",
     "error: files[0].size_bytes: invalid value: integer `-1`, expected u64 at line 2 column 51"},
    {"size_too_big",
     PACK "files: [{id: f, name: F, filename: f, size_bytes: 18446744073709551616, " STAMPS "}]",
     "error: files[0].size_bytes: invalid value: integer `18446744073709551616` as u128, "
     "expected u64 at line 2 column 51"},
    {"size_fraction", PACK "files: [{id: f, name: F, filename: f, size_bytes: 2048.5, " STAMPS "}]",
     "error: files[0].size_bytes: invalid type: floating point `2048.5`, expected u64 at line 2 "
     "column 51"},
    {"files_empty_value", PACK "files:", "files = []"},
    {"files_null", PACK "files: null",
     "error: files: invalid type: unit value, expected a sequence at line 2 column 8"},
    {"file_bare_dash", PACK "files:\n  -\n",
     "error: files[0]: missing field `id` at line 3 column 4"},
    {"unknown_keys_skipped",
     "version: 2\n" PACK "files: [{id: f, name: F, filename: f, size_bytes: 1, checksum: x, " STAMPS
     "}]",
     "files[0].size_bytes = 1"},
    {"same_file_twice",
     PACK "files:\n  - {id: f, name: A, filename: f, size_bytes: 1, " STAMPS "}\n"
          "  - {id: f, name: B, filename: f, size_bytes: 2, " STAMPS "}\n",
     "files[0].name = \"A\"\nfiles[1].id = \"f\"\nfiles[1].filename = \"f\""},
    {"root_sequence", "- pack", "error: invalid type: sequence, expected struct KnowledgeManifest"},
};

#undef PACK
#undef STAMPS

class ManifestDocument : public testing::TestWithParam<OutcomeCase> {};

TEST_P(ManifestDocument, ReadsAsWritten) {
    EXPECT_TRUE(has_outcome(read_outcome<KnowledgeManifest>(GetParam().text), GetParam().expected));
}

// The row name becomes the last part of the test name, so it must be unique in the table and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(DeserializeKnowledgeManifest, ManifestDocument,
                         testing::ValuesIn(manifest_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
