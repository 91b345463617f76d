// vn-inspect: shows how Varnolith reads one document, for debugging files written by hand or
// by coding agents.
//
//   vn-inspect read <kind> <file>
//   vn-inspect rewrite <kind> <file>    the text the application would save for it

#include "kinds.hpp"
#include "rewrite.hpp"
#include "storage/document_files.hpp"

#include <iostream>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: vn-inspect read <kind> <file>\nkinds:";
    for (const auto& k : varnolith::inspect::document_kinds()) std::cerr << ' ' << k.name;
    std::cerr << "\n       vn-inspect rewrite <kind> <file>\nkinds:";
    for (const auto& k : varnolith::inspect::rewrite_kinds()) std::cerr << ' ' << k.name;
    std::cerr << '\n';
    return 2;
}

template <class Kinds>
auto find_kind(const Kinds& kinds, std::string_view name) -> decltype(&kinds.front()) {
    for (const auto& k : kinds)
        if (k.name == name) return &k;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return usage();
    const std::string command = argv[1];
    const auto* kind = find_kind(varnolith::inspect::document_kinds(), argv[2]);
    const auto* rewrite = find_kind(varnolith::inspect::rewrite_kinds(), argv[2]);
    if (!(command == "read" && kind) && !(command == "rewrite" && rewrite)) return usage();
    // Read as the application reads a document, size limit included, so the tool never accepts
    // a file the application refuses.
    auto text = varnolith::read_document_text(argv[3]);
    if (!text) {
        std::cout << "error: " << text.error().display() << '\n';
        return 1;
    }
    const auto outcome = command == "read" ? kind->read(*text) : rewrite->rewrite(*text);
    std::cout << outcome.text;
    return outcome.ok ? 0 : 1;
}
