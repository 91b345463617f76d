/*
 * Turns a YAML node into a custom field value by its form alone, and writes such a value out as
 * one dump line. Aliases are resolved first; a scalar then goes through the plain-scalar rules, a
 * sequence must hold nothing but text, and any other node is refused. Refused nodes are still read
 * to the end, so that an error inside them is reported ahead of the general mismatch.
 */
#include "models/custom_field_value.hpp"

#include "models/yaml/scalar.hpp"
#include "models/yaml/yaml_value.hpp"

namespace varnolith {
namespace {

constexpr std::string_view untagged_error =
    "data did not match any variant of untagged enum CustomFieldValue";
// The full form of the `!!str` tag, which is what `tag()` is compared with.
constexpr std::string_view str_tag = "tag:yaml.org,2002:str";

// A scalar classified by the plain-scalar rules; quoted scalars (and !!str) are always text.
CustomFieldValue classify_scalar(const yaml::Node& n) {
    // Quoting decides the kind: a plain 3 becomes a number, while "3" in quotes stays text.
    if (!n.is_plain() || n.tag() == str_tag)
        return CustomFieldValue::text(std::string(n.characters()));
    const yaml::PlainScalar s = yaml::classify_plain(n.characters());
    using K = yaml::PlainScalar::Kind;
    switch (s.kind) {
        case K::Null:
            return CustomFieldValue::null();
        case K::Bool:
            return CustomFieldValue::boolean(s.boolean);
        case K::Unsigned:
            // All integer kinds end up as a double, which is exact only up to 2^53 in size:
            // 9007199254740993 is stored as 9007199254740992.
            return CustomFieldValue::number(static_cast<double>(s.unsigned_value));
        case K::Negative:
            return CustomFieldValue::number(static_cast<double>(s.negative_value));
        case K::Unsigned128:
            return CustomFieldValue::number(static_cast<double>(s.unsigned128));
        case K::Negative128:
            return CustomFieldValue::number(static_cast<double>(s.negative128));
        case K::Float:
            return CustomFieldValue::number(s.number);
        case K::Text:
            break;
    }
    // Plain text keeps the characters of the node as they stand.
    return CustomFieldValue::text(std::string(n.characters()));
}

// Walks a node that matches no kind, so that its nesting and aliases are checked all the same.
Result<void, yaml::ReadError> walk(const yaml::Node& node) {
    auto v = yaml::read_yaml_value(node);
    if (!v) return Unexpected{std::move(v).error()};
    return {};
}

}  // namespace

// Of the two kinds of failure, an error from resolving or walking a node is returned at once,
// while the mismatch error is given only after the whole node has been gone through.
Result<CustomFieldValue, yaml::ReadError> deserialize_custom_field_value(const yaml::Node& node) {
    auto resolved = node.resolve();
    if (!resolved) return Unexpected{std::move(resolved).error()};
    const yaml::Node& n = *resolved;
    if (n.is_scalar()) return classify_scalar(n);
    if (n.is_sequence()) {
        std::vector<std::string> texts;
        // Starts true so that an empty sequence gives an empty list. It is a flag and not an early
        // return, because later elements must still be checked for alias and nesting errors.
        bool all_text = true;
        auto ok =
            n.for_each_element([&](const yaml::Node& element) -> Result<void, yaml::ReadError> {
                auto e = element.resolve();
                if (!e) return Unexpected{std::move(e).error()};
                if (e->is_scalar()) {
                    CustomFieldValue v = classify_scalar(*e);
                    // Only elements classified as text are kept: [a, b] gives a list, but [a, 3]
                    // is refused because the plain 3 is a number. Written as [a, "3"] it would be
                    // accepted.
                    if (auto* text = std::get_if<std::string>(&v.value))
                        texts.push_back(std::move(*text));
                    else
                        all_text = false;
                    return {};
                }
                all_text = false;
                return walk(*e);
            });
        // `n` adds its place to an element's error; the mismatch below is left unplaced.
        if (!ok) return Unexpected{n.place(std::move(ok).error())};
        if (all_text) return CustomFieldValue::list(std::move(texts));
        return Unexpected{yaml::ReadError::unplaced(std::string(untagged_error))};
    }
    // Reached by nodes that are neither scalar nor sequence, such as mappings. A walk that
    // succeeds still ends in the mismatch error.
    if (auto ok = walk(n); !ok) return Unexpected{std::move(ok).error()};
    return Unexpected{yaml::ReadError::unplaced(std::string(untagged_error))};
}

namespace yaml {

void Dump<CustomFieldValue>::dump(std::string& out, const std::string& path,
                                  const CustomFieldValue& v) {
    struct Visitor {
        // The kind is named, since it is never written in the file itself.
        std::string operator()(const std::string& text) const {
            return "Text " + dump_quoted(text);
        }
        std::string operator()(double n) const { return "Number " + dump_number(n); }
        // Needed beside the `double` overload: without it a bool would convert to double and be
        // dumped as a number.
        std::string operator()(bool b) const { return b ? "Bool true" : "Bool false"; }
        std::string operator()(const std::vector<std::string>& texts) const {
            std::string s = "List [";
            // The separator goes before each text but the first, so an empty list gives "List []".
            for (std::size_t i = 0; i < texts.size(); ++i)
                s += (i ? ", " : "") + dump_quoted(texts[i]);
            return s + "]";
        }
        std::string operator()(std::monostate) const { return "Null"; }
    };
    dump_line(out, path, std::visit(Visitor{}, v.value));
}

}  // namespace yaml
}  // namespace varnolith
