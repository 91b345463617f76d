#pragma once

// The one YAML writer of every document: block style, keys in the order they are given, `[]` and
// `{}` for empty collections, and every text in a form that our reader gives back unchanged.
//
//   Emitter e;
//   e.begin_mapping();
//   e.key("labels");
//   e.begin_sequence();
//   e.text("ui");
//   e.end_sequence();
//   e.end_mapping();
//   auto text = std::move(e).finish();   // "labels:\n- ui\n"
//
// The first problem (text that is not UTF-8, a call out of order) is kept; later calls do nothing
// and `finish` reports it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "models/time.hpp"

namespace varnolith::yaml {

struct EmitError {
    std::string message;
    bool operator==(const EmitError&) const = default;
};

// How a text is written: the form that suits it, or kept plain or quoted to preserve how a value
// read from a file was written (a plain 12 is a number, a quoted one text).
enum class Quoting { Auto, Plain, Quoted };

class Emitter {
public:
    Emitter();

    void begin_mapping();
    void end_mapping();
    void begin_sequence();
    void end_sequence();
    // The next key of the open mapping; its value follows.
    void key(std::string_view text, Quoting quoting = Quoting::Auto);
    // A key that is itself a list or mapping, given as its flow text ("[a, b]"); written after
    // "? " so that any length and any nesting reads back.
    void complex_key(std::string_view flow_text);

    // The tag of the next value or key, as the parser resolved it ("tag:yaml.org,2002:str").
    void tag(std::string_view tag);

    void text(std::string_view text, Quoting quoting = Quoting::Auto);
    void null();
    void boolean(bool value);
    void integer(std::int64_t value);
    void unsigned_integer(std::uint64_t value);
    // Shortest form that reads back to the same value, always with a point or an exponent so it
    // reads as a fractional number; `.inf`, `-.inf`, `.nan` for the special values.
    void number(double value);
    void number(float value);
    void timestamp(const Timestamp& value);
    void date(const Date& value);
    // Characters the caller knows to be a safe plain scalar (an enumeration name).
    void plain(std::string_view characters);

    // A failure of the caller's own (a path that is not UTF-8): ends the emitting with it.
    void fail(std::string message);
    bool failed() const { return failed_; }

    Result<std::string, EmitError> finish() &&;

private:
    enum class Position { LineStart, AfterKey, Inline };
    struct Frame {
        bool mapping = false;
        std::size_t indent = 0;  // column of the keys, or of the dashes
        std::size_t count = 0;
        bool expecting_value = false;  // mappings: a key was written
        bool explicit_key = false;     // the pending key was written as "? key"
    };

    // Moves to where the next value goes (writing a sequence's dash); false once failed.
    bool start_value();
    void start_collection(bool mapping);
    void end_collection(bool mapping);
    void scalar(std::string_view characters);
    void finish_scalar();
    void write_text(std::string_view text, bool as_key, Quoting quoting);
    bool start_key();
    void write_pending_tag();

    std::string out_;
    std::vector<Frame> frames_;
    Position position_ = Position::Inline;
    bool root_done_ = false;
    bool failed_ = false;
    std::string error_;
    std::string pending_tag_;
};

}  // namespace varnolith::yaml
