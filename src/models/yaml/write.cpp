#include "models/yaml/write.hpp"

#include "models/yaml/text_form.hpp"
#include "models/yaml/yaml_value.hpp"

namespace varnolith::yaml {

void emit_path(Emitter& e, const std::filesystem::path& path) {
    const std::string& text = path.native();
    if (!is_valid_utf8(text)) return e.fail("path contains invalid UTF-8 characters");
    e.text(text);
}

void emit_yaml_value(Emitter& e, const YamlValue& value) {
    const auto quoting = [](const YamlValue& v) { return v.plain ? Quoting::Plain : Quoting::Quoted; };
    switch (value.kind) {
    case YamlValue::Kind::Null: return e.null();
    case YamlValue::Kind::Scalar: return e.text(value.characters, quoting(value));
    case YamlValue::Kind::Sequence:
        e.begin_sequence();
        for (const YamlValue& item : value.items) emit_yaml_value(e, item);
        return e.end_sequence();
    case YamlValue::Kind::Mapping:
        e.begin_mapping();
        for (const YamlEntry& entry : value.entries) {
            switch (entry.key.kind) {
            case YamlValue::Kind::Null: e.key("null", Quoting::Plain); break;
            case YamlValue::Kind::Scalar: e.key(entry.key.characters, quoting(entry.key)); break;
            case YamlValue::Kind::Sequence:
            case YamlValue::Kind::Mapping:
                return e.fail("a mapping key that is a list or a mapping cannot be written");
            }
            emit_yaml_value(e, entry.value);
        }
        return e.end_mapping();
    }
}

}  // namespace varnolith::yaml
