/*
 * Turns a scalar or a tagged node into the index of its name in a list of allowed names, and words
 * the error when the name is not there. An alias is followed first; then the tag decides between
 * two forms. Without a tag that starts with '!' the characters are the name; with one, the tag is
 * the name and the node itself has to be null.
 */
#include "models/yaml/enum_reader.hpp"

#include "models/yaml/scalar.hpp"

namespace varnolith::yaml {
namespace {

std::optional<std::size_t> match(std::string_view name, std::span<const std::string_view> names) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return i;
    return std::nullopt;
}

std::string unknown_variant(std::string_view name, std::span<const std::string_view> names) {
    return "unknown variant `" + excerpt(name) + "`, expected " + expected_variants(names);
}

}  // namespace

std::string expected_variants(std::span<const std::string_view> names) {
    auto quoted = [](std::string_view n) { return "`" + std::string(n) + "`"; };
    if (names.empty()) return "no variants";
    if (names.size() == 1) return quoted(names[0]);
    if (names.size() == 2) return quoted(names[0]) + " or " + quoted(names[1]);
    std::string out = "one of ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) out += ", ";
        out += quoted(names[i]);
    }
    return out;
}

Result<std::size_t, ReadError> read_enum_index(const Node& node,
                                               std::span<const std::string_view> names) {
    auto resolved = node.resolve();
    if (!resolved) return Unexpected{std::move(resolved).error()};
    const Node& n = *resolved;
    const std::string_view tag = n.has_tag() ? n.tag() : std::string_view{};
    // A resolved tag such as tag:yaml.org,2002:str has no leading '!', so its node is still read
    // by its characters.
    const bool usable_tag = !tag.empty() && tag[0] == '!';
    if (!usable_tag) {
        if (!n.is_scalar()) return Unexpected{n.invalid_type("a YAML tag starting with '!'")};
        if (auto i = match(n.characters(), names)) return *i;
        return Unexpected{n.error(unknown_variant(n.characters(), names))};
    }
    // `!high` is looked up as "high"; a lone `!` stays "!" rather than becoming an empty name.
    const std::string_view name = tag.size() > 1 ? tag.substr(1) : tag;
    auto i = match(name, names);
    // The tagged form's unknown name is placed at the enclosing record, like a missing key.
    if (!i) return Unexpected{ReadError::unplaced(unknown_variant(name, names))};
    if (n.is_scalar()) {
        // is_null() would not do here: it is false for a node with a tag, and this one has one.
        if (n.is_plain() && is_null_characters(n.characters())) return *i;
        return Unexpected{
            n.error(invalid_value("string " + quote_string(excerpt(n.characters())), "null"))};
    }
    return Unexpected{n.invalid_type("unit")};
}

}  // namespace varnolith::yaml
