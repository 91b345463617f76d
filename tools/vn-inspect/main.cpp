// vn-inspect: shows how Varnolith reads one document, for debugging files written by hand or
// by coding agents.
//
//   vn-inspect read <kind> <file>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "kinds.hpp"

namespace {

int usage() {
    std::cerr << "usage: vn-inspect read <kind> <file>\nkinds:";
    for (const auto& k : varnolith::inspect::document_kinds()) std::cerr << ' ' << k.name;
    std::cerr << '\n';
    return 2;
}

const varnolith::inspect::DocumentKind* find_kind(std::string_view name) {
    for (const auto& k : varnolith::inspect::document_kinds())
        if (k.name == name) return &k;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return usage();
    const std::string command = argv[1];
    const auto* kind = find_kind(argv[2]);
    if (command != "read" || !kind) return usage();
    std::ifstream in(argv[3], std::ios::binary);
    if (!in) {
        std::cout << "error: cannot open " << argv[3] << '\n';
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto outcome = kind->read(text.str());
    std::cout << outcome.text;
    return outcome.ok ? 0 : 1;
}
