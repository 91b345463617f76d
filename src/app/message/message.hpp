#pragma once

// Message: everything that can happen to the application. Each area lists its variants in its
// own header (app/message/<area>.hpp); a Message holds one of them
// (`Message{msg::WindowResized{800, 600}}`). Message knows no area, so a file that builds or reads
// messages includes only the headers of the areas it uses; app/update/areas.hpp lists them all
// for the dispatch of app_update.

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace varnolith {

class Message;

namespace msg::detail {
// One per variant struct: its address tells the variants apart, and it knows how two values of
// the struct compare.
struct VariantType {
    bool (*equal)(const void*, const void*);
};

template <class V>
bool equal_as(const void* a, const void* b) {
    static_assert(std::equality_comparable<V>,
                  "a message struct needs `bool operator==(const X&) const = default;`: views "
                  "are left alone only while the messages they send compare equal");
    return *static_cast<const V*>(a) == *static_cast<const V*>(b);
}
template <class V>
inline constexpr VariantType variant_type{&equal_as<V>};

template <class V>
concept Variant = std::is_class_v<V> && !std::is_same_v<V, Message>;
}  // namespace msg::detail

// A handle: copies share the variant, which is never changed while shared.
class Message {
public:
    template <class V>
    requires msg::detail::Variant<std::decay_t<V>> Message(
        V&& variant)  // NOLINT: every variant struct is a message
        : type_(&msg::detail::variant_type<std::decay_t<V>>),
          value_(std::make_shared<std::decay_t<V>>(std::forward<V>(variant))) {}

    // The variant struct V, when this message is one.
    template <class V>
    const V* get_if() const {
        return type_ == &msg::detail::variant_type<V> ? static_cast<const V*>(value_.get())
                                                      : nullptr;
    }

    // The variant, which this message must hold: moved out when no copy shares it, else copied.
    template <class V>
    V take() && {
        auto* value = static_cast<V*>(value_.get());
        if (value_.use_count() == 1) return std::move(*value);
        return *value;
    }

    // Lets the view toolkit leave a row alone when its messages did not change: every variant
    // compares by value.
    friend bool operator==(const Message& a, const Message& b) {
        if (a.type_ != b.type_) return false;
        if (!a.value_ || !b.value_) return a.value_ == b.value_;  // moved from
        return a.type_->equal(a.value_.get(), b.value_.get());
    }

private:
    const msg::detail::VariantType* type_;
    std::shared_ptr<void> value_;
};

}  // namespace varnolith
