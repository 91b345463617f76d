#pragma once

// Readers of the value kinds, and `Reader<T>`, which picks the reader of a type so that record
// tables, lists, maps and optional values need no hand-written code.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "models/time.hpp"
#include "models/yaml/node.hpp"

namespace varnolith::yaml {

Result<std::string, ReadError> read_text(const Node& node);
Result<std::filesystem::path, ReadError> read_path(const Node& node);
Result<bool, ReadError> read_bool(const Node& node);
Result<std::uint32_t, ReadError> read_u32(const Node& node);
Result<std::uint64_t, ReadError> read_u64(const Node& node);
Result<std::int32_t, ReadError> read_i32(const Node& node);
Result<double, ReadError> read_f64(const Node& node);
Result<float, ReadError> read_f32(const Node& node);
Result<Timestamp, ReadError> read_timestamp(const Node& node);
Result<Date, ReadError> read_date(const Node& node);

// Reader<T>::read(const Node&) -> Result<T, ReadError>. Records and enumerations add their own
// specialisation next to their declaration (VARNOLITH_YAML_READER).
template <class T>
struct Reader;

#define VARNOLITH_YAML_READER(Type, function)                                \
    template <>                                                              \
    struct varnolith::yaml::Reader<Type> {                                   \
        static ::varnolith::Result<Type, ::varnolith::yaml::ReadError> read( \
            const ::varnolith::yaml::Node& node) {                           \
            return function(node);                                           \
        }                                                                    \
    }

template <class T, Result<T, ReadError> (*F)(const Node&)>
struct FunctionReader {
    static Result<T, ReadError> read(const Node& node) { return F(node); }
};

template <>
struct Reader<std::string> : FunctionReader<std::string, read_text> {};
template <>
struct Reader<std::filesystem::path> : FunctionReader<std::filesystem::path, read_path> {};
template <>
struct Reader<bool> : FunctionReader<bool, read_bool> {};
template <>
struct Reader<std::uint32_t> : FunctionReader<std::uint32_t, read_u32> {};
template <>
struct Reader<std::uint64_t> : FunctionReader<std::uint64_t, read_u64> {};
template <>
struct Reader<std::int32_t> : FunctionReader<std::int32_t, read_i32> {};
template <>
struct Reader<double> : FunctionReader<double, read_f64> {};
template <>
struct Reader<float> : FunctionReader<float, read_f32> {};
template <>
struct Reader<Timestamp> : FunctionReader<Timestamp, read_timestamp> {};
template <>
struct Reader<Date> : FunctionReader<Date, read_date> {};

// Resolves `node` and checks that it is a sequence (or an empty value, which reads as none).
// Returns the resolved node, or nullopt for an empty value.
Result<std::optional<Node>, ReadError> open_sequence(const Node& node);
Result<std::optional<Node>, ReadError> open_map(const Node& node);

// A list: a sequence read element by element; an empty value is the empty list.
template <class T, class ElementReader = Reader<T>>
Result<std::vector<T>, ReadError> read_list(const Node& node) {
    auto seq = open_sequence(node);
    if (!seq) return Unexpected{std::move(seq).error()};
    std::vector<T> out;
    if (!*seq) return out;
    const Node& list = **seq;
    auto ok = list.for_each_element([&](const Node& element) -> Result<void, ReadError> {
        auto value = ElementReader::read(element);
        if (!value) return Unexpected{std::move(value).error()};
        out.push_back(std::move(*value));
        return {};
    });
    if (!ok) return Unexpected{list.place(std::move(ok).error())};
    return out;
}

// A map from text to T: a repeated key keeps its later value.
template <class T, class ValueReader = Reader<T>>
Result<std::map<std::string, T>, ReadError> read_map(const Node& node) {
    auto opened = open_map(node);
    if (!opened) return Unexpected{std::move(opened).error()};
    std::map<std::string, T> out;
    if (!*opened) return out;
    const Node& map = **opened;
    auto ok = map.for_each_pair(
        "a string",
        [&](std::string_view key, const Node&, const Node& value_node) -> Result<void, ReadError> {
            auto value = ValueReader::read(value_node);
            if (!value) return Unexpected{std::move(value).error()};
            out.insert_or_assign(std::string(key), std::move(*value));
            return {};
        });
    if (!ok) return Unexpected{map.place(std::move(ok).error())};
    return out;
}

// The optional-value rule: an empty value or a null is none; anything else is read as T.
template <class T, class ValueReader = Reader<T>>
Result<std::optional<T>, ReadError> read_optional(const Node& node) {
    auto resolved = node.resolve();
    if (!resolved) return Unexpected{std::move(resolved).error()};
    if (resolved->is_null()) return std::optional<T>{};
    auto value = ValueReader::read(*resolved);
    if (!value) return Unexpected{std::move(value).error()};
    return std::optional<T>(std::move(*value));
}

template <class T>
struct Reader<std::vector<T>> {
    static Result<std::vector<T>, ReadError> read(const Node& node) { return read_list<T>(node); }
};

template <class T>
struct Reader<std::map<std::string, T>> {
    static Result<std::map<std::string, T>, ReadError> read(const Node& node) {
        return read_map<T>(node);
    }
};

template <class T>
struct Reader<std::optional<T>> {
    static Result<std::optional<T>, ReadError> read(const Node& node) {
        return read_optional<T>(node);
    }
};

}  // namespace varnolith::yaml
