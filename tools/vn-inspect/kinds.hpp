#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "models/yaml/dump.hpp"
#include "models/yaml/read_document.hpp"

namespace varnolith::inspect {

// What `read` prints: "ok\n" and the record's dump, or "error: " and the reading error.
struct Outcome {
    bool ok = false;
    std::string text;
};

struct DocumentKind {
    std::string_view name;
    Outcome (*read)(std::string_view text);
};

template <class T, auto DocumentReader>
Outcome read_kind(std::string_view text) {
    auto r = read_yaml_document(text, DocumentReader);
    if (!r) return {false, "error: " + r.error().display() + "\n"};
    return {true, "ok\n" + yaml::dump_record(*r)};
}

// Every document kind the tool knows, in the order `vn-inspect` lists them.
const std::vector<DocumentKind>& document_kinds();

}  // namespace varnolith::inspect
