#pragma once

// A digest of an element subtree: a 61-bit hash of everything that decides how it shows and lays
// out, and two marks. Messages are not hashed; the mark `messages` says the subtree holds some,
// to be compared one by one. The mark `opaque` says it holds something that cannot be compared
// at all (a message factory, a style that captures values, widget state): such a subtree is
// unlike any other. Equal digests without `opaque` stand for equal subtrees; the renderer then
// leaves the widgets showing them alone.

#include <cstdint>

#include "ui/node.hpp"

namespace varnolith::ui {

namespace digest_mark {
inline constexpr std::uint64_t opaque = 1, messages = 2, taken = 4, all = 7;
}

// Taken once per node and kept on it (`Node::digest`), children first.
std::uint64_t subtree_digest(const Node& node);

}  // namespace varnolith::ui
