#pragma once

// A message of any type, so that the element tree and the renderer are compiled once rather than
// per message type. Element<M> puts only M in and takes only M out.

#include <memory>
#include <utility>

#include "ui/block_cache.hpp"

namespace varnolith::ui {

namespace detail {
template <class T>
inline constexpr char type_tag = 0;
}

class AnyMessage {
public:
    AnyMessage() = default;
    template <class M>
    static AnyMessage of(M message) {
        AnyMessage any;
        any.value_ =
            std::allocate_shared<const M>(detail::CachingAllocator<M>{}, std::move(message));
        any.tag_ = &detail::type_tag<M>;
        return any;
    }

    bool has_value() const { return value_ != nullptr; }
    // The message when it holds an M, else null.
    template <class M>
    const M* get() const {
        return tag_ == &detail::type_tag<M> ? static_cast<const M*>(value_.get()) : nullptr;
    }

private:
    std::shared_ptr<const void> value_;
    const char* tag_ = nullptr;
};

}  // namespace varnolith::ui
