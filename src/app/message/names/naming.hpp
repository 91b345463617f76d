#pragma once

// What a names file writes: one line per variant struct of its area,
//
//     VARNOLITH_NAME(msg::OpenRecentProject, index)   // prints OpenRecentProject{index=4}
//     VARNOLITH_NAME(msg::SaveFlow)                   // prints SaveFlow
//
// and `VARNOLITH_NAME_AREA(msg::<area>::Any)` at its end. The fields are listed in their order
// and all of them (a structured binding checks the count); a struct of the area without its line
// fails to compile. Nested structs get a line of their own the same way. Large records print by
// one telling member (`VARNOLITH_NAME_BY(Issue, id)`) or not at all (`VARNOLITH_NAME_OPAQUE`).
//
// Payloads print readably: strings quoted, enumerators by name, `none` for an empty optional,
// vectors in brackets, variants as their alternative, results as ok(...) or error(...).

#include <concepts>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/message/message.hpp"
#include "app/message/names/area_names.hpp"
#include "app/message/names/enumerator_name.hpp"
#include "base/quoted.hpp"
#include "base/result.hpp"

namespace varnolith::names {

// Given by VARNOLITH_NAME and its siblings: `static void write(std::string&, const T&)`.
template <class T>
struct Named;

template <class T>
concept HasName = requires(std::string& out, const T& value) {
    Named<T>::write(out, value);
};

// Every overload is declared before any template is defined, so that each finds the others
// whatever the nesting.
inline void put(std::string& out, bool value) { out += value ? "true" : "false"; }
inline void put(std::string& out, const std::string& value) { append_quoted(out, value); }
inline void put(std::string& out, const std::filesystem::path& value) {
    append_quoted(out, value.string());
}
template <class I>
requires std::integral<I> &&(!std::same_as<I, bool>)void put(std::string& out, I value);
template <std::floating_point F>
void put(std::string& out, F value);
template <class E>
requires std::is_enum_v<E>
void put(std::string& out, E value);
template <HasName T>
void put(std::string& out, const T& value);
template <class T>
void put(std::string& out, const std::optional<T>& value);
template <class T, class A>
void put(std::string& out, const std::vector<T, A>& values);
template <class... T>
void put(std::string& out, const std::variant<T...>& value);
template <class T>
void put(std::string& out, const std::shared_ptr<T>& value);
template <class T, class E>
void put(std::string& out, const Result<T, E>& value);

template <class I>
requires std::integral<I> &&(!std::same_as<I, bool>)void put(std::string& out, I value) {
    out += std::to_string(+value);  // + prints a uint8_t as a number
}
template <std::floating_point F>
void put(std::string& out, F value) {
    std::string text = std::to_string(value);
    while (text.size() > 1 && text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
    out += text;
}
template <class E>
requires std::is_enum_v<E>
void put(std::string& out, E value) { out += enumerator_name(value); }
template <HasName T>
void put(std::string& out, const T& value) {
    Named<T>::write(out, value);
}
template <class T>
void put(std::string& out, const std::optional<T>& value) {
    if (value)
        put(out, *value);
    else
        out += "none";
}
template <class T, class A>
void put(std::string& out, const std::vector<T, A>& values) {
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ", ";
        put(out, values[i]);
    }
    out += ']';
}
template <class... T>
void put(std::string& out, const std::variant<T...>& value) {
    std::visit([&out](const auto& alternative) { put(out, alternative); }, value);
}
template <class T>
void put(std::string& out, const std::shared_ptr<T>& value) {
    if (value)
        put(out, *value);
    else
        out += "null";
}
template <class T, class E>
void put(std::string& out, const Result<T, E>& value) {
    out += value ? "ok(" : "error(";
    if (value)
        put(out, *value);
    else
        put(out, value.error());
    out += ')';
}

namespace detail {

// "msg::OpenRecentProject" prints as "OpenRecentProject".
constexpr std::string_view short_name(std::string_view type) {
    const std::size_t colon = type.rfind("::");
    return colon == std::string_view::npos ? type : type.substr(colon + 2);
}

constexpr std::size_t count_names(std::string_view list) {
    if (list.find_first_not_of(" \t\n") == std::string_view::npos) return 0;
    std::size_t n = 1;
    for (const char c : list) n += c == ',';
    return n;
}

// The first name of the comma-separated list, which then starts after it.
inline std::string_view next_name(std::string_view& list) {
    const std::size_t comma = list.find(',');
    std::string_view name = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    const std::size_t first = name.find_first_not_of(" \t\n");
    const std::size_t last = name.find_last_not_of(" \t\n");
    return first == std::string_view::npos ? std::string_view()
                                           : name.substr(first, last - first + 1);
}

template <class... F>
void write_record(std::string& out, std::string_view type, std::string_view field_names,
                  const F&... fields) {
    out += short_name(type);
    if constexpr (sizeof...(F) > 0) {
        out += '{';
        bool first = true;
        auto field = [&](const auto& value) {
            if (!first) out += ", ";
            first = false;
            out += next_name(field_names);
            out += '=';
            put(out, value);
        };
        (field(fields), ...);
        out += '}';
    }
}

template <class V>
bool describe_if(const Message& message, std::string& out) {
    static_assert(HasName<V>, "every message of the area has its VARNOLITH_NAME line");
    const V* variant = message.get_if<V>();
    if (variant) Named<V>::write(out, *variant);
    return variant != nullptr;
}

template <class... V>
bool describe_alternatives(const Message& message, std::string& out, std::variant<V...>*) {
    return (describe_if<V>(message, out) || ...);
}

}  // namespace detail

template <class Area>
bool describe_area(const Message& message, std::string& out) {
    return detail::describe_alternatives(message, out, static_cast<Area*>(nullptr));
}

template <class Area>
void append_area_names(std::vector<std::string_view>& names) {
    [&]<class... V>(std::variant<V...>*) {
        (names.push_back(Named<V>::name), ...);
    }(static_cast<Area*>(nullptr));
}

}  // namespace varnolith::names

// Inside namespace varnolith::names. `Named<Type>::name` is written out in full where a field
// may be called `name` too.
#define VARNOLITH_NAME(Type, ...)                                                               \
    template <>                                                                                 \
    struct Named<Type> {                                                                        \
        static constexpr std::string_view name = ::varnolith::names::detail::short_name(#Type); \
        static_assert(::varnolith::names::detail::count_names(#__VA_ARGS__) > 0 ||              \
                          std::is_empty_v<Type>,                                                \
                      #Type " has fields: list them all");                                      \
        static void write(std::string& vn_out, [[maybe_unused]] const Type& vn_value) {         \
            __VA_OPT__(const auto& [__VA_ARGS__] = vn_value;)                                   \
            ::varnolith::names::detail::write_record(vn_out, Named<Type>::name,                 \
                                                     #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);  \
        }                                                                                       \
    };

#define VARNOLITH_NAME_BY(Type, member)                                                         \
    template <>                                                                                 \
    struct Named<Type> {                                                                        \
        static constexpr std::string_view name = ::varnolith::names::detail::short_name(#Type); \
        static void write(std::string& vn_out, const Type& vn_value) {                          \
            ::varnolith::names::detail::write_record(vn_out, Named<Type>::name, #member,        \
                                                     vn_value.member);                          \
        }                                                                                       \
    };

#define VARNOLITH_NAME_OPAQUE(Type)                                                             \
    template <>                                                                                 \
    struct Named<Type> {                                                                        \
        static constexpr std::string_view name = ::varnolith::names::detail::short_name(#Type); \
        static void write(std::string& vn_out, const Type&) {                                   \
            vn_out += Named<Type>::name;                                                        \
            vn_out += "{...}";                                                                  \
        }                                                                                       \
    };

// The area's describe_area and append_area_names, compiled in its names file; checks that every
// variant is named.
#define VARNOLITH_NAME_AREA(Area)                                                \
    template bool describe_area<Area>(const Message& message, std::string& out); \
    template void append_area_names<Area>(std::vector<std::string_view> & names);
