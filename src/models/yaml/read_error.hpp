#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace varnolith::yaml {

// A place in the text, counted from 0 as the parser gives it; shown counted from 1.
struct Mark {
    std::size_t index = 0;
    std::size_t line = 0;
    std::size_t column = 0;

    bool operator==(const Mark&) const = default;
};

// The one reading error. Value errors carry the key path and the node's mark; syntax errors carry
// the parser's problem and context; a few document-level errors carry only a mark or nothing.
struct ReadError {
    enum class Kind { Value, Syntax, Document };

    Kind kind = Kind::Value;
    std::string message;
    // Key path of the node ("" is the document's root). Value errors only.
    std::string path;
    // Where the error arose; absent for errors that name no place.
    std::optional<Mark> location;
    // Syntax errors: the parser's context and where it began.
    std::optional<std::string> context;
    Mark context_mark;
    // A value error raised below a node that has not placed it yet (it takes the place of the
    // nearest enclosing record, list or map).
    bool positioned = true;

    // The text shown to the user.
    std::string display() const;

    static ReadError value(std::string message, std::string path, Mark mark);
    // An error that the enclosing record, list or map places at its own key path and location.
    static ReadError unplaced(std::string message);
    static ReadError document(std::string message, std::optional<Mark> mark = std::nullopt);
    static ReadError syntax(std::string problem, Mark problem_mark,
                            std::optional<std::string> context, Mark context_mark);

    bool operator==(const ReadError&) const = default;
};

// A value from the document as a message shows it: beyond 200 characters, its first 200 and "…",
// cut between UTF-8 characters, so a huge key or number cannot make a huge message.
std::string excerpt(std::string_view characters);

// Found-part texts of invalid-type and invalid-value messages.
std::string quote_string(std::string_view characters);  // "abc" with escapes
std::string invalid_type(std::string_view found, std::string_view expected);
std::string invalid_value(std::string_view found, std::string_view expected);

}  // namespace varnolith::yaml
