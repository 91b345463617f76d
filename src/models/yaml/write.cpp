/*
 * Sends paths and kept YAML values to an Emitter so that they read back as the same values.
 * emit_yaml_value and emit_yaml_entry call each other to walk a tree, passing on a tag before the
 * node it belongs to. A key that is itself a collection is first rendered to one string by
 * append_flow, then handed over as a complex key.
 */
#include "models/yaml/write.hpp"

#include "models/yaml/scalar.hpp"
#include "models/yaml/text_form.hpp"
#include "models/yaml/yaml_value.hpp"

namespace varnolith::yaml {

// The check comes before the text is passed on, because choosing a text's form requires valid
// UTF-8. The reference to `native()` compiles only where paths are stored as char strings.
void emit_path(Emitter& e, const std::filesystem::path& path) {
    const std::string& text = path.native();
    if (!is_valid_utf8(text)) return e.fail("path contains invalid UTF-8 characters");
    e.text(text);
}

namespace {

// An untagged plain ~ or empty scalar is written as null, which is what it reads as; a tagged one
// keeps its characters, which its tag may read otherwise.
bool is_plain_null(const YamlValue& v) {
    return v.plain && v.tag.empty() && is_null_characters(v.characters);
}

// A tagged empty plain scalar is the tag alone.
bool is_bare_tag(const YamlValue& v) {
    return v.kind == YamlValue::Kind::Scalar && v.plain && v.characters.empty() && !v.tag.empty();
}

// Inside a flow collection '?' and ':' always mean a key and a value, so only a leading '-'
// widens what stays plain (-3 must stay a number).
bool fits_flow_plain(std::string_view text) {
    const bool plain = fits_plain(text) || (text.starts_with('-') && keeps_plain(text));
    // These characters can end or split an entry in flow form: a plain a,b inside brackets would
    // read as two items, so it gets quotes.
    return plain && text.find_first_of(",[]{}#:") == std::string_view::npos;
}

// A list or mapping in flow form, for keys that are collections.
void append_flow(std::string& out, const YamlValue& v) {
    // The space keeps the tag apart from the value that follows it.
    if (!v.tag.empty()) {
        append_tag(out, v.tag);
        out += ' ';
    }
    switch (v.kind) {
        case YamlValue::Kind::Null:
            out += "null";
            return;
        case YamlValue::Kind::Scalar:
            // Text that was quoted is double-quoted here whatever it holds, so '12' comes out as
            // "12" and stays text.
            if (is_plain_null(v))
                out += "null";
            else if (is_bare_tag(v))
                return;
            else if (v.plain && fits_flow_plain(v.characters))
                out += v.characters;
            else
                append_double_quoted(out, v.characters);
            return;
        case YamlValue::Kind::Sequence:
            out += '[';
            for (std::size_t i = 0; i < v.items.size(); ++i) {
                if (i) out += ", ";
                append_flow(out, v.items[i]);
            }
            out += ']';
            return;
        case YamlValue::Kind::Mapping:
            out += '{';
            for (std::size_t i = 0; i < v.entries.size(); ++i) {
                if (i) out += ", ";
                // The explicit key form lets a key be a collection too. A mapping of a to 1 is
                // written as {? a : 1}.
                out += "? ";
                append_flow(out, v.entries[i].key);
                out += " : ";
                append_flow(out, v.entries[i].value);
            }
            out += '}';
            return;
    }
}

Quoting quoting(const YamlValue& v) { return v.plain ? Quoting::Plain : Quoting::Quoted; }

}  // namespace

void emit_yaml_value(Emitter& e, const YamlValue& value) {
    if (!value.tag.empty()) e.tag(value.tag);
    switch (value.kind) {
        case YamlValue::Kind::Null:
            return e.null();
        case YamlValue::Kind::Scalar:
            // The two tests cannot both hold: the first needs an empty tag, the second a tag. A
            // bare tag gets an empty plain scalar, so nothing follows the tag.
            if (is_plain_null(value)) return e.null();
            if (is_bare_tag(value)) return e.plain("");
            return e.text(value.characters, quoting(value));
        case YamlValue::Kind::Sequence:
            e.begin_sequence();
            for (const YamlValue& item : value.items) emit_yaml_value(e, item);
            return e.end_sequence();
        case YamlValue::Kind::Mapping:
            e.begin_mapping();
            for (const YamlEntry& entry : value.entries) emit_yaml_entry(e, entry);
            return e.end_mapping();
    }
}

void emit_yaml_entry(Emitter& e, const YamlEntry& entry) {
    const YamlValue& key = entry.key;
    switch (key.kind) {
        case YamlValue::Kind::Null:
            // Written plain so that it reads back as null; in quotes it would be the text "null".
            e.key("null", Quoting::Plain);
            break;
        case YamlValue::Kind::Scalar:
            if (!key.tag.empty()) e.tag(key.tag);
            if (is_plain_null(key))
                e.key("null", Quoting::Plain);
            else
                e.key(key.characters, quoting(key));
            break;
        case YamlValue::Kind::Sequence:
        case YamlValue::Kind::Mapping: {
            // append_flow puts the key's tag into the string itself, so the emitter is not given
            // it separately.
            std::string flow;
            append_flow(flow, key);
            e.complex_key(flow);
            break;
        }
    }
    emit_yaml_value(e, entry.value);
}

// Opens no mapping of its own: call it between begin_mapping and end_mapping, as RecordWriter does
// after the declared keys.
void emit_unknown_keys(Emitter& e, const UnknownKeys& keys) {
    for (const YamlEntry& entry : keys.entries) emit_yaml_entry(e, entry);
}

}  // namespace varnolith::yaml
