#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/yaml/read_error.hpp"

namespace varnolith::yaml {

enum class EventKind : std::uint8_t {
    Scalar,
    Alias,
    SequenceStart,
    SequenceEnd,
    MappingStart,
    MappingEnd,
    Void,  // a document without any content
};

enum class ScalarStyle : std::uint8_t { Plain, SingleQuoted, DoubleQuoted, Literal, Folded };

// A node's place, held in 32 bits each: the text is refused at 4 GiB, and every event keeps
// one, so the event array (several times the size of the text) stays small.
struct EventMark {
    std::uint32_t index = 0;
    std::uint32_t line = 0;
    std::uint32_t column = 0;

    Mark mark() const { return Mark{index, line, column}; }
};

// One parse event of the first document. Start events know where their node ends, so a skipped
// value costs one step; an alias knows the event that bears its anchor.
struct Event {
    EventKind kind = EventKind::Void;
    ScalarStyle style = ScalarStyle::Plain;
    // Start events: one past the matching end. Alias: the anchored event. Others: index + 1.
    std::uint32_t next = 0;
    // Characters of a scalar: a slice of the document's text store. For every other event the
    // offset is the store's size at that point, so a node's characters span [offset(i),
    // offset(next)).
    std::uint32_t text_offset = 0;
    std::uint32_t text_size = 0;
    std::uint32_t tag_offset = 0;
    std::uint32_t tag_size = 0;  // 0 = no tag
    EventMark mark;
};

// The first document of a text, parsed whole into events. Reading stops at the first problem:
// the events before it are kept, and `error` says what ended them.
struct ParsedDocument {
    std::vector<Event> events;
    std::string text_store;
    std::string tag_store;
    // Why the events end early (syntax error, unknown anchor, nesting too deep), if they do.
    std::optional<ReadError> error;
    // A further document follows the first one (its syntax error, if any, is in `trailing_error`).
    bool has_second_document = false;
    std::optional<ReadError> trailing_error;

    std::string_view characters(const Event& e) const {
        return std::string_view(text_store).substr(e.text_offset, e.text_size);
    }
    std::string_view tag(const Event& e) const {
        return std::string_view(tag_store).substr(e.tag_offset, e.tag_size);
    }
    // Bytes of scalar characters inside the node that starts at `index`.
    std::uint64_t node_text_bytes(std::uint32_t index) const;
};

inline constexpr int nesting_limit = 128;

ParsedDocument parse_document(std::string_view text);

}  // namespace varnolith::yaml
