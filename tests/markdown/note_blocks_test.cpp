/*
 * Checks how Markdown text is folded into the flat list of blocks that a note preview shows. Each
 * table row gives a source text and the exact blocks expected from build_note_blocks, compared as
 * whole records in order. Many rows pin down what flattening loses or moves, such as table cells,
 * nested lists and raw HTML. A last test calls the entity decoder directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "markdown/markdown_events.hpp"
#include "markdown/note_blocks.hpp"

namespace varnolith::test {
namespace {

using K = NoteBlockKind;

// Leaves items empty, so a Bullets block has to come from bullets() instead.
NoteBlock block(K kind, std::string text = {}, unsigned level = 0) {
    return NoteBlock{.kind = kind, .level = level, .text = std::move(text), .items = {}};
}
NoteBlock bullets(std::vector<std::string> items) {
    return NoteBlock{.kind = K::Bullets, .level = 0, .text = {}, .items = std::move(items)};
}

struct PreviewCase {
    const char* name;
    std::string markdown;
    std::vector<NoteBlock> blocks;
};

// Table cells have no block of their own: their text "ab" waits until a heading or the end turns
// it into a Text block, or a following paragraph takes it in as "abpara". A nested list drops the
// outer items gathered so far, and the item around it then ends with no text, hence {"", "d"}. The
// NUL case passes a length because a plain literal would end at the NUL, and its expected text is
// split because "\xBDb" would read b as another hex digit.
const PreviewCase preview_cases[] = {
    {"empty", "", {}},
    {"heading_only", "# Title", {block(K::Heading, "Title", 1)}},
    {"heading_levels",
     "## Two\n\n###### Six",
     {block(K::Heading, "Two", 2), block(K::Heading, "Six", 6)}},
    {"empty_heading", "#", {block(K::Heading, "", 1)}},
    {"table_then_heading",
     "| a | b |\n|---|---|\n\n# H",
     {block(K::Text, "ab"), block(K::Heading, "H", 1)}},
    {"table_then_paragraph", "| a | b |\n|---|---|\n\npara", {block(K::Paragraph, "abpara")}},
    {"table_at_the_end", "| a | b |\n|---|---|", {block(K::Text, "ab")}},
    {"inline_formatting_flattened",
     "a *b* `c` ~~d~~ [e](http://x)",
     {block(K::Paragraph, "a b `c` d e")}},
    {"code_span_line_end_as_space", "`x\ny`", {block(K::Paragraph, "`x y`")}},
    {"numbered_list_as_bullets", "1. x\n2. y", {bullets({"x", "y"})}},
    {"nested_list_drops_outer_items", "- a\n- b\n  - c\n- d", {bullets({"c"}), bullets({"", "d"})}},
    {"loose_list_items_become_paragraphs",
     "- a\n\n- b",
     {block(K::Paragraph, "a"), block(K::Paragraph, "b"), bullets({"", ""})}},
    {"quote_text_is_a_paragraph", "> q", {block(K::Paragraph, "q")}},
    {"rule_between_paragraphs",
     "p1\n\n---\n\np2",
     {block(K::Paragraph, "p1"), block(K::Rule), block(K::Paragraph, "p2")}},
    {"fenced_code_keeps_line_feeds",
     "```\nline 1\n  line 2\n```",
     {block(K::Code, "line 1\n  line 2\n")}},
    {"empty_code_block", "```\n```", {block(K::Code, "")}},
    {"both_line_breaks", "a  \nb\\\nc\nd", {block(K::Paragraph, "a\nb\nc\nd")}},
    {"entities_decoded",
     "&amp; &lt;&gt; &quot; &copy; &#65; &#x1F600; &#0; &ngE; &bogus;",
     {block(K::Paragraph,
            "& <> \" \xC2\xA9 A \xF0\x9F\x98\x80 \xEF\xBF\xBD \xE2\x89\xA7\xCC\xB8 &bogus;")}},
    {"nul_as_replacement",
     std::string("a\0b", 3),
     {block(K::Paragraph,
            "a\xEF\xBF\xBD"
            "b")}},
    {"raw_html_dropped",
     "<div>\nhi\n</div>\n\nx <b>y</b> <!-- z -->",
     {block(K::Paragraph, "x y ")}},
};

class NotePreviewBlocks : public testing::TestWithParam<PreviewCase> {};

TEST_P(NotePreviewBlocks, FoldTheMarkdownIntoPlainBlocks) {
    EXPECT_EQ(build_note_blocks(GetParam().markdown), GetParam().blocks);
}

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Markdown, NotePreviewBlocks, testing::ValuesIn(preview_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// Named and numeric entities come back as UTF-8: &nbsp; is U+00A0, the bytes C2 A0, and &#x41; is
// 65, the letter A.
TEST(DecodeEntity, LeavesAnUnknownNameAsWritten) {
    EXPECT_EQ(markdown::decode_entity("&nbsp;"), "\xC2\xA0");
    EXPECT_EQ(markdown::decode_entity("&#x41;"), "A");
    EXPECT_EQ(markdown::decode_entity("&nosuchname;"), "&nosuchname;");
}

}  // namespace
}  // namespace varnolith::test
