#pragma once

// Markdown as a flat stream of block starts, block ends and text, read by md4c as CommonMark
// with tables and strikethrough only. The stream is already plain: inline code comes as its
// text between backticks, entities decoded, NUL as U+FFFD, both kinds of line break as "\n",
// and raw HTML, block or inline, is left out.

#include <string>
#include <string_view>

namespace varnolith::markdown {

enum class Block {
    Document,
    Quote,
    List,  // bulleted or numbered alike
    ListItem,
    Rule,
    Heading,
    Code,
    Html,
    Paragraph,
    Table,  // its head, body, rows and cells too
};

class Handler {
public:
    virtual ~Handler() = default;
    virtual void enter(Block block, unsigned level) = 0;  // the level of a heading, else 0
    virtual void leave(Block block) = 0;
    virtual void text(std::string_view text) = 0;
};

// False only when the parser gave up (out of memory).
bool read_markdown(std::string_view text, Handler& handler);

// The character an entity ("&amp;", "&#35;", "&#x1F600;") stands for; an unknown name stays as
// written.
std::string decode_entity(std::string_view entity);

}  // namespace varnolith::markdown
