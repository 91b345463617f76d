#pragma once

// The machinery that joins the areas' variants into one Message: a Message is built from any
// variant struct of any area, and the area is found at compile time.

#include <cstddef>
#include <type_traits>
#include <variant>

namespace varnolith::msg::detail {

template <class T, class Variant>
struct variant_holds;
template <class T, class... Vs>
struct variant_holds<T, std::variant<Vs...>> : std::bool_constant<(std::is_same_v<T, Vs> || ...)> {};

// The one area variant (of `Areas...`) that lists T.
template <class T, class... Areas>
struct area_of;
template <class T>
struct area_of<T> {};  // no area lists T: building a Message from it does not compile
template <class T, class First, class... Rest>
struct area_of<T, First, Rest...>
    : std::conditional_t<variant_holds<T, First>::value, std::type_identity<First>,
                         area_of<T, Rest...>> {};

}  // namespace varnolith::msg::detail
