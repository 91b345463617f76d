/*
 * Lets positions in the parser's flat event list behave like tree nodes: follow aliases, step over
 * whole subtrees, describe what was found and place errors. The nodes of one read share a
 * ReadState, whose budgets are charged for each alias followed, while nesting is counted down in
 * the nodes themselves. Indexes are checked before events are looked at, because a text that broke
 * off leaves the list without its closing events.
 */
#include "models/yaml/node.hpp"

#include "models/yaml/scalar.hpp"

#include <algorithm>

namespace varnolith::yaml {

// Renders the parents first, so the outermost key leads; a dot goes before a key only when
// something precedes it, and never before an index.
std::string render_path(const PathSegment* segment) {
    if (!segment) return {};
    std::string parent = render_path(segment->parent);
    if (segment->is_index) return parent + "[" + std::to_string(segment->index) + "]";
    if (parent.empty()) return excerpt(segment->key);
    return parent + "." + excerpt(segment->key);
}

namespace {
// Replayed events are bounded by a fixed ceiling too: an alias to a list of empty mappings replays
// many events without a byte of text, and each one costs a node in memory.
constexpr std::uint64_t max_replayed_events = 100'000;
}  // namespace

// A document of 50 events may replay 5,000; from 1,000 events on, the fixed ceiling decides. The
// extra 1 MiB of characters leaves small documents room to repeat their texts.
ReadState::ReadState(const ParsedDocument& doc)
    : doc_(doc),
      event_budget_(
          std::min(100 * static_cast<std::uint64_t>(doc.events.size()), max_replayed_events)),
      // Replayed characters are bounded too: an anchored large text behind many aliases would
      // otherwise turn a small file into gigabytes.
      byte_budget_(16 * static_cast<std::uint64_t>(doc.text_store.size()) + (1u << 20)) {}

Result<void, ReadError> ReadState::charge_alias(std::uint32_t anchored) {
    const Event& e = doc_.events[anchored];
    const bool collection = e.kind == EventKind::SequenceStart || e.kind == EventKind::MappingStart;
    // A sequence anchored at event 4 whose `next` is 9 costs 1 + 5 = 6 events, an anchored scalar
    // 2.
    events_used_ += 1 + (collection ? e.next - anchored : 1);
    bytes_used_ += doc_.node_text_bytes(anchored);
    if (events_used_ > event_budget_ || bytes_used_ > byte_budget_)
        return Unexpected{ReadError::document("repetition limit exceeded")};
    return {};
}

Result<Node, ReadError> Node::resolve() const {
    if (auto ok = check_available(index_); !ok) return Unexpected{std::move(ok).error()};
    const Event& e = event();
    if (e.kind != EventKind::Alias) return *this;
    // In an alias event `next` is the index of the anchored node, not of the event that follows.
    if (auto ok = state_->charge_alias(e.next); !ok) return Unexpected{std::move(ok).error()};
    // The path and depth stay those of the alias, so an error names the key where the value is
    // used, with the mark of the anchored text.
    return Node(*state_, e.next, path_, depth_);
}

bool Node::is_empty_value() const {
    const Event& e = event();
    if (e.kind == EventKind::Void) return true;
    // Stricter than is_null(): a plain ~ or null has characters and so does not pass for an empty
    // collection.
    return e.kind == EventKind::Scalar && e.style == ScalarStyle::Plain && e.text_size == 0 &&
           e.tag_size == 0;
}

bool Node::is_null() const {
    if (kind() == EventKind::Void) return true;
    return is_plain() && !has_tag() && is_null_characters(characters());
}

std::string Node::found() const {
    switch (kind()) {
        case EventKind::Scalar:
            return describe_scalar(characters(), is_plain());
        case EventKind::SequenceStart:
            return "sequence";
        case EventKind::MappingStart:
            return "map";
        default:
            return "unit value";
    }
}

ReadError Node::error(std::string message) const {
    return ReadError::value(std::move(message), path(), mark());
}

ReadError Node::invalid_type(std::string_view expected) const {
    return error(yaml::invalid_type(found(), expected));
}

ReadError Node::place(ReadError e) const {
    // An error placed further down keeps its more exact place; setting the flag keeps outer nodes
    // from overwriting it.
    if (!e.positioned) {
        e.path = path();
        e.location = mark();
        e.positioned = true;
    }
    return e;
}

Result<void, ReadError> Node::enter() const {
    // Children get depth_ - 1, so a collection at depth 1 can be walked but a collection inside it
    // cannot.
    if (depth_ <= 0) return Unexpected{ReadError::document("recursion limit exceeded", mark())};
    return {};
}

std::uint32_t Node::after(std::uint32_t index) const {
    const Event& e = state_->doc().events[index];
    // For a collection `next` lies just past its end event. An alias counts as a single event
    // here, since its `next` leads to the anchor.
    if (e.kind == EventKind::SequenceStart || e.kind == EventKind::MappingStart) return e.next;
    return index + 1;
}

Result<void, ReadError> Node::check_available(std::uint32_t index) const {
    const ParsedDocument& doc = state_->doc();
    if (index < doc.events.size()) return {};
    // The parser's own error tells why the events ran out, so it goes before the general message.
    if (doc.error) return Unexpected{*doc.error};
    return Unexpected{ReadError::document("unexpected end of document")};
}

}  // namespace varnolith::yaml
