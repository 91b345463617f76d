/*
 * Turns a note's Markdown into a flat list of preview blocks. The builder receives the event
 * stream and gathers text in a buffer; the end of a block moves that buffer into a new NoteBlock
 * and empties it for the next one. Code and list items have buffers of their own. The blocks come
 * out in the order in which they end, and take hands them over once the stream is finished.
 */
#include "markdown/note_blocks.hpp"

#include <utility>

#include "markdown/markdown_events.hpp"

namespace varnolith {
namespace {

using markdown::Block;

// Folds the event stream: paragraphs, headings and quotes take the text gathered since the last
// block that took it; a list keeps only the items read since it (or a list nested in it) began.
class BlockBuilder final : public markdown::Handler {
public:
    // To be called once, after the parse. Text that no block has taken comes out last: a note that
    // is only a table with the cells "a" and "b" gives one Text block "ab".
    std::vector<NoteBlock> take() {
        flush(NoteBlockKind::Text);
        return std::move(blocks_);
    }

    void enter(Block block, unsigned level) override {
        switch (block) {
            case Block::Heading:
                // Without this, text left over from a table would run into the heading's own text.
                flush(NoteBlockKind::Text);
                heading_level_ = level;
                break;
            case Block::Code:
                code_.clear();
                // From here to the end of the block, text goes to code_, so what text_ already
                // holds is neither mixed with the code nor lost.
                in_code_ = true;
                break;
            case Block::List:
                items_.clear();
                break;
            case Block::ListItem:
                text_.clear();
                break;
            case Block::Rule:
                emit(NoteBlockKind::Rule);
                break;
            case Block::Document:
            case Block::Quote:
            case Block::Html:
            case Block::Paragraph:
            case Block::Table:
                break;
        }
    }

    void leave(Block block) override {
        switch (block) {
            case Block::Paragraph:
                flush(NoteBlockKind::Paragraph);
                break;
            case Block::Heading:
                // Uses emit and not flush, so a heading without text still gives a block.
                // Paragraphs go through flush and leave none when empty.
                emit(NoteBlockKind::Heading, std::move(text_), heading_level_);
                // A moved-from string has no guaranteed content, so it is cleared before more text
                // is appended; the same holds for the other buffers.
                text_.clear();
                break;
            case Block::Quote:
                flush(NoteBlockKind::Quote);
                break;
            case Block::Code:
                emit(NoteBlockKind::Code, std::move(code_));
                code_.clear();
                in_code_ = false;
                break;
            case Block::ListItem:
                items_.push_back(std::move(text_));
                text_.clear();
                break;
            case Block::List:
                emit(NoteBlockKind::Bullets, {}, 0, std::move(items_));
                items_.clear();
                break;
            case Block::Document:
            case Block::Rule:
            case Block::Html:
            case Block::Table:
                break;
        }
    }

    // Only block code sets in_code_. Inline code arrives as ordinary text with its backticks and
    // stays in the sentence around it.
    void text(std::string_view piece) override { (in_code_ ? code_ : text_).append(piece); }

private:
    void emit(NoteBlockKind kind, std::string text = {}, unsigned level = 0,
              std::vector<std::string> items = {}) {
        blocks_.push_back(NoteBlock{
            .kind = kind, .level = level, .text = std::move(text), .items = std::move(items)});
    }

    // Emits the gathered text as a block of `kind`, unless there is none.
    void flush(NoteBlockKind kind) {
        if (text_.empty()) return;
        emit(kind, std::move(text_));
        text_.clear();
    }

    std::vector<NoteBlock> blocks_;
    std::string text_;
    std::string code_;
    std::vector<std::string> items_;
    // Kept from enter until leave, because leave is not told the level.
    unsigned heading_level_ = 0;
    bool in_code_ = false;
};

}  // namespace

std::vector<NoteBlock> build_note_blocks(std::string_view markdown) {
    BlockBuilder builder;
    // If the parser gives up, the blocks folded up to that point are still returned.
    markdown::read_markdown(markdown, builder);
    return builder.take();
}

}  // namespace varnolith
