#pragma once

#include "models/custom_field_value.hpp"
#include "models/yaml/write.hpp"

namespace varnolith {

// By its kind and without a tag: text, fractional number, boolean, list of texts or null. The
// reader tells them apart by form, so a text "3" is quoted and a number 3 written as 3.0.
void serialize_custom_field_value(yaml::Emitter& e, const CustomFieldValue& value);

}  // namespace varnolith

template <>
struct varnolith::yaml::Emit<varnolith::CustomFieldValue> {
    static void emit(Emitter& e, const CustomFieldValue& v) {
        ::varnolith::serialize_custom_field_value(e, v);
    }
};
