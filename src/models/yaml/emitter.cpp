/*
 * Writes YAML block text straight into one growing string, driven by calls for keys, scalars and
 * the beginnings and ends of collections. A stack of frames records each open collection's kind,
 * indent, entry count and whether a key waits for its value, while position_ tells whether the
 * next text goes at a line start, after a key or after a dash. Values enter through start_value
 * and close through finish_scalar or end_collection; keys enter through start_key. The first
 * misuse turns later calls into no-ops, and finish() reports it, so callers need not check between
 * calls.
 */
#include "models/yaml/emitter.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "models/yaml/text_form.hpp"

namespace varnolith::yaml {
namespace {

// Longer implicit keys are not keys to the reader; such keys are written after "? ".
constexpr std::size_t max_implicit_key = 1024;

template <class F>
std::string shortest(F value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec;
    return std::string(buf, end);
}

template <class F>
std::string shortest_scientific(F value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    (void)ec;
    return std::string(buf, end);
}

// The digits of a number's text without sign, point, exponent and surrounding zeros.
std::string significant_digits(std::string_view text) {
    std::string digits;
    for (char c : text.substr(0, text.find('e')))
        if (c >= '0' && c <= '9') digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    // Zero has no significant digits, so any two spellings of it compare equal.
    if (first == std::string::npos) return {};
    return digits.substr(first, digits.find_last_not_of('0') + 1 - first);
}

// "1e+21" -> "1e21", "1e-07" -> "1e-7".
std::string plain_exponent(std::string text) {
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return text;
    std::size_t digits = e + 1;
    const bool negative = text[digits] == '-';
    if (text[digits] == '+' || negative) ++digits;
    // An exponent of zeros alone has no first non-zero digit; the min then keeps the last zero, so
    // "1e+00" becomes "1e0".
    const std::size_t first = std::min(text.find_first_not_of('0', digits), text.size() - 1);
    return text.substr(0, e + 1) + (negative ? "-" : "") + text.substr(first);
}

// The shortest text that reads back as `value`. Fixed notation where to_chars prefers it, except
// for large whole numbers whose fixed digits go beyond the shortest ones (12345678901234567168):
// those take exponent notation. A whole number keeps a point so it stays fractional.
template <class F>
std::string fractional(F value) {
    std::string text = shortest(value);
    // to_chars picks the shorter notation, and fixed wins ties. 1000 stays "1000", with the same
    // digits "1" as "1e+03". 12345678901234567168 has digits that its scientific form,
    // 1.2345678901234567e+19, does not, so it switches and ends as "1.2345678901234567e19".
    if (text.find('e') == std::string::npos) {
        std::string scientific = shortest_scientific(value);
        if (significant_digits(text) != significant_digits(scientific))
            text = std::move(scientific);
    }
    // Without this, 3.0 would be written "3" and read as an integer. Text with an exponent is left
    // alone.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return plain_exponent(std::move(text));
}

std::string special_number(double value) {
    // NaN must be tested first, as it compares false with 0 and would come out as ".inf".
    if (std::isnan(value)) return ".nan";
    return value < 0 ? "-.inf" : ".inf";
}

}  // namespace

Emitter::Emitter() { out_.reserve(4096); }

// Keeps the first message, since later failures tend to follow from it.
void Emitter::fail(std::string message) {
    if (failed_) return;
    failed_ = true;
    error_ = std::move(message);
}

// Checks that a value may stand here and writes what precedes it. A sequence item gets its dash; a
// mapping value needs a key before it; a second root is refused. False means that nothing more may
// be written.
bool Emitter::start_value() {
    if (failed_) return false;
    if (frames_.empty()) {
        if (root_done_) fail("a document holds one root value");
    } else if (Frame& top = frames_.back(); top.mapping) {
        if (!top.expecting_value) fail("a mapping value needs its key first");
    } else {
        // The first item under a key starts a new line. Right after another dash it stays on that
        // line, so nested sequences begin "- - a".
        if (position_ == Position::AfterKey) out_ += '\n';
        if (position_ != Position::Inline) out_.append(top.indent, ' ');
        out_ += "- ";
        position_ = Position::Inline;
        ++top.count;
    }
    if (failed_) return false;
    write_pending_tag();
    return true;
}

// A tag stands on the line of its key or dash, so what follows it goes on as after a key: a
// scalar after a space, a collection's content on the next line.
void Emitter::write_pending_tag() {
    if (pending_tag_.empty()) return;
    if (position_ == Position::AfterKey) out_ += ' ';
    append_tag(out_, pending_tag_);
    pending_tag_.clear();
    position_ = Position::AfterKey;
}

void Emitter::finish_scalar() {
    out_ += '\n';
    position_ = Position::LineStart;
    if (frames_.empty()) {
        root_done_ = true;
    } else if (frames_.back().mapping) {
        frames_.back().expecting_value = false;
        frames_.back().explicit_key = false;
    }
}

void Emitter::scalar(std::string_view characters) {
    if (!start_value()) return;
    // Empty characters leave the line as "key:", with no trailing space.
    if (position_ == Position::AfterKey && !characters.empty()) out_ += ' ';
    out_ += characters;
    finish_scalar();
}

void Emitter::write_text(std::string_view text, bool as_key, Quoting quoting) {
    TextForm form = choose_text_form(text, as_key);
    // The caller's wish applies within limits: Plain is honoured just when keeps_plain agrees, and
    // Quoted changes a plain form alone, so a literal block stays literal.
    if (quoting == Quoting::Plain && keeps_plain(text)) form = TextForm::Plain;
    if (quoting == Quoting::Quoted && form == TextForm::Plain) form = TextForm::DoubleQuoted;
    switch (form) {
        case TextForm::Plain:
            out_ += text;
            break;
        case TextForm::DoubleQuoted:
            append_double_quoted(out_, text);
            break;
        case TextForm::Literal: {
            // Block text sits two columns deeper than the collection around it, or at column 2
            // when it is the root.
            const std::size_t indent = frames_.empty() ? 2 : frames_.back().indent + 2;
            append_literal(out_, text, indent);
            out_.pop_back();  // finish_scalar ends the line
            break;
        }
    }
}

void Emitter::text(std::string_view text, Quoting quoting) {
    if (!is_valid_utf8(text)) return fail("text contains invalid UTF-8 characters");
    if (!start_value()) return;
    if (position_ == Position::AfterKey) out_ += ' ';
    write_text(text, false, quoting);
    finish_scalar();
}

bool Emitter::start_key() {
    if (failed_) return false;
    if (frames_.empty() || !frames_.back().mapping || frames_.back().expecting_value) {
        fail("a key belongs in a mapping, before its value");
        return false;
    }
    const Frame& top = frames_.back();
    // A mapping under a key starts on the next line. After a dash its first key shares the line,
    // as in "- a: 1", and later keys are indented by two to line up with it.
    if (position_ == Position::AfterKey) out_ += '\n';
    if (position_ != Position::Inline) out_.append(top.indent, ' ');
    return true;
}

void Emitter::key(std::string_view text, Quoting quoting) {
    if (failed_) return;
    if (!is_valid_utf8(text)) return fail("key contains invalid UTF-8 characters");
    if (!start_key()) return;
    Frame& top = frames_.back();
    // Remembered so that the key's full written length, with tag and quotes, can be measured and
    // "? " put in front of it afterwards.
    const std::size_t start = out_.size();
    const bool tagged = !pending_tag_.empty();
    if (tagged) {
        append_tag(out_, pending_tag_);
        pending_tag_.clear();
        out_ += ' ';
    }
    // A tagged empty plain key is the tag alone ("!x : value").
    if (!(tagged && text.empty() && quoting == Quoting::Plain)) write_text(text, true, quoting);
    // The key becomes "? key" on one line, with the colon on the next at the mapping's indent.
    // Inserting into the string is costly but happens just for such long keys.
    if (out_.size() - start > max_implicit_key) {
        out_.insert(start, "? ");
        out_ += '\n';
        out_.append(top.indent, ' ');
        top.explicit_key = true;
    }
    out_ += ':';
    position_ = Position::AfterKey;
    top.expecting_value = true;
    ++top.count;
}

// For keys that are themselves collections. The text is copied as given, so [1, 2] with value x
// becomes "? [1, 2]", then ": x" on the next line. A pending tag is not written here.
void Emitter::complex_key(std::string_view flow_text) {
    if (failed_) return;
    if (!is_valid_utf8(flow_text)) return fail("key contains invalid UTF-8 characters");
    if (!start_key()) return;
    Frame& top = frames_.back();
    out_ += "? ";
    out_ += flow_text;
    out_ += '\n';
    out_.append(top.indent, ' ');
    out_ += ':';
    top.explicit_key = true;
    position_ = Position::AfterKey;
    top.expecting_value = true;
    ++top.count;
}

// Writes no bracket and leaves the position as it is, because whether the collection is empty is
// not known yet. The first key or item then decides on the line break.
void Emitter::start_collection(bool mapping) {
    if (!start_value()) return;
    Frame child;
    child.mapping = mapping;
    if (!frames_.empty()) {
        const Frame& parent = frames_.back();
        // A sequence under a key starts at the key's own column, as most YAML in the wild does.
        const bool same_column = parent.mapping && !mapping && !parent.explicit_key;
        // Under a mapping at indent 2, a sequence gets 2 and a nested mapping 4. After an explicit
        // key the sequence is indented too.
        child.indent = parent.indent + (same_column ? 0 : 2);
    }
    frames_.push_back(child);
}

void Emitter::end_collection(bool mapping) {
    if (failed_) return;
    // A mapping whose last key has no value cannot be ended either.
    if (frames_.empty() || frames_.back().mapping != mapping || frames_.back().expecting_value)
        return fail(mapping ? "no open mapping to end" : "no open sequence to end");
    const bool empty = frames_.back().count == 0;
    // Popped before finish_scalar runs, so that the empty collection counts as a finished value of
    // its parent.
    frames_.pop_back();
    if (empty) {
        if (position_ == Position::AfterKey) out_ += ' ';
        out_ += mapping ? "{}" : "[]";
        finish_scalar();
        return;
    }
    // The last child has already ended its line, so just the state changes here.
    position_ = Position::LineStart;
    if (frames_.empty()) {
        root_done_ = true;
    } else if (frames_.back().mapping) {
        frames_.back().expecting_value = false;
        frames_.back().explicit_key = false;
    }
}

// Held back until the next key or value, since its place depends on the dash or indent written
// first.
void Emitter::tag(std::string_view tag) {
    if (failed_) return;
    if (!is_valid_utf8(tag)) return fail("tag contains invalid UTF-8 characters");
    pending_tag_ = tag;
}

void Emitter::begin_mapping() { start_collection(true); }
void Emitter::end_mapping() { end_collection(true); }
void Emitter::begin_sequence() { start_collection(false); }
void Emitter::end_sequence() { end_collection(false); }

void Emitter::null() { scalar("null"); }
void Emitter::boolean(bool value) { scalar(value ? "true" : "false"); }
void Emitter::integer(std::int64_t value) { scalar(std::to_string(value)); }
void Emitter::unsigned_integer(std::uint64_t value) { scalar(std::to_string(value)); }

void Emitter::number(double value) {
    scalar(std::isfinite(value) ? fractional(value) : special_number(value));
}

void Emitter::number(float value) {
    if (!std::isfinite(value)) return scalar(special_number(value));
    // The reader parses a double and narrows it; the float's own shortest digits almost always
    // survive that, and the double's digits always do.
    std::string text = fractional(value);
    // Reads the text back as the reader would: 0.1f gives "0.1", which parses to the double 0.1
    // and narrows to 0.1f again, so the short form stays.
    double parsed = 0;
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (static_cast<float>(parsed) != value) text = fractional(static_cast<double>(value));
    scalar(text);
}

void Emitter::timestamp(const Timestamp& value) { scalar(value.to_rfc3339()); }
void Emitter::date(const Date& value) { scalar(value.to_string()); }
// The characters go out unquoted and unchecked, so the caller must pass text that is valid as a
// plain scalar.
void Emitter::plain(std::string_view characters) { scalar(characters); }

// Callable on an rvalue only, since it moves the text out and leaves the emitter spent. An emitter
// that received no value fails too, as does one with a collection still open.
Result<std::string, EmitError> Emitter::finish() && {
    if (!failed_ && (!frames_.empty() || !root_done_)) fail("the document is not complete");
    if (failed_) return Unexpected{EmitError{std::move(error_)}};
    return std::move(out_);
}

}  // namespace varnolith::yaml
