#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "models/yaml/dump.hpp"
#include "models/yaml/node.hpp"
#include "models/yaml/value_readers.hpp"

namespace varnolith::yaml {

// Reads one enumeration value by its YAML names (declaration order); returns the index of the
// matched name. A scalar's characters are the name; a local tag (!name) on an empty or null
// node names the value too.
Result<std::size_t, ReadError> read_enum_index(const Node& node,
                                               std::span<const std::string_view> names);

// "`a` or `b`" for two names, "one of `a`, `b`, `c`" for more.
std::string expected_variants(std::span<const std::string_view> names);

// The reader of an enumeration E whose values are numbered in declaration order.
template <class E>
Result<E, ReadError> read_enum(const Node& node, std::span<const std::string_view> names) {
    auto index = read_enum_index(node, names);
    if (!index) return Unexpected{std::move(index).error()};
    return static_cast<E>(*index);
}

}  // namespace varnolith::yaml

// Gives an enumeration its Reader and its Dump from its names in declaration order:
//   inline constexpr std::string_view priority_names[] = {"low", "medium", "high", "critical"};
//   VARNOLITH_YAML_ENUM(varnolith::Priority, varnolith::priority_names);
#define VARNOLITH_YAML_ENUM(Type, names)                                                     \
    template <>                                                                              \
    struct varnolith::yaml::Reader<Type> {                                                   \
        static ::varnolith::Result<Type, ::varnolith::yaml::ReadError> read(                 \
            const ::varnolith::yaml::Node& node) {                                           \
            return ::varnolith::yaml::read_enum<Type>(node, names);                          \
        }                                                                                    \
    };                                                                                       \
    template <>                                                                              \
    struct varnolith::yaml::Dump<Type> {                                                     \
        static void dump(std::string& out, const std::string& path, const Type& value) {     \
            ::varnolith::yaml::dump_line(out, path, names[static_cast<std::size_t>(value)]); \
        }                                                                                    \
    }
