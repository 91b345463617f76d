/*
 * Writes a custom field value by visiting its variant, so each alternative goes to the emitter for
 * its own type.
 */
#include "models/writers/custom_value_writer.hpp"

#include <type_traits>

namespace varnolith {

void serialize_custom_field_value(yaml::Emitter& e, const CustomFieldValue& value) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // A monostate carries no data, so null is written directly.
            if constexpr (std::is_same_v<V, std::monostate>)
                e.null();
            else
                yaml::Emit<V>::emit(e, v);
        },
        value.value);
}

}  // namespace varnolith
