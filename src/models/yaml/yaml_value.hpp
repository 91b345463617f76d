#pragma once

#include <string>
#include <vector>

#include "models/yaml/value_readers.hpp"

namespace varnolith {

struct YamlEntry;

// Any YAML node kept as written: mappings, sequences and scalars. A plain scalar keeps its
// characters and that it was plain (so 12 stays a number and '12' text when written back).
struct YamlValue {
    enum class Kind { Null, Scalar, Sequence, Mapping };

    Kind kind = Kind::Null;
    std::string characters;          // Scalar
    bool plain = false;              // Scalar: written without quotes
    std::vector<YamlValue> items;    // Sequence
    std::vector<YamlEntry> entries;  // Mapping, in document order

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
}  // namespace yaml

}  // namespace varnolith
