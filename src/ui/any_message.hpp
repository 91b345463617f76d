#pragma once

// A message of any type, so that the element tree and the renderer are compiled once rather than
// per message type. Element<M> puts only M in and takes only M out.

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "ui/block_cache.hpp"

namespace varnolith::ui {

namespace detail {
// One per message type: its address tells the types apart, and it knows how to compare two
// messages of the type.
struct MessageType {
    bool (*equal)(const void*, const void*);
};
// Whether messages of type T can be compared. The standard containers declare == whatever their
// elements are, so they are looked into.
template <class T>
struct comparable : std::bool_constant<std::equality_comparable<T>> {};
template <class... T>
struct comparable<std::variant<T...>> : std::conjunction<comparable<T>...> {};
template <class T>
struct comparable<std::optional<T>> : comparable<T> {};
template <class T, class A>
struct comparable<std::vector<T, A>> : comparable<T> {};

template <class M>
bool equal_as(const void* a, const void* b) {
    static_assert(comparable<M>::value,
                  "an element's message type needs ==: the renderer leaves a subtree alone only "
                  "while the messages it sends compare equal");
    return *static_cast<const M*>(a) == *static_cast<const M*>(b);
}
template <class M>
inline constexpr MessageType message_type{&equal_as<M>};
}  // namespace detail

class AnyMessage {
public:
    AnyMessage() = default;
    template <class M>
    static AnyMessage of(M message) {
        AnyMessage any;
        any.value_ =
            std::allocate_shared<const M>(detail::CachingAllocator<M>{}, std::move(message));
        any.type_ = &detail::message_type<M>;
        return any;
    }

    bool has_value() const { return value_ != nullptr; }
    // The message when it holds an M, else null.
    template <class M>
    const M* get() const {
        return type_ == &detail::message_type<M> ? static_cast<const M*>(value_.get()) : nullptr;
    }

    // The same message: both empty, or of one type and equal.
    bool same_as(const AnyMessage& other) const {
        if (value_ == other.value_) return true;
        if (!value_ || !other.value_ || type_ != other.type_) return false;
        return type_->equal(value_.get(), other.value_.get());
    }
    // Tells message types apart; null when empty.
    const void* type() const { return value_ ? type_ : nullptr; }

private:
    std::shared_ptr<const void> value_;
    const detail::MessageType* type_ = nullptr;
};

}  // namespace varnolith::ui
