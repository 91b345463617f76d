#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "models/yaml/document.hpp"
#include "models/yaml/read_error.hpp"

namespace varnolith::yaml {

// One step of a key path: a mapping key or a sequence index. Segments live on the stack of the
// readers, so a path costs nothing until an error renders it.
struct PathSegment {
    const PathSegment* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    bool is_index = false;
};

// "issue.comments[0].author_id"; the root is "".
std::string render_path(const PathSegment* segment);

// What one document read shares: the events and the budget of alias replays.
class ReadState {
public:
    explicit ReadState(const ParsedDocument& doc);
    const ParsedDocument& doc() const { return doc_; }
    // Counts one alias follow and everything it replays; fails past the repetition limit.
    Result<void, ReadError> charge_alias(std::uint32_t anchored);

private:
    const ParsedDocument& doc_;
    std::uint64_t event_budget_;
    std::uint64_t byte_budget_;
    std::uint64_t events_used_ = 0;
    std::uint64_t bytes_used_ = 0;
};

// The reading position: one node of the document with its key path and remaining nesting budget.
class Node {
public:
    Node(ReadState& state, std::uint32_t index, const PathSegment* path, int depth)
        : state_(&state), index_(index), path_(path), depth_(depth) {}

    // The node itself, with an alias followed to its anchored node. Past the end of the events
    // (the text broke off there) it is the document's own error.
    Result<Node, ReadError> resolve() const;

    // Only on resolved nodes:
    const Event& event() const { return state_->doc().events[index_]; }
    EventKind kind() const { return event().kind; }
    bool is_scalar() const { return kind() == EventKind::Scalar; }
    bool is_mapping() const { return kind() == EventKind::MappingStart; }
    bool is_sequence() const { return kind() == EventKind::SequenceStart; }
    bool is_plain() const { return is_scalar() && event().style == ScalarStyle::Plain; }
    bool has_tag() const { return event().tag_size != 0; }
    std::string_view characters() const { return state_->doc().characters(event()); }
    std::string_view tag() const { return state_->doc().tag(event()); }
    // A plain scalar without characters (or no content at all): reads as an empty collection.
    bool is_empty_value() const;
    // An empty value or a plain ~, null, Null, NULL.
    bool is_null() const;

    Mark mark() const { return event().mark.mark(); }
    std::string path() const { return render_path(path_); }
    const PathSegment* path_segment() const { return path_; }
    int depth() const { return depth_; }
    std::uint32_t index() const { return index_; }
    ReadState& state() const { return *state_; }

    // The found part of an invalid-type message: "unit value", "string \"x\"", "map" ...
    std::string found() const;
    // An error placed at this node.
    ReadError error(std::string message) const;
    ReadError invalid_type(std::string_view expected) const;
    // Places an error that a reader below left unplaced.
    ReadError place(ReadError error) const;

    // Calls f(key_characters, key_node, value_node) for every pair of a resolved mapping.
    // A key that is a mapping or a sequence fails with "invalid type: ..., expected {key_kind}".
    template <class F>
    Result<void, ReadError> for_each_pair(std::string_view key_kind, F&& f) const;
    // Calls f(key_node, value_node) for every pair of a resolved mapping, whatever its keys are.
    template <class F>
    Result<void, ReadError> for_each_node_pair(F&& f) const;
    // Calls f(element_node) for every element of a resolved sequence.
    template <class F>
    Result<void, ReadError> for_each_element(F&& f) const;

private:
    Result<void, ReadError> enter() const;  // spends one unit of the nesting budget
    std::uint32_t after(std::uint32_t index) const;
    Result<void, ReadError> check_available(std::uint32_t index) const;

    ReadState* state_;
    std::uint32_t index_;
    const PathSegment* path_;
    int depth_;
};

template <class F>
Result<void, ReadError> Node::for_each_pair(std::string_view key_kind, F&& f) const {
    if (auto ok = enter(); !ok) return ok;
    const auto& events = state_->doc().events;
    std::uint32_t pos = index_ + 1;
    while (true) {
        if (auto ok = check_available(pos); !ok) return ok;
        if (events[pos].kind == EventKind::MappingEnd) return {};
        auto key = Node(*state_, pos, path_, depth_ - 1).resolve();
        if (!key) return Unexpected{std::move(key).error()};
        if (!key->is_scalar()) {
            return Unexpected{
                ReadError::value(yaml::invalid_type(key->found(), key_kind), path(), key->mark())};
        }
        const std::uint32_t value_index = after(pos);
        if (auto ok = check_available(value_index); !ok) return ok;
        PathSegment segment{path_, key->characters(), 0, false};
        Node value(*state_, value_index, &segment, depth_ - 1);
        if (auto ok = f(key->characters(), *key, value); !ok) return ok;
        pos = after(value_index);
    }
}

template <class F>
Result<void, ReadError> Node::for_each_node_pair(F&& f) const {
    if (auto ok = enter(); !ok) return ok;
    const auto& events = state_->doc().events;
    std::uint32_t pos = index_ + 1;
    while (true) {
        if (auto ok = check_available(pos); !ok) return ok;
        if (events[pos].kind == EventKind::MappingEnd) return {};
        Node key(*state_, pos, path_, depth_ - 1);
        const std::uint32_t value_index = after(pos);
        if (auto ok = check_available(value_index); !ok) return ok;
        const Event& k = events[pos];
        PathSegment segment{path_, k.kind == EventKind::Scalar ? state_->doc().characters(k) : "?",
                            0, false};
        Node value(*state_, value_index, &segment, depth_ - 1);
        if (auto ok = f(key, value); !ok) return ok;
        pos = after(value_index);
    }
}

template <class F>
Result<void, ReadError> Node::for_each_element(F&& f) const {
    if (auto ok = enter(); !ok) return ok;
    const auto& events = state_->doc().events;
    std::uint32_t pos = index_ + 1;
    for (std::size_t i = 0;; ++i) {
        if (auto ok = check_available(pos); !ok) return ok;
        if (events[pos].kind == EventKind::SequenceEnd) return {};
        PathSegment segment{path_, {}, i, true};
        Node element(*state_, pos, &segment, depth_ - 1);
        if (auto ok = f(element); !ok) return ok;
        pos = after(pos);
    }
}

}  // namespace varnolith::yaml
