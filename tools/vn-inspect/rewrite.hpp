#pragma once

#include <string_view>
#include <vector>

#include "kinds.hpp"

namespace varnolith::inspect {

// What `rewrite` prints: the exact text the application would save for the document it read,
// with the header its save puts in, or "error: " and why it could not.
struct RewriteKind {
    std::string_view name;
    Outcome (*rewrite)(std::string_view text);
};

const std::vector<RewriteKind>& rewrite_kinds();

}  // namespace varnolith::inspect
