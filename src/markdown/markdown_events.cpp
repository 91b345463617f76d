/*
 * Adapts md4c's C callbacks to the Handler interface. read_markdown passes a Reading through
 * md4c's user pointer; the callbacks recover it, reduce md4c's block, span and text types to the
 * smaller set offered here, and call the handler in document order. Entities take a detour through
 * md4c's HTML renderer, and each distinct one is decoded once per text. The callbacks return 0
 * because any other value would stop the parse.
 */
#include "markdown/markdown_events.hpp"

#include <md4c-html.h>
#include <md4c.h>

#include <string>
#include <unordered_map>

namespace varnolith::markdown {
namespace {

constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

// The parts of a table all map to Table, so a handler sees several nested enter and leave calls
// for one table and must not count them as separate tables.
Block block_of(MD_BLOCKTYPE type) {
    switch (type) {
        case MD_BLOCK_DOC:
            return Block::Document;
        case MD_BLOCK_QUOTE:
            return Block::Quote;
        case MD_BLOCK_UL:
        case MD_BLOCK_OL:
            return Block::List;
        case MD_BLOCK_LI:
            return Block::ListItem;
        case MD_BLOCK_HR:
            return Block::Rule;
        case MD_BLOCK_H:
            return Block::Heading;
        case MD_BLOCK_CODE:
            return Block::Code;
        case MD_BLOCK_HTML:
            return Block::Html;
        case MD_BLOCK_P:
            return Block::Paragraph;
        case MD_BLOCK_TABLE:
        case MD_BLOCK_THEAD:
        case MD_BLOCK_TBODY:
        case MD_BLOCK_TR:
        case MD_BLOCK_TH:
        case MD_BLOCK_TD:
            return Block::Table;
    }
    return Block::Table;
}

// What the callbacks reach: the handler, and the entities decoded so far in this text, since a
// note tends to use the same few many times.
struct Reading {
    Handler& handler;
    std::unordered_map<std::string, std::string> entities;

    // The returned reference stays valid while later entities are added, since an unordered_map
    // does not move its elements when it grows.
    const std::string& decoded(std::string_view entity) {
        auto it = entities.find(std::string(entity));
        if (it == entities.end())
            it = entities.emplace(std::string(entity), decode_entity(entity)).first;
        return it->second;
    }
};

Reading& reading_of(void* user) { return *static_cast<Reading*>(user); }
Handler& handler_of(void* user) { return reading_of(user).handler; }

// The type of `detail` depends on the block type, so it may be read as a heading's detail for
// headings only.
int enter_block(MD_BLOCKTYPE type, void* detail, void* user) {
    const unsigned level =
        type == MD_BLOCK_H ? static_cast<const MD_BLOCK_H_DETAIL*>(detail)->level : 0;
    handler_of(user).enter(block_of(type), level);
    return 0;
}

int leave_block(MD_BLOCKTYPE type, void*, void* user) {
    handler_of(user).leave(block_of(type));
    return 0;
}

// Only inline code leaves a mark. Other spans pass their text alone, so a link keeps its label and
// loses its target.
int enter_span(MD_SPANTYPE type, void*, void* user) {
    if (type == MD_SPAN_CODE) handler_of(user).text("`");
    return 0;
}

int leave_span(MD_SPANTYPE type, void*, void* user) {
    if (type == MD_SPAN_CODE) handler_of(user).text("`");
    return 0;
}

// One paragraph usually arrives in several pieces, split at line breaks, entities and spans, so a
// handler has to append them. The piece points into md4c's data and is valid only during the call.
int text(MD_TEXTTYPE type, const MD_CHAR* data, MD_SIZE size, void* user) {
    Handler& handler = handler_of(user);
    const std::string_view piece(data, size);
    switch (type) {
        case MD_TEXT_NULLCHAR:
            handler.text(replacement_character);
            break;
        case MD_TEXT_BR:
        case MD_TEXT_SOFTBR:
            handler.text("\n");
            break;
        case MD_TEXT_ENTITY:
            handler.text(reading_of(user).decoded(piece));
            break;
        // Drops the tags only: the words between two inline tags come as normal text, so
        // "<b>hi</b>" gives "hi".
        case MD_TEXT_HTML:
            break;
        case MD_TEXT_NORMAL:
        case MD_TEXT_CODE:
        case MD_TEXT_LATEXMATH:
            handler.text(piece);
            break;
    }
    return 0;
}

void append_output(const MD_CHAR* data, MD_SIZE size, void* user) {
    static_cast<std::string*>(user)->append(data, size);
}

// Undoes the escaping of HTML text output.
std::string unescape_html(std::string_view text) {
    static constexpr std::pair<std::string_view, char> escapes[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool matched = false;
        for (const auto& [escape, character] : escapes) {
            if (text.substr(i).starts_with(escape)) {
                out += character;
                // Moving past the whole escape keeps its result from being read again: "&amp;lt;"
                // becomes "&lt;" and not "<".
                i += escape.size();
                matched = true;
                break;
            }
        }
        if (!matched) out += text[i++];
    }
    return out;
}

}  // namespace

bool read_markdown(std::string_view markdown, Handler& handler) {
    const MD_PARSER parser{
        .abi_version = 0,
        .flags = MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH,
        .enter_block = enter_block,
        .leave_block = leave_block,
        .enter_span = enter_span,
        .leave_span = leave_span,
        .text = text,
        .debug_log = nullptr,
        .syntax = nullptr,
    };
    Reading reading{handler, {}};
    // The callbacks never return anything but 0, so a non-zero result comes from md4c itself.
    return md_parse(markdown.data(), static_cast<MD_SIZE>(markdown.size()), &parser, &reading) == 0;
}

// md4c hands entities over as written; its HTML renderer holds the table of names, so an
// entity on its own is rendered as a paragraph and read back.
std::string decode_entity(std::string_view entity) {
    std::string html;
    if (md_html(entity.data(), static_cast<MD_SIZE>(entity.size()), append_output, &html, 0, 0) !=
        0)
        return std::string(entity);
    std::string_view body = html;
    // For "&copy;" the renderer gives "<p>©</p>\n", and cutting 3 characters in front and 5 behind
    // leaves "©". Any other shape means the input was not read as a plain paragraph, and it is
    // returned unchanged.
    constexpr std::string_view open = "<p>", close = "</p>\n";
    if (!body.starts_with(open) || !body.ends_with(close)) return std::string(entity);
    body = body.substr(open.size(), body.size() - open.size() - close.size());
    // The renderer escapes its output, so "&lt;" comes back as "&lt;" and turns into "<" only
    // here. An unknown "&foo;" comes back as "&amp;foo;" and ends as it was written.
    return unescape_html(body);
}

}  // namespace varnolith::markdown
