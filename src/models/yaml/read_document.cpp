/*
 * Reports what can still be wrong once the root was read: the parser's error first, then trailing
 * text, then a second document.
 */
#include "models/yaml/read_document.hpp"

namespace varnolith::yaml {

Result<void, ReadError> check_document_end(const ParsedDocument& doc) {
    if (doc.error) return Unexpected{*doc.error};
    if (doc.trailing_error) return Unexpected{*doc.trailing_error};
    if (doc.has_second_document) {
        return Unexpected{ReadError::document(
            "deserializing from YAML containing more than one document is not supported")};
    }
    return {};
}

}  // namespace varnolith::yaml
