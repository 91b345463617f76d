/*
 * Turns YAML text into a flat array of events for its first document, with libyaml as the parser.
 * parse_document sizes the buffers and runs a Collector, which appends each event with its
 * characters and tag, resolves aliases to event indexes and fills in where each collection ends. A
 * problem inside the first document ends collecting and lands in `error` beside the events
 * gathered so far. Once that document is complete, the remaining text is parsed just to note a
 * further document or a syntax error. Events refer to each other by index and to text by offset,
 * so they survive a regrowth of the buffers.
 */
#include "models/yaml/document.hpp"

#include <yaml.h>

#include <limits>
#include <memory>
#include <unordered_map>

namespace varnolith::yaml {
namespace {

Mark to_mark(const yaml_mark_t& m) { return Mark{m.index, m.line, m.column}; }

EventMark to_event_mark(const yaml_mark_t& m) {
    return EventMark{static_cast<std::uint32_t>(m.index), static_cast<std::uint32_t>(m.line),
                     static_cast<std::uint32_t>(m.column)};
}

// Copies the messages into strings, because the parser that holds them is gone once the Collector
// is destroyed.
ReadError parser_error(const yaml_parser_t& parser) {
    std::string problem = parser.problem ? parser.problem : "unknown YAML error";
    Mark problem_mark = to_mark(parser.problem_mark);
    if (parser.error == YAML_READER_ERROR) {
        // The reader names no line, only the byte where the text stopped being readable.
        problem_mark = Mark{parser.problem_offset, 0, 0};
    }
    std::optional<std::string> context;
    if (parser.context) context = parser.context;
    return ReadError::syntax(std::move(problem), problem_mark, std::move(context),
                             to_mark(parser.context_mark));
}

ScalarStyle to_style(yaml_scalar_style_t style) {
    switch (style) {
        case YAML_SINGLE_QUOTED_SCALAR_STYLE:
            return ScalarStyle::SingleQuoted;
        case YAML_DOUBLE_QUOTED_SCALAR_STYLE:
            return ScalarStyle::DoubleQuoted;
        case YAML_LITERAL_SCALAR_STYLE:
            return ScalarStyle::Literal;
        case YAML_FOLDED_SCALAR_STYLE:
            return ScalarStyle::Folded;
        default:
            return ScalarStyle::Plain;
    }
}

// Owns the libyaml parser state. libyaml keeps a pointer to the input instead of copying it, so
// the text must outlive this object. Copying is deleted because two owners would both free the
// same buffers.
struct Parser {
    yaml_parser_t parser;
    explicit Parser(std::string_view text) {
        yaml_parser_initialize(&parser);
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()),
                                     text.size());
    }
    ~Parser() { yaml_parser_delete(&parser); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
};

// Owns one libyaml event at a time. `filled` is set after a successful parse and cleared on reset,
// so an event is freed once and a failed parse leaves nothing to free.
struct EventHolder {
    yaml_event_t event{};
    bool filled = false;
    ~EventHolder() { reset(); }
    void reset() {
        if (filled) yaml_event_delete(&event);
        filled = false;
    }
};

// Collects the events of the first document; the rest of the text is only checked.
class Collector {
public:
    Collector(ParsedDocument& doc, std::string_view text) : doc_(doc), parser_(text) {}

    void run() {
        EventHolder ev;
        bool in_document = false;
        bool root_seen = false;
        EventMark stream_end{};
        while (true) {
            // The previous event must be released before libyaml overwrites the struct, or its
            // strings would leak. add() has already copied what is needed from it.
            ev.reset();
            if (!yaml_parser_parse(&parser_.parser, &ev.event)) {
                stop(parser_error(parser_.parser));
                return;
            }
            ev.filled = true;
            const yaml_event_t& e = ev.event;
            switch (e.type) {
                case YAML_STREAM_START_EVENT:
                    break;
                case YAML_STREAM_END_EVENT:
                    stream_end = to_event_mark(e.start_mark);
                    // A plain break would leave just the switch, so goto is used to leave the loop
                    // as well.
                    goto finished;
                case YAML_DOCUMENT_START_EVENT:
                    in_document = true;
                    break;
                case YAML_DOCUMENT_END_EVENT:
                    goto document_done;
                default:
                    if (!in_document) break;
                    root_seen = true;
                    if (!add(e)) return;
            }
        }
    document_done:
        check_rest();
        return;
    finished:
        // The stream ended without a root, as with empty text or comments alone. One Void event
        // keeps the array non-empty, so a successful parse has a root at index 0.
        if (!root_seen) {
            Event v;
            v.kind = EventKind::Void;
            v.mark = stream_end;
            v.next = 1;
            doc_.events.push_back(v);
        }
    }

private:
    // False when collecting stopped at a problem.
    bool add(const yaml_event_t& e) {
        Event out;
        out.mark = to_event_mark(e.start_mark);
        // Set for each event and not for scalars alone, since node_text_bytes subtracts these
        // offsets.
        out.text_offset = static_cast<std::uint32_t>(doc_.text_store.size());
        // The index this event will get when it is pushed at the end; nothing may be pushed to
        // `events` before that.
        const auto index = static_cast<std::uint32_t>(doc_.events.size());
        const char* anchor = nullptr;
        const unsigned char* tag = nullptr;
        switch (e.type) {
            case YAML_ALIAS_EVENT: {
                out.kind = EventKind::Alias;
                auto found = anchors_.find(reinterpret_cast<const char*>(e.data.alias.anchor));
                if (found == anchors_.end()) {
                    stop(ReadError::document("unknown anchor", out.mark.mark()));
                    return false;
                }
                // An alias points back to an event already stored, so the anchored content is not
                // copied.
                out.next = found->second;
                break;
            }
            case YAML_SCALAR_EVENT:
                out.kind = EventKind::Scalar;
                out.style = to_style(e.data.scalar.style);
                out.text_size = static_cast<std::uint32_t>(e.data.scalar.length);
                doc_.text_store.append(reinterpret_cast<const char*>(e.data.scalar.value),
                                       e.data.scalar.length);
                out.next = index + 1;
                anchor = reinterpret_cast<const char*>(e.data.scalar.anchor);
                tag = e.data.scalar.tag;
                break;
            case YAML_SEQUENCE_START_EVENT:
            case YAML_MAPPING_START_EVENT:
                out.kind = e.type == YAML_SEQUENCE_START_EVENT ? EventKind::SequenceStart
                                                               : EventKind::MappingStart;
                // With nesting_limit at 128, the 128th nested collection is still accepted and the
                // 129th stops the parse. The check comes before the push, so the refused node is
                // not among the open ones.
                if (open_.size() >= static_cast<std::size_t>(nesting_limit)) {
                    stop(ReadError::document("recursion limit exceeded", out.mark.mark()));
                    return false;
                }
                open_.push_back(index);
                if (e.type == YAML_SEQUENCE_START_EVENT) {
                    anchor = reinterpret_cast<const char*>(e.data.sequence_start.anchor);
                    tag = e.data.sequence_start.tag;
                } else {
                    anchor = reinterpret_cast<const char*>(e.data.mapping_start.anchor);
                    tag = e.data.mapping_start.tag;
                }
                break;
            case YAML_SEQUENCE_END_EVENT:
            case YAML_MAPPING_END_EVENT:
                out.kind = e.type == YAML_SEQUENCE_END_EVENT ? EventKind::SequenceEnd
                                                             : EventKind::MappingEnd;
                out.next = index + 1;
                // Completes the start event, whose end was unknown until now. For "[a, b]" the
                // events are start 0, scalars 1 and 2, and end 3, so the start's `next` becomes 4.
                doc_.events[open_.back()].next = index + 1;
                open_.pop_back();
                break;
            default:
                return true;
        }
        if (tag) {
            std::string_view t(reinterpret_cast<const char*>(tag));
            // Tags share one store in the same way as characters, and a size of 0 stands for no
            // tag.
            out.tag_offset = static_cast<std::uint32_t>(doc_.tag_store.size());
            out.tag_size = static_cast<std::uint32_t>(t.size());
            doc_.tag_store.append(t);
        }
        // A repeated anchor name replaces the earlier entry, so an alias refers to the latest
        // definition before it, as YAML requires.
        if (anchor) anchors_[anchor] = index;
        doc_.events.push_back(out);
        return true;
    }

    // Events stop here: open nodes end where the events end, so skipping them reaches the error.
    void stop(ReadError error) {
        // No further event is added after this, so `end` is one past the last one kept. Without
        // the patch, open start events would keep `next` at 0 and a skip would jump back to the
        // beginning.
        const auto end = static_cast<std::uint32_t>(doc_.events.size());
        for (std::uint32_t open : open_) doc_.events[open].next = end;
        open_.clear();
        doc_.error = std::move(error);
    }

    // After the first document: note a second one, and any syntax error in the rest of the text.
    void check_rest() {
        EventHolder ev;
        while (true) {
            ev.reset();
            if (!yaml_parser_parse(&parser_.parser, &ev.event)) {
                // Kept apart from `error`, because the first document's events are already
                // complete and usable.
                doc_.trailing_error = parser_error(parser_.parser);
                return;
            }
            ev.filled = true;
            if (ev.event.type == YAML_STREAM_END_EVENT) return;
            if (ev.event.type == YAML_DOCUMENT_START_EVENT) doc_.has_second_document = true;
        }
    }

    ParsedDocument& doc_;
    Parser parser_;
    std::vector<std::uint32_t> open_;
    std::unordered_map<std::string, std::uint32_t> anchors_;
};

}  // namespace

// Needs no walk over the children: the store's size at the node's start is subtracted from its
// size just past the node. For "[ab, cde]" the start has offset 0 and nothing follows the end
// event, so the store's size of 5 is the answer. An alias inside adds nothing, and one asked about
// directly gives 0. A collection cut short by an error counts what was stored before it.
std::uint64_t ParsedDocument::node_text_bytes(std::uint32_t index) const {
    const Event& e = events[index];
    if (e.kind == EventKind::Scalar) return e.text_size;
    if (e.kind != EventKind::SequenceStart && e.kind != EventKind::MappingStart) return 0;
    const std::uint32_t end_offset = e.next < events.size()
                                         ? events[e.next].text_offset
                                         : static_cast<std::uint32_t>(text_store.size());
    return end_offset - e.text_offset;
}

ParsedDocument parse_document(std::string_view text) {
    ParsedDocument doc;
    // Marks, offsets and event indexes are 32-bit, so text this long is refused before anything is
    // parsed.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max()) {
        doc.error = ReadError::document("input is too large");
        return doc;
    }
    // A starting guess of one event per eight bytes; the 4 covers very short texts. The vector
    // still grows when a text has more.
    doc.events.reserve(text.size() / 8 + 4);
    // Scalars' characters seldom outnumber their source text, so the store rarely regrows; a
    // regrowth would copy it and touch twice the memory (only the part written is touched).
    doc.text_store.reserve(text.size() + 16);
    Collector(doc, text).run();
    return doc;
}

}  // namespace varnolith::yaml
