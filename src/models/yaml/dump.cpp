/*
 * Formats the single values that a record dump is made of: quoted strings, numbers, paths and
 * whole YAML values on one line. A YamlValue goes through inline_value and untagged_value, which
 * call each other for nested items, so a tree of any shape becomes one "path = value" line.
 */
#include "models/yaml/dump.hpp"

#include <charconv>
#include <cmath>

#include "models/yaml/read_error.hpp"
#include "models/yaml/text_form.hpp"
#include "models/yaml/yaml_value.hpp"

namespace varnolith::yaml {

void dump_line(std::string& out, const std::string& path, std::string_view value) {
    out += path;
    out += " = ";
    out += value;
    out += '\n';
}

// The empty path is the root, so a first key gets no leading dot: "" and "a" give "a", then "a"
// and "b" give "a.b".
std::string child_path(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string dump_quoted(std::string_view text) { return quote_string(text); }

namespace {
template <class F>
std::string shortest(F value) {
    // NaN and the infinities get fixed spellings here, so to_chars sees finite values.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec;
    return std::string(buf, end);
}

std::string inline_value(const YamlValue& v);

std::string untagged_value(const YamlValue& v) {
    switch (v.kind) {
        case YamlValue::Kind::Null:
            return "null";
        case YamlValue::Kind::Scalar:
            // Plain scalars keep their bare characters and others are quoted, so the number 5 and
            // the string "5" stay distinguishable in the dump.
            return v.plain ? v.characters : dump_quoted(v.characters);
        case YamlValue::Kind::Sequence: {
            std::string s = "[";
            for (std::size_t i = 0; i < v.items.size(); ++i)
                s += (i ? ", " : "") + inline_value(v.items[i]);
            return s + "]";
        }
        case YamlValue::Kind::Mapping: {
            std::string s = "{";
            for (std::size_t i = 0; i < v.entries.size(); ++i)
                s += (i ? ", " : "") + inline_value(v.entries[i].key) + ": " +
                     inline_value(v.entries[i].value);
            return s + "}";
        }
    }
    return "null";
}

std::string inline_value(const YamlValue& v) {
    if (v.tag.empty()) return untagged_value(v);
    std::string s;
    append_tag(s, v.tag);
    return s + " " + untagged_value(v);
}
}  // namespace

std::string dump_number(double value) { return shortest(value); }
std::string dump_number(float value) { return shortest(value); }

void Dump<YamlValue>::dump(std::string& out, const std::string& path, const YamlValue& v) {
    dump_line(out, path, inline_value(v));
}

}  // namespace varnolith::yaml
