#pragma once

// A note's Markdown folded into the few blocks its preview draws. Inline formatting is flattened
// to plain text; numbered lists read as bulleted ones.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnolith {

enum class NoteBlockKind {
    Text,  // text left over before a heading or at the end, without padding
    Paragraph,
    Heading,  // `level` 1 to 6
    Quote,
    Code,
    Bullets,  // `items`
    Rule,
};

struct NoteBlock {
    NoteBlockKind kind = NoteBlockKind::Text;
    unsigned level = 0;
    std::string text;
    std::vector<std::string> items;

    bool operator==(const NoteBlock&) const = default;
};

std::vector<NoteBlock> build_note_blocks(std::string_view markdown);

// The blocks of one version of a note's text.
struct NotePreview {
    std::uint64_t generation = 0;
    std::vector<NoteBlock> blocks;
};

}  // namespace varnolith
