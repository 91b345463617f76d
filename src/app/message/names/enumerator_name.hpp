#pragma once

// An enumerator's own name ("High" for Priority::High), read from the compiler's spelling of a
// template argument, so that no enumeration needs a table of names kept beside it.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace varnolith::names {

namespace detail {

template <auto V>
constexpr std::string_view spelling() {
    return __PRETTY_FUNCTION__;
}

// g++ spells the argument "[with auto V = varnolith::Priority::High; ...]", clang "[V =
// varnolith::Priority::High]"; a value without an enumerator comes out as a cast, "(...)7".
template <auto V>
constexpr std::string_view enumerator_spelling() {
    std::string_view s = spelling<V>();
    const std::size_t start = s.find("V = ");
    if (start == std::string_view::npos) return {};
    s.remove_prefix(start + 4);
    s = s.substr(0, s.find_first_of(";]"));
    if (s.empty() || s.front() == '(') return {};
    const std::size_t colon = s.rfind("::");
    return colon == std::string_view::npos ? s : s.substr(colon + 2);
}

// Enumerations here count from 0 and stay small; larger values print as numbers.
inline constexpr std::size_t named_enumerators = 64;

template <class E, std::size_t... I>
constexpr auto enumerator_table(std::index_sequence<I...>) {
    return std::array<std::string_view, sizeof...(I)>{enumerator_spelling<static_cast<E>(I)>()...};
}
template <class E>
inline constexpr auto enumerator_names =
    enumerator_table<E>(std::make_index_sequence<named_enumerators>{});

}  // namespace detail

template <class E>
requires std::is_enum_v<E> std::string enumerator_name(E value) {
    const auto raw = static_cast<std::underlying_type_t<E>>(value);
    if (std::in_range<std::size_t>(raw) && std::size_t(raw) < detail::named_enumerators) {
        const std::string_view name = detail::enumerator_names<E>[static_cast<std::size_t>(raw)];
        if (!name.empty()) return std::string(name);
    }
    return std::to_string(+raw);
}

}  // namespace varnolith::names
