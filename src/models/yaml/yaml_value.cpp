/*
 * Builds YamlValue trees, either from characters given by code or by copying a node and everything
 * below it. The copy recurses through sequences and mappings, and an error from inside is passed
 * through `place` of each enclosing collection on its way up.
 */
#include "models/yaml/yaml_value.hpp"

namespace varnolith {

YamlValue YamlValue::null() { return YamlValue{}; }

// `plain` stays false, so "12" given here is text and is written back as text, not as a number.
YamlValue YamlValue::text(std::string characters) {
    YamlValue v;
    v.kind = Kind::Scalar;
    v.characters = std::move(characters);
    return v;
}

YamlValue YamlValue::plain_scalar(std::string characters) {
    YamlValue v = text(std::move(characters));
    v.plain = true;
    return v;
}

// Compares the written form, not the meaning: plain 12 differs from '12', and two mappings with
// the same entries in another order are unequal.
bool YamlValue::operator==(const YamlValue& other) const {
    return kind == other.kind && characters == other.characters && plain == other.plain &&
           tag == other.tag && items == other.items && entries == other.entries;
}

namespace yaml {

Result<YamlValue, ReadError> read_yaml_value(const Node& node) {
    auto resolved = node.resolve();
    if (!resolved) return Unexpected{std::move(resolved).error()};
    const Node& n = *resolved;
    YamlValue out;
    if (n.has_tag()) out.tag = std::string(n.tag());
    switch (n.kind()) {
        case EventKind::Scalar:
            // Returns with kind Null and no characters, so an untagged ~ and an untagged empty
            // value compare equal. The tag, if there is one, is already set.
            if (n.is_null()) return out;
            out.kind = YamlValue::Kind::Scalar;
            out.characters = std::string(n.characters());
            out.plain = n.is_plain();
            return out;
        case EventKind::SequenceStart: {
            out.kind = YamlValue::Kind::Sequence;
            auto ok = n.for_each_element([&](const Node& element) -> Result<void, ReadError> {
                auto v = read_yaml_value(element);
                if (!v) return Unexpected{std::move(v).error()};
                out.items.push_back(std::move(*v));
                return {};
            });
            if (!ok) return Unexpected{n.place(std::move(ok).error())};
            return out;
        }
        case EventKind::MappingStart: {
            out.kind = YamlValue::Kind::Mapping;
            auto ok =
                n.for_each_node_pair([&](const Node& k, const Node& v) -> Result<void, ReadError> {
                    auto key = read_yaml_value(k);
                    if (!key) return Unexpected{std::move(key).error()};
                    auto value = read_yaml_value(v);
                    if (!value) return Unexpected{std::move(value).error()};
                    // Entries are appended without looking for an equal key, so repeated keys all
                    // stay, unlike in read_map.
                    out.entries.push_back({std::move(*key), std::move(*value)});
                    return {};
                });
            if (!ok) return Unexpected{n.place(std::move(ok).error())};
            return out;
        }
        default:
            return out;
    }
}

}  // namespace yaml
}  // namespace varnolith
