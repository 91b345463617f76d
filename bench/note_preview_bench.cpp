// Builds the preview blocks of a generated 1 MB note with `build_note_blocks` and, in the same
// run, parses the same text with md4c and callbacks that do nothing: that floor shows the
// preview's own cost as a ratio. Repetitions alternate, so drift on a shared machine touches
// both; each prints its median. Goal: at most 2 times the floor. Not run by CI:
//
//   note_preview_bench [repetitions]

#include <md4c.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "markdown/note_blocks.hpp"
#include "timing.hpp"

namespace {

using varnolith::bench::median;
using varnolith::bench::time_ms;

// A note of about `bytes` bytes that uses every block the preview knows, inline formatting,
// entities and a little raw HTML.
std::string generated_note(std::size_t bytes) {
    std::string note;
    for (int section = 0; note.size() < bytes; ++section) {
        const std::string n = std::to_string(section);
        note += "# Section " + n + "\n\n";
        note +=
            "Some *emphasis*, **strong** text, `inline code` and a [link](https://example.com/" +
            n + ") &amp; an entity &copy; in a paragraph that runs on\nacross two lines.\n\n";
        note += "## Tasks\n\n- first item " + n +
                "\n- second item with `code`\n  - nested\n"
                "- third item\n\n1. one\n2. two\n\n";
        note += "> A quoted remark about section " + n + ".\n\n";
        note += "```\nint main() {\n    return " + n + ";\n}\n```\n\n";
        note += "| a | b |\n|---|---|\n| 1 | 2 |\n\n---\n\n<div>raw</div>\n\n";
    }
    return note;
}

int ignore_block(MD_BLOCKTYPE, void*, void*) { return 0; }
int ignore_span(MD_SPANTYPE, void*, void*) { return 0; }
int ignore_text(MD_TEXTTYPE, const MD_CHAR*, MD_SIZE, void*) { return 0; }

void bare_parse(const std::string& text) {
    const MD_PARSER parser{.abi_version = 0,
                           .flags = MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH,
                           .enter_block = ignore_block,
                           .leave_block = ignore_block,
                           .enter_span = ignore_span,
                           .leave_span = ignore_span,
                           .text = ignore_text,
                           .debug_log = nullptr,
                           .syntax = nullptr};
    md_parse(text.data(), static_cast<MD_SIZE>(text.size()), &parser, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::string note = generated_note(1 << 20);
    std::vector<double> preview, floor;
    std::size_t blocks = 0;  // printed, so the work is kept
    for (int r = 0; r < repetitions; ++r) {
        preview.push_back(time_ms([&] { blocks = varnolith::build_note_blocks(note).size(); }));
        floor.push_back(time_ms([&] { bare_parse(note); }));
    }
    const double built = median(preview), parsed = median(floor);
    const double ratio = built / parsed;
    std::printf("%zu bytes, %zu blocks; %d repetitions\n", note.size(), blocks, repetitions);
    std::printf("preview %.2f ms, bare md4c parse %.2f ms, ratio %.2f\n", built, parsed, ratio);
    std::printf("goal (ratio <= 2): %s\n", ratio <= 2 ? "met" : "missed");
    return 0;
}
