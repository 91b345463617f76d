/*
 * Fills a record from a YAML mapping, guided by a list of field descriptions, and dumps the keys
 * that no field declared. Pairs are read in document order as they are met; only after the whole
 * mapping was walked are absent fields settled, with one seen flag per field linking the two
 * steps. Errors raised without a place are put at the record's own node.
 */
#include "models/yaml/record.hpp"

#include <string>

namespace varnolith::yaml {
namespace {

Result<void, ReadError> settle(const std::vector<FieldSpec>& fields, const std::vector<bool>& seen,
                               void* record) {
    // Goes in declared order, so of several missing required fields the first declared is
    // reported. An absent optional field keeps whatever the record already held.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (seen[i]) continue;
        const FieldSpec& f = fields[i];
        switch (f.presence) {
            case Presence::Required:
                return Unexpected{
                    ReadError::unplaced("missing field `" + std::string(f.key) + "`")};
            case Presence::Optional:
                break;
            case Presence::Defaulted:
                f.set_default(record);
                break;
        }
    }
    return {};
}

// Both halves are read before anything is stored, so a failure leaves no half entry behind.
Result<void, ReadError> keep_unknown(const Node& key, const Node& value, UnknownKeys& unknown) {
    auto k = read_yaml_value(key);
    if (!k) return Unexpected{std::move(k).error()};
    auto v = read_yaml_value(value);
    if (!v) return Unexpected{std::move(v).error()};
    unknown.entries.push_back({std::move(*k), std::move(*v)});
    return {};
}

}  // namespace

// The field functions receive `record` untyped, so it must point to the type they were written
// for. After an error the record may be partly filled.
Result<void, ReadError> read_record(const Node& node, std::string_view name,
                                    const std::vector<FieldSpec>& fields, void* record,
                                    UnknownKeys* unknown) {
    auto resolved = node.resolve();
    if (!resolved) return Unexpected{std::move(resolved).error()};
    const Node& n = *resolved;
    std::vector<bool> seen(fields.size(), false);
    const auto read_pair = [&](std::string_view key, const Node& key_node,
                               const Node& value) -> Result<void, ReadError> {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].key != key) continue;
            // Only declared keys are checked for repeats; an undeclared key given twice is kept as
            // two entries.
            if (seen[i]) {
                return Unexpected{
                    ReadError::unplaced("duplicate field `" + std::string(key) + "`")};
            }
            seen[i] = true;
            return fields[i].read(value, record);
        }
        // Undeclared: kept, or skipped with its whole value.
        if (!unknown) return {};
        return keep_unknown(key_node, value, *unknown);
    };
    if (n.is_mapping()) {
        auto ok = n.for_each_pair("field identifier", read_pair);
        // Errors from nested values usually carry their place already; place() then changes only
        // those raised for this record, such as a duplicate field.
        if (!ok) return Unexpected{n.place(std::move(ok).error())};
    } else if (!n.is_empty_value()) {
        // An empty value passes as a mapping without pairs, so it fails only if some field is
        // required.
        return Unexpected{n.invalid_type("struct " + std::string(name))};
    }
    if (auto ok = settle(fields, seen, record); !ok)
        return Unexpected{n.place(std::move(ok).error())};
    return {};
}

void dump_unknown_keys(std::string& out, const std::string& path, const UnknownKeys& keys) {
    for (const YamlEntry& entry : keys.entries) {
        // read_record collects keys from scalar nodes only, as for_each_pair refuses others; a key
        // whose value is of another kind is shown as null.
        const std::string_view key = entry.key.kind == YamlValue::Kind::Scalar
                                         ? std::string_view(entry.key.characters)
                                         : std::string_view("null");
        Dump<YamlValue>::dump(out, child_path(path, key), entry.value);
    }
}

}  // namespace varnolith::yaml
