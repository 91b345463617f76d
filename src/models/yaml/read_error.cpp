/*
 * Builds the errors of a document read and renders them for the user. Each factory fixes the kind,
 * and display() goes by the kind to decide whether the key path, the place or the parser's context
 * appears. The remaining functions shape the parts of a message beforehand: they shorten a value,
 * escape it, or join what was found with what was expected.
 */
#include "models/yaml/read_error.hpp"

#include <cstdio>

namespace varnolith::yaml {
namespace {

bool is_origin(const Mark& mark) { return mark.line == 0 && mark.column == 0; }

std::string at(const Mark& mark) {
    return " at line " + std::to_string(mark.line + 1) + " column " +
           std::to_string(mark.column + 1);
}

}  // namespace

std::string ReadError::display() const {
    std::string out;
    switch (kind) {
        case Kind::Value:
            // The root has an empty path, and so has an error not yet placed; both show the
            // message without a prefix.
            if (!path.empty()) out += path + ": ";
            out += message;
            if (location && !is_origin(*location)) out += at(*location);
            break;
        case Kind::Document:
            out = message;
            if (location && !is_origin(*location)) out += at(*location);
            break;
        case Kind::Syntax:
            out = message;
            if (location) {
                if (!is_origin(*location)) {
                    // An index other than 0 still names a place when line and column are both 0;
                    // it is shown as counted, from 0.
                    out += at(*location);
                } else if (location->index != 0) {
                    out += " at position " + std::to_string(location->index);
                }
            }
            if (context) {
                out += ", " + *context;
                // The context's place is added only when it differs from the problem's, so the
                // same line and column are not printed twice.
                const Mark problem = location.value_or(Mark{});
                if (!is_origin(context_mark) &&
                    (context_mark.line != problem.line || context_mark.column != problem.column)) {
                    out += at(context_mark);
                }
            }
            break;
    }
    return out;
}

ReadError ReadError::value(std::string message, std::string path, Mark mark) {
    ReadError e;
    e.kind = Kind::Value;
    e.message = std::move(message);
    e.path = std::move(path);
    e.location = mark;
    return e;
}

// Clearing `positioned` is what lets Node::place fill in path and location. The other factories
// leave it true, so their errors pass through place() unchanged.
ReadError ReadError::unplaced(std::string message) {
    ReadError e;
    e.kind = Kind::Value;
    e.message = std::move(message);
    e.positioned = false;
    return e;
}

ReadError ReadError::document(std::string message, std::optional<Mark> mark) {
    ReadError e;
    e.kind = Kind::Document;
    e.message = std::move(message);
    e.location = mark;
    return e;
}

ReadError ReadError::syntax(std::string problem, Mark problem_mark,
                            std::optional<std::string> context, Mark context_mark) {
    ReadError e;
    e.kind = Kind::Syntax;
    e.message = std::move(problem);
    e.location = problem_mark;
    e.context = std::move(context);
    e.context_mark = context_mark;
    return e;
}

std::string excerpt(std::string_view characters) {
    constexpr std::size_t max_characters = 200;
    std::size_t count = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character; counting only the others makes
        // the cut fall between characters.
        const bool starts_character = (static_cast<unsigned char>(characters[i]) & 0xC0) != 0x80;
        // The count is compared before it grows, so the start of character 201 triggers the cut
        // and a text of exactly 200 comes back whole.
        if (starts_character && count++ == max_characters)
            return std::string(characters.substr(0, i)) + "\u2026";
    }
    return std::string(characters);
}

std::string quote_string(std::string_view characters) {
    std::string out = "\"";
    for (const char ch : characters) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the `< 0x20` test
        // below, breaking UTF-8 characters into escapes.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\0':
                out += "\\0";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[12];
                    std::snprintf(buf, sizeof buf, "\\u{%x}", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

std::string invalid_type(std::string_view found, std::string_view expected) {
    return "invalid type: " + std::string(found) + ", expected " + std::string(expected);
}

std::string invalid_value(std::string_view found, std::string_view expected) {
    return "invalid value: " + std::string(found) + ", expected " + std::string(expected);
}

}  // namespace varnolith::yaml
