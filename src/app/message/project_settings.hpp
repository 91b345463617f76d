#pragma once

// The open project's settings.

#include <optional>
#include <string>
#include <variant>

namespace varnolith::msg {

struct AddHiddenFolderToGitignore {};
// The error text, none when the line is in place.
struct GitignoreUpdated {
    std::optional<std::string> error;
};

namespace project_settings {
using Any = std::variant<AddHiddenFolderToGitignore, GitignoreUpdated>;
}

}  // namespace varnolith::msg
