#pragma once

#include <string_view>
#include <utility>

#include "models/yaml/node.hpp"

namespace varnolith {

namespace yaml {
// After the root was read: problems of the text that reading it did not meet.
Result<void, ReadError> check_document_end(const ParsedDocument& doc);
}  // namespace yaml

// Reads the one document of `text` with a document reader (a function of the root node).
// The first error ends the reading; nothing of a failed document is returned.
template <class DocumentReader>
auto read_yaml_document(std::string_view text, DocumentReader&& reader)
    -> decltype(reader(std::declval<const yaml::Node&>())) {
    const yaml::ParsedDocument doc = yaml::parse_document(text);
    yaml::ReadState state(doc);
    const yaml::Node root(state, 0, nullptr, yaml::nesting_limit);
    auto result = reader(root);
    if (!result) return result;
    if (auto end = yaml::check_document_end(doc); !end) return Unexpected{std::move(end).error()};
    return result;
}

}  // namespace varnolith
