#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "models/yaml/dump.hpp"
#include "models/yaml/value_readers.hpp"

namespace varnolith {

// The value of a custom field. The YAML form carries no marker of its kind: the reader recognises
// it from the form of the node (Text, then Number, Bool, List, Null).
struct CustomFieldValue {
    // In declaration order; `Kind` numbers the alternatives of `value` alike.
    enum class Kind : std::uint8_t { Text, Number, Bool, List, Null };
    using Value = std::variant<std::string, double, bool, std::vector<std::string>, std::monostate>;

    Value value = std::monostate{};

    static CustomFieldValue text(std::string characters) {
        return {Value(std::in_place_index<0>, std::move(characters))};
    }
    static CustomFieldValue number(double n) { return {Value(std::in_place_index<1>, n)}; }
    static CustomFieldValue boolean(bool b) { return {Value(std::in_place_index<2>, b)}; }
    static CustomFieldValue list(std::vector<std::string> texts) {
        return {Value(std::in_place_index<3>, std::move(texts))};
    }
    static CustomFieldValue null() { return {}; }

    Kind kind() const { return static_cast<Kind>(value.index()); }

    bool operator==(const CustomFieldValue&) const = default;
};

// Reads one custom field value from its node (an entry of `custom_values`, or a definition's
// `default` once the optional-value rule found it neither empty nor null). A node of no accepted
// form fails with "data did not match any variant of untagged enum CustomFieldValue", left for the
// enclosing mapping to place; nesting and alias errors met on the way keep their own place.
Result<CustomFieldValue, yaml::ReadError> deserialize_custom_field_value(const yaml::Node& node);

namespace yaml {
template <>
struct Reader<CustomFieldValue> : FunctionReader<CustomFieldValue, deserialize_custom_field_value> {
};

// Text "quoted", Number 3, Bool true, List ["a", "b"], Null null.
template <>
struct Dump<CustomFieldValue> {
    static void dump(std::string& out, const std::string& path, const CustomFieldValue& v);
};
}  // namespace yaml

}  // namespace varnolith
