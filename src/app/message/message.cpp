/*
 * Defines how a Message is copied, moved and destroyed, and its equality, which narrows down in
 * three steps: same area, same alternative within it, same value.
 */
#include "app/message/message.hpp"

#include <concepts>
#include <type_traits>

namespace varnolith {

Message::Message(const Message&) = default;
Message::Message(Message&&) noexcept = default;
Message& Message::operator=(const Message&) = default;
Message& Message::operator=(Message&&) noexcept = default;
Message::~Message() = default;

namespace {

// A struct without operator== is equal only if it has no fields; one with fields counts as
// different even from itself.
template <class V>
bool same_variant(const V& a, const V& b) {
    if constexpr (std::equality_comparable<V>)
        return a == b;
    else
        return std::is_empty_v<V>;
}

template <class Variant>
bool same_alternative(const Variant& a, const Variant& b) {
    // Has to come first: std::get throws when b holds another alternative.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&b](const auto& x) { return same_variant(x, std::get<std::decay_t<decltype(x)>>(b)); }, a);
}

}  // namespace

bool operator==(const Message& a, const Message& b) {
    if (a.area.index() != b.area.index()) return false;
    return std::visit(
        [&b](const auto& area) {
            return same_alternative(area, std::get<std::decay_t<decltype(area)>>(b.area));
        },
        a.area);
}

}  // namespace varnolith
