#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "models/yaml/value_readers.hpp"

namespace varnolith {

struct YamlEntry;

// Any YAML node kept as written: mappings, sequences and scalars. A plain scalar keeps its
// characters and that it was plain (so 12 stays a number and '12' text when written back), and
// every node its tag, so other YAML tools read the written node as they read the original.
struct YamlValue {
    enum class Kind { Null, Scalar, Sequence, Mapping };

    Kind kind = Kind::Null;
    std::string characters;          // Scalar
    bool plain = false;              // Scalar: written without quotes
    std::vector<YamlValue> items;    // Sequence
    std::vector<YamlEntry> entries;  // Mapping, in document order
    // As the parser resolved it ("tag:yaml.org,2002:str", "!local"); empty when it had none.
    std::string tag;

    static YamlValue null();
    static YamlValue text(std::string characters);
    // A plain scalar: a number, a boolean or other text that reads back as written.
    static YamlValue plain_scalar(std::string characters);

    bool operator==(const YamlValue& other) const;
};

struct YamlEntry {
    YamlValue key;
    YamlValue value;
    bool operator==(const YamlEntry&) const = default;
};

namespace yaml {
Result<YamlValue, ReadError> read_yaml_value(const Node& node);
template <>
struct Reader<YamlValue> : FunctionReader<YamlValue, read_yaml_value> {};

// The keys of a record's mapping that its table does not declare, with their values, in document
// order (a repeated one as often as it occurs). A record that has a member `unknown_keys` of this
// type gets them on reading and has them written back after its declared keys; a record without
// one skips them.
struct UnknownKeys {
    std::vector<YamlEntry> entries;
    bool operator==(const UnknownKeys&) const = default;
};

template <class R>
concept KeepsUnknownKeys = requires(const R& r) {
    { r.unknown_keys } -> std::same_as<const UnknownKeys&>;
};
}  // namespace yaml

}  // namespace varnolith
