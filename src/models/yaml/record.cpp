#include "models/yaml/record.hpp"

#include <string>

namespace varnolith::yaml {
namespace {

Result<void, ReadError> settle(const std::vector<FieldSpec>& fields, const std::vector<bool>& seen,
                               void* record) {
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

}  // namespace

Result<void, ReadError> read_record(const Node& node, std::string_view name,
                                    const std::vector<FieldSpec>& fields, void* record) {
    auto resolved = node.resolve();
    if (!resolved) return Unexpected{std::move(resolved).error()};
    const Node& n = *resolved;
    std::vector<bool> seen(fields.size(), false);
    if (n.is_mapping()) {
        auto ok = n.for_each_pair(
            "field identifier",
            [&](std::string_view key, const Node&, const Node& value) -> Result<void, ReadError> {
                for (std::size_t i = 0; i < fields.size(); ++i) {
                    if (fields[i].key != key) continue;
                    if (seen[i]) {
                        return Unexpected{
                            ReadError::unplaced("duplicate field `" + std::string(key) + "`")};
                    }
                    seen[i] = true;
                    return fields[i].read(value, record);
                }
                return {};  // undeclared: skipped with its whole value
            });
        if (!ok) return Unexpected{n.place(std::move(ok).error())};
    } else if (!n.is_empty_value()) {
        return Unexpected{n.invalid_type("struct " + std::string(name))};
    }
    if (auto ok = settle(fields, seen, record); !ok)
        return Unexpected{n.place(std::move(ok).error())};
    return {};
}

}  // namespace varnolith::yaml
