// vn-inspect: shows how Varnolith reads one document, for debugging files written by hand or
// by coding agents.
//
//   vn-inspect read <kind> <file>
//   vn-inspect rewrite <kind> <file>    the text the application would save for it

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "kinds.hpp"
#include "rewrite.hpp"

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
    std::ifstream in(argv[3], std::ios::binary);
    if (!in) {
        std::cout << "error: cannot open " << argv[3] << '\n';
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto outcome = command == "read" ? kind->read(text.str()) : rewrite->rewrite(text.str());
    std::cout << outcome.text;
    return outcome.ok ? 0 : 1;
}
