#pragma once

// Whether two element subtrees would show and lay out the same and send the same messages. The
// renderer leaves such a subtree's live widgets untouched between passes. Decided on their
// digests (ui/digest.hpp) and then their messages: a message factory or a style function that
// cannot be compared makes a subtree count as different.

#include <functional>

#include "ui/node.hpp"

namespace varnolith::ui {

bool same_subtree(const Node& a, const Node& b);

// Style functions compare equal when both are empty or both hold the same plain function.
template <class R, class... A>
bool same_function(const std::function<R(A...)>& a, const std::function<R(A...)>& b) {
    if (!a || !b) return !a && !b;
    using Plain = R (*)(A...);
    const Plain* pa = a.template target<Plain>();
    const Plain* pb = b.template target<Plain>();
    return pa && pb && *pa == *pb;
}
template <class F>
bool same_function(const Rare<F>& a, const Rare<F>& b) {
    if (!a || !b) return !a && !b;
    return same_function(*a, *b);
}

}  // namespace varnolith::ui
